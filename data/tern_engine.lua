-- Engine script: folders of the game data, and the descriptor tables, one
-- file per table kind.

dir_gamedata = "config_gamedata\\"
shared_config_dir = "config_shared\\"
dir_leveldata = "config_gamedata\\levels\\"

texts_format = {
    nums_rule_1 = { 3, 1 },
    nums_rule_2 = { 0 },
}

local descriptors = {
    "textures", "textures_text", "images", "images_text", "fonts", "cursor", "sounds",
    "nodes", "nodes_shell", "nodes_text", "nodes_gui", "counter", "gui", "fx", "fx_shell", "fx_gui", "fx_scene", "ps", "nodes_effects",
    "board", "board_sounds", "board_play",
}
for _, name in ipairs(descriptors) do
    dofile("descriptors/" .. name .. ".lua")
end
