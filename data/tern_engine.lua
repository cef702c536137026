-- Engine script: folders of the game data, and the descriptor tables, one
-- file per table kind.

dir_gamedata = "config_gamedata\\"
shared_config_dir = "config_shared\\"
dir_leveldata = "config_gamedata\\levels\\"

texts_format = {
    nums_rule_1 = { 2, 4 },
    nums_rule_2 = { 5 },
}

local descriptors = {
    "textures", "textures_text", "images", "images_text", "fonts", "cursor", "sounds",
    "nodes", "nodes_shell", "nodes_text", "nodes_gui", "counter", "gui", "fx", "fx_shell", "fx_gui", "fx_scene", "ps", "nodes_effects", "shared",
    "front_textures",
    "front_nodes",
    "front_gui",
    "front_fx",
    "front_sounds",
    "backgrounds",
    "city",
    "windows",
    "board", "board_sounds",
    "interface", "interface_fx", "interface_texts",
    "board_play",
    "scenes_front",
    "board_powers",
    "hero_powers", "board_border", "board_triggers",
    "city_life",
    "heroes_panel", "heroes_panel_texts",
    "dialogs",
    "shop_room",
    "city_disasters", "city_guide_words",
    "comics",
    "hero_mode",
    "players", "hidden_credits", "game_help", "hero_open",
    "tips_olive",
    "hidden_object",
    "city_men",
}
for _, name in ipairs(descriptors) do
    dofile("descriptors/" .. name .. ".lua")
end

-- The texts the screens show, one file per screen, into the table `texts`.
texts = texts or {}
for _, name in ipairs({ "a2_mainmenu", "a35_levelstart", "a36_levelfailed",
                       "a16_player_add", "shop_room",
                       "a18_extra",
                       "city_men" }) do
    dofile("texts/" .. name .. ".lua")
end
