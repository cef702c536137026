-- The comics' pages: a dotted backdrop, two story panels side by side under
-- a ribbon with the town's name, a page frame over them, a hero's portrait
-- between the panels, and the caption plate below. Pictures drawn by
-- make_assets into textures/comics/ (group "23"); the heroes' portraits are
-- the gallery's (group "450").

local white = { 255, 255, 255, 255 }
local ink = { 255, 60, 38, 16 }
local gold = { 255, 255, 226, 150 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s)
    return { type = 1, image = image, node_data = at(x, y, s) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width, node_data = at(x, y, 1, color) }
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
-- Effects that leave the node where it stands.
local function still(t)
    t.restarts = 0
    t.pos = { -1000, -1000, -1000, -1000 }
    return t
end

local function picture(name)
    TEXTURES["comic_" .. name] = { file = "textures\\comics\\" .. name .. ".png", group = "23" }
    IMAGES["comic_" .. name] = { tex = "comic_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                 texture_bounded = true, blend_mode = 2 }
end
for _, name in ipairs({ "panel_harbour", "panel_storm", "panel_heroes", "panel_rebuilt", "panel_treasure",
                        "panel_feast", "panel_fireworks", "back_intro", "back_final", "frame_sky", "frame_storm",
                        "frame_gold", "ribbon", "caption_plate", "title_plate" }) do
    picture(name)
end

-- ---- the page ----

NODES.a23_back_intro = img("comic_back_intro", 512, 384, 4)
NODES.a23_back_final = img("comic_back_final", 512, 384, 4)
NODES.a23_sky_frame = img("comic_frame_sky", 512, 384, 2)
NODES.a23_frame_storm = img("comic_frame_storm", 512, 384, 2)
NODES.a23_frame_gold = img("comic_frame_gold", 512, 384, 2)
NODES.a23_sky_frame2 = img("comic_ribbon", 512, 50, 1)
NODES.a23_int = img("comic_caption_plate", 512, 642, 1)

-- A panel comes in growing out of the page; the storm's panel rattles, the
-- feast's glows warm.
FX.a23_panel_app = still({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 500, 255, 255, 700, 255, 255),
                           hscale = track(0, 0.9, 0.9, 700, 1, 1), vscale = track(0, 0.9, 0.9, 700, 1, 1) })
FX.a23_panel_shake = still({ stopflags = 1, lifetime = 900,
                             angle = track(0, 0, 0, 100, -2, -2, 250, 2, 2, 400, -1.5, -1.5, 600, 1, 1, 900, 0, 0),
                             color_b = track(0, 255, 255, 80, 120, 120, 400, 255, 255) })
FX.a23_panel_glow = still({ stopflags = 1, lifetime = 1200,
                            hscale = track(0, 1, 1, 600, 1.04, 1.04, 1200, 1, 1),
                            vscale = track(0, 1, 1, 600, 1.04, 1.04, 1200, 1, 1) })
local function panel(name, x, y)
    return group(x, y, { img("comic_" .. name, 0, 0, 1) }, "a23_panel_app")
end
local left, right, top = 274, 750, 322
NODES.a23_intro_harbour = panel("panel_harbour", left, top)
NODES.a23_intro_storm = panel("panel_storm", right, top)
NODES.a23_intro_heroes = panel("panel_heroes", left, top)
NODES.a23_intro_rebuilt = panel("panel_rebuilt", right, top)
NODES.a23_final_treasure = panel("panel_treasure", left, top)
NODES.a23_final_feast = panel("panel_feast", right, top)
NODES.a23_final_fireworks = panel("panel_fireworks", left, top)
-- The last page: the game's title on a night-blue plate.
local function title_page(words)
    return group(512, 330, { img("comic_title_plate", 0, 0, 1), img("front_title", 0, -40, 0.62),
                             text("font_title", words, 0, 90, gold, 540) }, "a23_panel_app")
end
NODES.a23_intro_title = title_page("Your story begins")
NODES.a23_final_title = title_page("The End")

