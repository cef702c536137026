-- The golden sprite scene. scene_dir is set by the scene program, which draws
-- the three pictures there before this script runs; "absent.png" is never
-- written, and "nowhere" is no texture at all.
TEXTURES = {
    checker = { file = scene_dir .. "checker.png", group = "scene" },
    strip = { file = scene_dir .. "strip.png", group = "scene" },
    picture = { file = scene_dir .. "picture.png", group = "scene" },
    absent = { file = scene_dir .. "absent.png", group = "scene" },
}

IMAGES = {
    -- 32 x 32, drawn once per blend mode.
    checker = { tex = "checker", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true },
    -- Six 32 x 32 frames from (32, 0) of a 128-wide picture: three on the first
    -- row, three on the second from its left edge.
    strip = { tex = "strip", hot_spot = { 0, 0 }, x = 32, y = 0, w = 32, h = 32, frames = 6, blend_mode = 2 },
    -- 100 x 60 on a 128 x 64 surface.
    picture = { tex = "picture", hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 },
    picture_flipped = { tex = "picture", hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2,
                        h_flip = true, v_flip = true },
    picture_centred = { tex = "picture", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                        texture_bounded = true, blend_mode = 2 },
    marker = { tex = "nowhere", hot_spot = { 0, 0 }, x = 0, y = 0, w = 48, h = 48, blend_mode = 2 },
    absent = { tex = "absent", hot_spot = { 0, 0 }, x = 0, y = 0, w = 48, h = 48, blend_mode = 2 },
}
