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

-- Each tip speaks of what its level shows and of how the game then acts;
-- the heroes' tips take their words from texts/heroes.lua. The tips of
-- the levels of chapters 2 to 4 and of the castle speak of their boards as
-- they are (a plain board of one shape or another), not of the pieces
-- their names recall.
dofile("texts/heroes.lua")
tips_texts = {
    TIP_G_CHAIN = "Drag across three or more chips of the same colour to link them in a chain. Longer chains score more!",
    TIP_G_GOLD_TILES = "See the golden tiles? Chain the chips on top of them to wear the gold away.",
    -- Shown as the first task nears its end, pointing at a golden tile.
    TIP_G_TILES_LITTLE1 = "Only a few chips are left for your task! Chain over golden tiles too: each pays gold.",
    TIP_G_TILES_LITTLE2 = "Just one more chip for your task! Golden tiles still pay gold when you chain over them.",
    TIP_G_PUZZLE_INFO = "In a puzzle level there is no clock: the tube and the counter over it show the moves you have left. Think before you chain!",
    TIP_G_PUZZLE_TURNS = "This counter shows the moves you have left. Use them wisely!",
    TIP_G_TIMER = "Time runs low! When the tube is empty the level is lost. Hurry!",
    -- The chapter's last board is covered in golden tiles.
    TIP_G_TRIGGER_REMINDER = "Remember the golden tiles? This board is full of them: every chain over one wears it away.",
    TIP_G_TASKS_REMINDER = "Time is short. Look at your tasks: this one still needs your care!",
    TIP_G_GEM_1 = "Gems cannot be chained. Clear the chips below a gem and bring it down to the bottom row to collect it.",
    TIP_G_COIN = "A coin! Chain it like a chip of any colour and its gold is yours.",
    TIP_G_MONOLITH = "Monoliths block the board. Make chains beside them to crack them open.",
    TIP_G_2TASK = "This level has more than one task. The first wins the level; the others pay their prizes when you finish them too.",
    -- The panel's first hero: Zeus on the levels that teach him, and
    -- whoever stands first on other boards.
    TIP_G_ZEUS_INFO = "Zeus fights beside you! Chains of his chips charge him: watch the three lights under his portrait.",
    TIP_G_ZEUS_RANK_1 = "Your first hero is charged! Click the portrait to use the power. Perseus and Boreas then wait for you to click the board.",
    TIP_G_LIGHTNING = "A lightning orb! Chain it and its bolts strike every chip along the ways its arrows point.",
    TIP_G_TASK_CHEST = "Chests sit on this board. Clear the chips below a chest: when it reaches the bottom row it opens and pays a prize.",
    TIP_G_LOCK = "Some chips are locked. A locked chip can join a chain: each chain through it breaks one lock, and once free it goes like any chip.",
    TIP_G_CRASH = "The picture of the town lies broken on this board. Bring its parts down to the bottom row to put it together again.",
    TIP_G_TRIGGER_COMMON_2 = "These round pieces are triggers. Chain a trigger together with chips of its colour to set it off.",
    TIP_G_TRIGGER_APP_ACTION = "A trigger that goes off changes the board around it: it opens hidden cells, strikes chips or blocks cells.",
    TIP_G_VIEW = "The eye button up here hides the board and the panels, so you can see the whole scene. Click again to bring them back.",
    TIP_G_BONUS_BOMB = "A bomb! Chain it with chips of one colour and it blows up the chips around it.",
    TIP_G_TRIGGER_ADD_ACTION = "This round piece is a trigger. Chain it together with chips of its colour and it turns two cells into bombs.",
    TIP_G_MONOLITH_GEM = "This board has two halves joined by a narrow ridge: chains reach from one half to the other only across it.",
    TIP_G_TASK_MONOLITH = "Look at your tasks on the left: the first wins the level, the golden tiles pay a prize.",
    TIP_G_TASK_HERO = "Your heroes help with every task: charge them with chains of their chips and use their powers.",
    TIP_G_BONUSLEVEL_1 = "A bonus level: it ends when the tube runs empty, and you cannot lose it. Gather all the gold you can!",
    TIP_G_BONUSLEVEL_2 = "Chests pay the most here: bring each one down to the bottom row to open it.",
    TIP_G_BLACKCHIP = "Two banks and a crossing: the chips of one bank reach the other only through the crossing.",
    TIP_G_PHOENIX = "This board is a ring around the vortex: chains can run all the way round it.",
    TIP_G_TASK_PHOENIX = "Chains that follow the ring can grow long, and long chains score more!",
    TIP_G_MEGAMONOLITH = "A great monolith fills several cells of this board and holds them until it breaks.",
    TIP_G_TRIGGER_DESTROY_ACTION = "This trigger strikes the cells it is bound to when you chain it together with chips of its colour.",
    TIP_G_MEGABOMB = "An open sea: the whole board is yours. Look for the longest chains you can find!",
    TIP_G_TASK_CHIP = "This task counts chips of one colour: every chip of that colour you chain counts.",
    TIP_G_DOOR = "A door blocks this board. It opens when the key of its colour reaches the bottom row.",
    TIP_G_KEY = "A key! Bring it down to the bottom row and it flies to its door.",
    TIP_G_TELEPORT = "Triggers wait on this board: chain each one together with chips of its colour to strike the cells it is bound to.",
    TIP_G_MAGNET = "A castle level: its first win brings your castle the means to grow.",
    TIP_G_STONE = "Stones cannot be chained. Bring one down to the bottom row, or blow it up, to clear it.",
    TIP_G_STONE_DOWN = "A stone that reaches the bottom row crumbles away and counts for your task.",
    TIP_G_TASK_STONE = "Collect the stones: bring them down to the bottom row, or blow them up.",
    TIP_G_TASK_COIN = "Collect the coins: chain them like chips of any colour.",
    TIP_G_HERACLES_LOCK = "Locks hold chips in place. Heracles breaks them when no monolith is left.",
    -- The hidden-object game's first level walks through these in turn.
    TIP_W_ISPY_COMMON = "Five treasures lie in pieces in this picture. Find every piece and make them whole!",
    TIP_W_ISPY_PART_1 = "A treasure lies in pieces in this picture: the first slot below shows its shape. Find a piece and click it to pick it up.",
    TIP_W_ISPY_PART_2 = "Its pieces make the treasure whole: find the next one and click it!",
    TIP_W_ISPY_OBJECT = "The treasure is whole! Click it in its slot below to take it in hand.",
    TIP_W_ISPY_USE = "Now click the place where the treasure belongs and watch what happens.",
    TIP_W_ISPY_NEWPART = "The picture has changed and shows a new piece. Click it to collect it.",
    TIP_W_ISPY_GO = "Look closely: the next piece is somewhere near!",
    TIP_W_ISPY_TIP = "Stuck? The hint button shows where to look, then needs a while to charge again.",
}
-- Each hero's own tips: who fights beside you, and how the charged power
-- is set off.
for hero, w in pairs(hero_words) do
    local key = string.upper(hero)
    if key ~= "ZEUS" then
        tips_texts["TIP_G_" .. key .. "_INFO"] = w.name .. " fights beside you! " .. w.power
        tips_texts["TIP_G_" .. key .. "_RANK1"] = w.name .. " is charged! " .. w.use
    end
end
local generic = "Something new waits on this board: watch it closely."
for _, name in ipairs(tip_names or {}) do tips_texts[name] = tips_texts[name] or generic end
