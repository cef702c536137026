-- Engine script: folders of the game data and the descriptor tables.

dir_gamedata = "config_gamedata\\"
shared_config_dir = "config_shared\\"

texts_format = {
    nums_rule_1 = { 3, 1 },
    nums_rule_2 = { 0 },
}

TEXTURES = {}
IMAGES = {}
FONTS = {}
CURSOR = {}
SOUNDS = {}
NODES = {}
COUNTER = {}
GUI = {}
FX = {}
PS = {}
