-- Sprites: a rectangle of a texture with its hot spot, flips, blend mode and
-- frames. hot_stop_relative gives the hot spot in fractions of the size.
IMAGES = {
    -- Every new particle emitter starts with this one.
    default_image = { tex = "particle", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                      texture_bounded = true, blend_mode = 3 },

    panel_dark = { tex = "panel_dark", hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 },
    panel_light = { tex = "panel_light", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                    texture_bounded = true, blend_mode = 2 },

    -- Eight 32 x 32 frames from (32, 0) of a 128-wide picture, wrapping to the next rows.
    demo_strip = { tex = "demo_strip", hot_spot = { 16, 16 }, x = 32, y = 0, w = 32, h = 32,
                   frames = 8, blend_mode = 2 },
    -- A 100 x 60 picture on a 128 x 64 texture.
    demo_picture = { tex = "demo_picture", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                     texture_bounded = true, blend_mode = 2 },
    demo_picture_mirrored = { tex = "demo_picture", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                              texture_bounded = true, h_flip = true, blend_mode = 2 },
    demo_picture_glow = { tex = "demo_picture", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                          texture_bounded = true, blend_mode = 1 },
    -- Its texture's file is missing: drawn as a plain quad.
    demo_missing = { name = "demo_missing", tex = "demo_missing", hot_spot = { 0, 0 },
                     x = 0, y = 0, w = 64, h = 64, blend_mode = 2 },
}
