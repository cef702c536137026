-- The tips window (screen 8): a parchment card with the owl who gives the
-- tips, the tip's words, a gold arrow in eight directions and the plaque
-- button; its pictures are in resource group "8", dropped after each tip.
-- Then the city's olive tree in its eight growths with its upgrade hint and
-- the sparkles that follow the mouse, and the treasure pot with its gold text.

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 46, 18 }
local gold = { 255, 255, 226, 140 }
local function at(x, y, s, color, angle)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white, angle = angle }
end
local function picture(prefix, folder, name, hx, hy, group)
    TEXTURES[prefix .. name] = { file = "textures\\" .. folder .. "\\" .. name .. ".png", group = group }
    IMAGES[prefix .. name] = { tex = prefix .. name, hot_spot = { hx or 0.5, hy or 0.5 }, hot_stop_relative = true,
                               texture_bounded = true, blend_mode = 2 }
end
local function track(keys) return { type = 1; param = 0; data = keys } end
local function fade(ms, from, to)
    return { stopflags = 1; restarts = 0; lifetime = ms; pos = { 0, 0, 0, 0 };
             color_a = track({ 0, from, from, ms, to, to }) }
end

-- The window.
picture("a8_", "front", "tip_card", 0.5, 0.5, "8")
picture("a8_", "front", "tip_owl", 0.5, 0.5, "8")
picture("a8_", "front", "tip_arrow", 0.5, 0, "8")

FX.a8_win_app = { stopflags = 1; restarts = 0; lifetime = 300; pos = { 0, 0, 0, 0 };
                  color_a = track({ 0, 0, 0, 300, 255, 255 });
                  hscale = track({ 0, 0.85, 0.85, 300, 1, 1 }); vscale = track({ 0, 0.85, 0.85, 300, 1, 1 }) }
FX.win_tip_dis = fade(250, 255, 0)
FX.a8_arrow_app = fade(300, 0, 255)
FX.a8_arrow_dis = fade(250, 255, 0)
-- The owl's twinkle: a star that swells and fades over his head, again and again.
FX.a8_twinkle = { stopflags = 1; restarts = 0; lifetime = 1200; pos = { 0, 0, 0, 0 };
                  color_a = track({ 0, 0, 0, 400, 255, 255, 1200, 0, 0 });
                  hscale = track({ 0, 0.4, 0.4, 600, 1.3, 1.3, 1200, 0.6, 0.6 });
                  vscale = track({ 0, 0.4, 0.4, 600, 1.3, 1.3, 1200, 0.6, 0.6 }) }
SOUNDS.a8_tip = { "sounds\\sparkle.wav", 0, false, 70 }

NODES.a8_win_parchment = { type = 1, image = "a8_tip_card", fx = "a8_win_app", node_data = at(0, 0) }
-- The lower card: the effect scales the holder, the card keeps its own height.
NODES.a8_win_parchment_note = { fx = "a8_win_app", node_data = at(0, 0), children = {
    { type = 1, image = "a8_tip_card", node_data = { x = 0, y = 0, hscale = 1, vscale = 0.8, color = white } } } }
NODES.a8_mentor_owl = { type = 1, image = "a8_tip_owl", node_data = at(0, 0, 0.9) }
NODES.a8_deco_star = { type = 1, image = "m_olive_sparkle", node_data = at(-150, -78, 1.6) }
local arrows = { lu = -0.7854, l = -1.5708, ld = -2.3562, ru = 0.7854, r = 1.5708, rd = 2.3562, u = 0, d = 3.1416 }
-- The arrow turns on a holder: the fades run on the node itself and would
-- set its turn back to none.
for name, angle in pairs(arrows) do
    NODES["a8_arrow2_" .. name] = { node_data = at(0, 0), children = {
        { type = 1, image = "a8_tip_arrow", node_data = at(0, 0, 1, white, angle) } } }
end
-- The left third of the screen holds no board: its points are the task
-- plates', 65 px above a plate's top left corner. The arrow there comes down
-- onto the plate's icon below the point.
for _, name in ipairs({ "lu", "l", "ld" }) do
    NODES["a8_arrow2_" .. name] = { node_data = at(0, 0), children = {
        { type = 1, image = "a8_tip_arrow", node_data = at(30, 65, 1, white, arrows.d) } } }
