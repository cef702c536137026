-- Engine script: folders of the game data, and the descriptor tables, one
-- file per table kind.

dir_gamedata = "config_gamedata\\"
shared_config_dir = "config_shared\\"
dir_leveldata = "config_gamedata\\levels\\"

-- The number forms of the texts: one, a few (2 to 4) and many (from 2:
-- English has one form for all but one, so "a few" is "many").
texts_format = {
    nums_rule_1 = { 2, 4 },
    nums_rule_2 = { 2 },
}

-- What the start-up screen needs (its logos, loading bar and words, the
-- shell's transitions, cursor and borders) and the tables every later file
-- adds to.
local descriptors = {
    "textures", "textures_text", "images", "images_text", "fonts", "cursor", "sounds",
    "nodes", "nodes_shell", "nodes_text", "nodes_gui", "counter", "gui", "fx", "fx_shell", "fx_gui", "fx_scene", "ps", "nodes_effects", "shared",
    "front_textures",
    "front_nodes",
    "front_gui",
    "front_fx",
    "front_sounds",
}
for _, name in ipairs(descriptors) do
    dofile("descriptors/" .. name .. ".lua")
end

-- The rest, in order: the screens' and scenes' descriptors, then the texts
-- the screens show, one file per screen, into the table `texts`.
local later = {}
for _, name in ipairs({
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
    "tips_olive", "olive_scene",
    "hidden_object",
    "picture_game",
    "hidden_object_end", "hidden_object_ares", "hidden_object_artemis", "hidden_object_boreas",
    "hidden_heroes",
    "city_men",
}) do
    later[#later + 1] = "descriptors/" .. name .. ".lua"
end
for _, name in ipairs({ "a2_mainmenu", "a35_levelstart", "a36_levelfailed",
                       "a16_player_add", "a17_delete_player", "a21_storage_notice", "shop_room",
                       "a18_extra",
                       "city_men" }) do
    later[#later + 1] = "texts/" .. name .. ".lua"
end
texts = texts or {}
-- A program that set defer_descriptors runs these itself, a few at a time
-- (the game: under the start-up screen's loading bar).
if defer_descriptors then
    descriptors_later = later
else
    for _, file in ipairs(later) do
        dofile(file)
    end
end