-- A hero steps in between the panels and out again.
FX.a23_hero_in = still({ stopflags = 1, lifetime = 600, color_a = track(0, 0, 0, 600, 255, 255),
                         hscale = track(0, 0.5, 0.5, 600, 0.62, 0.62), vscale = track(0, 0.5, 0.5, 600, 0.62, 0.62) })
FX.a23_hero_out = still({ stopflags = 1, lifetime = 500, color_a = track(0, 255, 255, 500, 0, 0),
                          hscale = track(0, 0.62, 0.62), vscale = track(0, 0.62, 0.62) })
local function hero(name, fx)
    return group(512, 430, { img("front_gallery_hero_" .. name, 0, 0, 1) }, fx)
end
for _, name in ipairs({ "zeus", "athena" }) do
    NODES["a23_pers_" .. name] = hero(name, "a23_hero_in")
    NODES["a23_pers_" .. name .. "_dis"] = hero(name, "a23_hero_out")
end

-- ---- captions, skip hint and close button ----

-- An effect sets every colour channel it has no track for to full, so the
-- fades carry the captions' ink and the hint's gold along.
local function tinted(t, color)
    t.color_r, t.color_g, t.color_b = track(0, color[2], color[2]), track(0, color[3], color[3]), track(0, color[4], color[4])
    return t
end
FX.a23_text_app = still(tinted({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 300, 0, 0, 700, 255, 255) }, ink))
FX.a23_text_dis = still(tinted({ stopflags = 1, lifetime = 300, color_a = track(0, 255, 255, 300, 0, 0) }, ink))
FX.a23_skip_app = still(tinted({ stopflags = 1, lifetime = 600, color_a = track(0, 0, 0, 600, 255, 255) }, gold))
FX.a23_skip_dis = still(tinted({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) }, gold))
local captions = {
    intro_1 = "Aurenfield was a bright harbour town. Boats came and went, and the gulls sang over the quay.",
    intro_2 = "One night a storm rolled in from the sea, black and wild.",
    intro_3 = "Lightning struck the roofs. By morning the town lay in ruins.",
    intro_4 = "Then a ship came over the waves at dawn: the heroes had heard the town's call.",
    intro_5 = "\"Stone by stone we shall raise it again,\" said Zeus. \"And you shall lead the work.\"",
    intro_6 = "Win the levels, earn the gold and rebuild Aurenfield!",
    final_1 = "Deep in the hidden temple, the last treasure was found.",
    final_2 = "Aurenfield stood whole again, brighter than it had ever been.",
    final_3 = "Fires of celebration burned on every hill, and the town danced till late.",
    final_4 = "Over the harbour the sky bloomed with light. The heroes' work was done.",
    final_5 = "Thank you for playing! The town is yours to visit whenever you like.",
}
for name, words in pairs(captions) do
    NODES["nt_a23_" .. name] = text("font_large", words, 512, 640, ink, 700)
end
NODES.nt_a23_skip = text("font_button", "Click to turn the page", 512, 728, gold)
NODES.a23_button_close = group(0, 0)
GUI.a23_close = {
    type = 1, width = 190, height = 44, text = "Skip the story",
    cover_sound = "front_tick", down_sound = "front_press",
    normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover", pressed_visual = "front_look_plaque_pressed",
    normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
    fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
    fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
    fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
    node_data = at(0, 0),
}

-- ---- sounds and tunes ----

for i = 1, 5 do
    SOUNDS["a23_voice_" .. i] = { "sounds\\comic_voice_" .. i .. ".wav", 0, false, 80 }
end
SOUNDS.a23_hero_app = { "sounds\\comic_hero_in.wav", 0, false, 70 }
SOUNDS.a23_hero_dis = { "sounds\\comic_hero_out.wav", 0, false, 60 }
SOUNDS.a23_fire_1 = { "sounds\\comic_fire_1.wav", 0, false, 70 }
SOUNDS.a23_fire_2 = { "sounds\\comic_fire_2.wav", 0, false, 70 }
SOUNDS.music_comics_start_1 = { "sounds\\music_comics_start.mod", 2, true, 70 }
SOUNDS.music_comics_final = { "sounds\\music_comics_final.mod", 2, true, 70 }