end

GUI.a8_ok = {
    type = 1, name = "a8_ok", width = 150, height = 44, text = "Got it",
    cover_sound = "front_tick", down_sound = "front_press",
    normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover",
    pressed_visual = "front_look_plaque_pressed",
    normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
    fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
    fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
    fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
    node_data = at(110, 52, 0.7),  -- clear of the card's line
}

-- Each tip's words as a text node.
dofile("texts/a8_tips.lua")
for name, words in pairs(tips_texts) do
    NODES["a8_data_" .. name] = {
        type = 4, font = "font_small", text = words, h_al = 1, v_al = 1, max_width = 300,
        node_data = at(50, -18, 1, ink),
    }
end

-- The olive tree: a small grove's worth of growth beside the guide's hut.
olive_place = { 470, 245 }
for g = 1, 8 do
    picture("m_", "city", "olive_tree_" .. g, 0.5, 1, "300")
    NODES["m_olive_tree_" .. g] = { type = 1, image = "m_olive_tree_" .. g, node_data = at(0, 0, 0.75) }
end
picture("m_", "city", "olive_hint", 0.5, 0.5, "300")
picture("m_", "city", "olive_sparkle", 0.5, 0.5, "300")
picture("m_", "city", "treasure_pot", 0.5, 1, "300")
NODES.m_olive_main = { node_data = at(olive_place[1], olive_place[2]) }
FX.m_olive_hint_bob = { stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
                        color_a = { type = 1; param = 0; period = 1.6; data = { 0, 255, 255, 800, 150, 150, 1600, 255, 255 } } }
for k = 0, 7 do
    NODES["m_olive_upgrade_1_" .. k] = { type = 1, image = "m_olive_hint", fx = "m_olive_hint_bob",
                                         node_data = at(olive_place[1] + 40, olive_place[2] - 110) }
end
PS.m_olive_sparkles = { emitters = { { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 8,
    time_to_live_min = 0.4, time_to_live_max = 0.8, velocity_min = 10, velocity_max = 30, direction = -1.5708,
    spread = 2.5, sprite = "m_olive_sparkle", blend_mode = 0 } }, affectors = {} }
NODES.m_olive_mousecover = { type = 3, ps_file = "m_olive_sparkles", node_data = at(0, 0) }
IMAGES.cursor_olive = { tex = "m_olive_hint", hot_spot = { 0.2, 0.2 }, hot_stop_relative = true,
                        texture_bounded = true, blend_mode = 2 }
NODES.cursor_olive = { type = 1, image = "cursor_olive", node_data = at(0, 0, 0.6) }
CURSOR.cursor_olive = { node = "cursor_olive", system_icon = "hand" }

-- The treasures and the gold a found one shows.
NODES.m_treasure_pot = { type = 1, image = "m_treasure_pot", node_data = at(0, 0, 0.8) }
NODES.nt_m_treasure_found = { type = 4, font = "font_small", text = "", h_al = 1, v_al = 1,
                              node_data = at(0, 0, 1.2, gold) }
FX.m_treasure_dis = fade(600, 255, 0)
FX.m_treasure_found_text = { stopflags = 1; restarts = 0; lifetime = 2200; pos = { -1000, -1000, -1000, -1000 };
                             color_a = track({ 0, 0, 0, 150, 255, 255, 1600, 255, 255, 2200, 0, 0 });
                             hscale = track({ 0, 0.6, 0.6, 200, 1.3, 1.3, 400, 1.2, 1.2 });
                             vscale = track({ 0, 0.6, 0.6, 200, 1.3, 1.3, 400, 1.2, 1.2 }) }
SOUNDS.m_treasure_found = { "sounds\\bell.wav", 0, false, 80 }

texts = texts or {}
texts.map_other = texts.map_other or {}
texts.map_other.olive = "The sacred olive tree"
texts.map_other.treasure_found = "+%1% gold"
