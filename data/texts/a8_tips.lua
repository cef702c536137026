-- The words of the context tips, by tip identifier: read by the tips
-- window's descriptors, one text node each; the game's tip settings read
-- the list of names.
-- The 67 context tips in number order, their identifiers as the game names them.
tip_names = {
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_TILES_LITTLE1", "TIP_G_TILES_LITTLE2",
    "TIP_G_PUZZLE_INFO", "TIP_G_PUZZLE_TURNS", "TIP_G_TIMER", "TIP_G_TRIGGER_REMINDER",
    "TIP_G_TASKS_REMINDER", "TIP_G_GEM_1", "TIP_G_COIN", "TIP_G_MONOLITH",
    "TIP_G_2TASK", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1", "TIP_G_LIGHTNING",
    "TIP_G_TASK_CHEST", "TIP_G_LOCK", "TIP_G_CRASH", "TIP_G_TRIGGER_COMMON_2",
    "TIP_G_TRIGGER_APP_ACTION", "TIP_G_VIEW", "TIP_G_BONUS_BOMB", "TIP_G_TRIGGER_ADD_ACTION",
    "TIP_G_MONOLITH_GEM", "TIP_G_TASK_MONOLITH", "TIP_G_PERSEUS_INFO", "TIP_G_PERSEUS_RANK1",
    "TIP_G_TASK_HERO", "TIP_G_BONUSLEVEL_1", "TIP_G_BONUSLEVEL_2", "TIP_G_BLACKCHIP",
    "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_MEGAMONOLITH", "TIP_G_TRIGGER_DESTROY_ACTION",
    "TIP_G_MEGABOMB", "TIP_G_TASK_CHIP", "TIP_G_APOLLO_INFO", "TIP_G_APOLLO_RANK1",
    "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TELEPORT", "TIP_G_MAGNET",
    "TIP_G_POSEIDON_INFO", "TIP_G_STONE", "TIP_G_POSEIDON_RANK1", "TIP_G_STONE_DOWN",
    "TIP_G_TASK_STONE", "TIP_G_TASK_COIN", "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1",
    "TIP_G_HERACLES_LOCK", "TIP_G_BOREAS_INFO", "TIP_G_BOREAS_RANK1", "TIP_G_ARTEMIS_INFO",
    "TIP_G_ARTEMIS_RANK1", "TIP_G_ATHENA_INFO", "TIP_G_ATHENA_RANK1", "TIP_W_ISPY_COMMON",
    "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT", "TIP_W_ISPY_USE",
    "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP",
}

local generic = "A new wonder waits on this board. Watch it closely and it will serve you well!"
tips_texts = {
    TIP_G_CHAIN = "Drag across three or more tiles of the same kind to link them in a chain. Longer chains score more!",
    TIP_G_GOLD_TILES = "See the golden tiles? Chain the tiles on top of them to wear the gold away.",
    TIP_G_TILES_LITTLE1 = "Only a few golden tiles are left. Chain over them to finish the task!",
    TIP_G_TILES_LITTLE2 = "Just one golden tile remains. Find it and chain right over it!",
    TIP_G_PUZZLE_INFO = "In a puzzle level there is no clock, but every move counts. Think before you chain!",
    TIP_G_PUZZLE_TURNS = "The counter shows the moves you have left. Use them wisely!",
    TIP_G_TIMER = "The sand runs low! When the tube is empty the level is lost. Hurry!",
    TIP_G_TRIGGER_REMINDER = "Remember the strange stones? Chain next to them to wake their power.",
    TIP_G_TASKS_REMINDER = "Time is short. Look at your tasks: this one still needs your care!",
    TIP_G_GEM_1 = "Gems are worth more than tiles. Chain them together for a rich reward!",
    TIP_G_COIN = "A coin! Bring it down to the bottom row and it is yours.",
    TIP_G_MONOLITH = "Stone monoliths block the board. Make chains beside them to crack them open.",
    TIP_G_2TASK = "This level has two tasks. Both must be done before the level is won!",
    TIP_G_ZEUS_INFO = "Zeus watches over you! Collect his chips to charge his power.",
    TIP_G_ZEUS_RANK_1 = "Zeus is charged! Click his portrait, then click the board to strike.",
    TIP_G_LIGHTNING = "A lightning bonus! Use it in a chain and it clears a whole row.",
    TIP_G_CRASH = "The city is in danger! Clear the board fast to save it.",
    TIP_G_VIEW = "Lost? The view button shows the whole board at a glance.",
    TIP_G_BONUSLEVEL_1 = "A bonus level: gather all the gold you can before the time runs out!",
    TIP_G_BONUSLEVEL_2 = "Every chain here pays in gold. The longer, the richer!",
    TIP_G_MAGNET = "The magnet pulls tiles of one kind together. Try it!",
    -- The hidden-object game's first level walks through these in turn.
    TIP_W_ISPY_COMMON = "Five treasures lie in pieces in this picture. Find every piece and make them whole!",
    TIP_W_ISPY_PART_1 = "A piece of a treasure glints right here. Click it to pick it up.",
    TIP_W_ISPY_PART_2 = "One more piece and the treasure is whole. Find it and click it!",
    TIP_W_ISPY_OBJECT = "The treasure is whole! Click it in its slot below to take it in hand.",
    TIP_W_ISPY_USE = "Now click the place where the treasure belongs and watch what happens.",
    TIP_W_ISPY_NEWPART = "The picture has changed and shows a new piece. Click it to collect it.",
    TIP_W_ISPY_GO = "Look closely: the next piece is somewhere near!",
    TIP_W_ISPY_TIP = "Stuck? The hint button shows where to look, then needs a while to charge again.",
}
for _, name in ipairs(tip_names or {}) do tips_texts[name] = tips_texts[name] or generic end
