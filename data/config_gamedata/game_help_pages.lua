-- The game help's pages by tab: page name, picture (kind and number),
-- title, story, and the level whose start marks the page met. Read by the
-- engine script (the page nodes) and the game script (a44_gamehelp).
dofile("texts/heroes.lua")
local function hero_page(hero) return hero_words[hero].power .. " " .. hero_words[hero].use end
-- A page is met at the start of the first level of the first chapter
-- whose board shows what the page speaks of.
game_help_tabs = {
    {
        { "mode_normal", { "chip", 0, 2 }, "Chains", "Drag a chain of three or more matching chips to clear them. Finish the tasks before the time runs out.", "level_1_01_normal" },
        { "mode_crash", { "item", 6 }, "Rescue levels", "The town's picture lies broken on the board: bring its parts down to the bottom row to put it together again.", "level_crash_1_1" },
        { "mode_bonus", { "item", 16 }, "Bonus levels", "You cannot lose: the level ends when the time runs out. Chests and long chains bring the gold.", "level_bonus_2" },
        { "mode_puzzle", { "item", 17 }, "Puzzles", "A set board and few moves: think before you drag.", "level_puzzle_1" },
    },
    {
        { "el_coin", { "item", 14 }, "Coins", "Chain a coin like a chip of any colour and its gold is yours.", "level_1_04_normal" },
        { "el_lightning", { "item", 8 }, "Lightning", "Chain a lightning orb: its bolts strike every chip along the ways it points.", "level_1_02_normal" },
        { "el_bomb", { "item", 12 }, "Bombs", "Chain a bomb to blow up the chips around it.", "level_1_02_normal" },
        { "el_megabomb", { "item", 13 }, "Great bombs", "A bigger blast that clears a wide ring of the board.", "level_1_02_normal" },
        { "el_magnet", { "item", 5 }, "Magnets", "Chain a magnet: every chip of the chain's colour on the board flies into it.", "level_1_02_normal" },
        { "el_tile", { "cell", 1 }, "Tiles", "Golden tiles under the chips: every chain over one wears a layer away and pays gold.", "level_1_01_normal" },
        { "el_gem", { "item", 0 }, "Gems", "Gems cannot be chained: bring a gem down to the bottom row to collect it.", "level_1_02_normal" },
        { "el_chest", { "item", 16 }, "Chests", "A chest opens when it reaches the bottom row, and pays a prize.", "level_1_05_normal" },
        { "el_monolith", { "item", 25 }, "Monoliths", "Great blocks on the board: chains beside them chip them away.", "level_1_03_normal" },
        { "el_lock", { "item", 29 }, "Locks", "A locked chip stays in place. Each chain through it breaks one lock.", "level_1_05_normal" },
        { "el_stone", { "item", 1 }, "Stones", "Stones cannot be chained: bring one down to the bottom row, or blow it up.", "level_1_02_normal" },
        { "el_door", { "item", 19 }, "Doors", "A door opens when the key of its colour reaches the bottom row.", "level_1_02_normal" },
        { "el_teleport", { "item", 21 }, "Portals", "Chips that fall in come out at the portal of the same colour.", "level_1_02_normal" },
        { "el_phoenix", { "on_chip", 24 }, "Phoenix", "A phoenix feather rides on a chip: chain the chip to collect the feather and its gold.", "level_1_02_normal" },
    },
    -- A hero's page: on the first level that brings the hero to the panel.
    {
        { "hero_zeus", { "face", "zeus" }, "Zeus", hero_page("zeus"), "level_1_01_normal" },
        { "hero_poseidon", { "face", "poseidon" }, "Poseidon", hero_page("poseidon"), "level_1_01_normal" },
        { "hero_perseus", { "face", "perseus" }, "Perseus", hero_page("perseus"), "level_1_01_normal" },
        { "hero_apollo", { "face", "apollo" }, "Apollo", hero_page("apollo"), "level_1_07_normal" },
        { "hero_artemis", { "face", "artemis" }, "Artemis", hero_page("artemis"), "level_1_03_normal" },
        { "hero_athena", { "face", "athena" }, "Athena", hero_page("athena"), "level_1_03_normal" },
        { "hero_heracles", { "face", "heracles" }, "Heracles", hero_page("heracles"), "level_crash_1_1" },
        { "hero_boreas", { "face", "boreas" }, "Boreas", hero_page("boreas"), "level_crash_1_1" },
    },
}
-- The tables the window reads (run again by the game script, which holds
-- them; see tern_game.lua).
