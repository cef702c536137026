
dir_gamedata = "gamedata"
dir_leveldata = "levels/"
shared_config_dir = "shared/"
texts_format = { nums_rule_1 = { 3, 1 }, nums_rule_2 = { 0 } }
TEXTURES = {} IMAGES = {} FONTS = {} GUI = {} PS = {} COUNTER = {}
SOUNDS = {}
CURSOR = {
    cursor_menu = { node = "noimage", system_icon = "arrow" },
    cursor_hand = { node = "noimage", system_icon = "hand" },
    cursor_wait = { node = "noimage", system_icon = "wait" },
}
FX = {
    cover = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } },
}
local function plain(fx)
    return { fx = fx, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES = { noimage = plain(nil) }
for _, name in ipairs({ "trans_fadeout", "trans_fadein", "trans_cloud_start_3", "trans_cloud_end_3",
                        "trans_cloud_start_3_loading", "trans_cloud_end_3_loading",
                        "trans_menumap_start", "trans_menumap_end" }) do
    NODES[name] = plain("cover")
    NODES[name].id = name
end
for _, name in ipairs({ "wide_border_stone2_l", "wide_border_stone2_r",
                        "wide_upborder_black_u", "wide_upborder_black_d" }) do
    NODES[name] = plain(nil)
end
