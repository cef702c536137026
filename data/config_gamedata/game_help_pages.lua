-- The game help's pages by tab: page name, picture (kind and number),
-- title, story, and the level whose start marks the page met. Read by the
-- engine script (the page nodes) and the game script (a44_gamehelp).
game_help_tabs = {
    {
        { "mode_normal", { "chip", 0, 2 }, "Chains", "Drag a chain of three or more matching chips to clear them. Finish the tasks before the time runs out.", "level_1_01_normal" },
        { "mode_crash", { "item", 6 }, "Crash levels", "Break every blocker on the board: chains next to them crack them.", "level_crash_1_1" },
        { "mode_bonus", { "item", 16 }, "Bonus levels", "No tasks and no failing: gather as much gold as the time allows.", "level_bonus_2" },
        { "mode_puzzle", { "item", 17 }, "Puzzles", "A set board and few moves: think before you drag.", "any_puzzle_level" },
    },
    {
        { "el_coin", { "item", 14 }, "Coins", "Clear a coin in a chain and its gold is yours.", "level_1_01_normal" },
        { "el_lightning", { "item", 8 }, "Lightning", "Chain a lightning orb: its bolts strike every chip along the ways it points.", "level_1_02_normal" },
        { "el_bomb", { "item", 12 }, "Bombs", "Chain a bomb to blow up the chips around it.", "level_1_02_normal" },
        { "el_megabomb", { "item", 13 }, "Great bombs", "A bigger blast that clears a wide ring of the board.", "level_1_03_normal" },
        { "el_magnet", { "item", 5 }, "Magnets", "Pulls every chip of its colour off the board.", "level_1_06_normal" },
        { "el_tile", { "cell", 1 }, "Tiles", "Marble under the chips: clear chains on it to wear it away.", "level_1_03_normal" },
        { "el_gem", { "item", 0 }, "Gems", "Bring a gem down to the bottom row to collect it.", "level_1_06_normal" },
        { "el_chest", { "item", 16 }, "Chests", "A chest opens when it reaches the bottom row.", "level_bonus_2" },
        { "el_monolith", { "item", 25 }, "Monoliths", "Stone blocks: chains beside them chip them away.", "level_crash_1_1" },
        { "el_lock", { "item", 29 }, "Locks", "A locked chip cannot move until a chain through it frees it.", "level_2_01_normal" },
        { "el_stone", { "item", 1 }, "Stones", "Stones fall like chips but only blasts break them.", "level_2_02_normal" },
        { "el_door", { "item", 19 }, "Doors", "A door opens for the key of its colour.", "level_2_03_normal" },
        { "el_teleport", { "item", 21 }, "Portals", "Chips that fall in come out at the portal of the same colour.", "level_2_04_normal" },
        { "el_phoenix", { "item", 24 }, "Phoenix", "The phoenix feather brings a spent hero back to strength.", "level_2_05_normal" },
    },
    {
        { "hero_athena", { "face", "athena" }, "Athena", "Shows the best move and adds time to the clock.", "level_1_01_normal" },
        { "hero_zeus", { "face", "zeus" }, "Zeus", "His thunderbolt clears whole rows at once.", "level_1_01_normal" },
        { "hero_perseus", { "face", "perseus" }, "Perseus", "Reaches any cell of the board in a blink.", "level_1_03_normal" },
        { "hero_apollo", { "face", "apollo" }, "Apollo", "Lines up three chips of a colour for you.", "level_1_06_normal" },
        { "hero_poseidon", { "face", "poseidon" }, "Poseidon", "Raises the sea and washes a column clean.", "level_2_01_normal" },
        { "hero_heracles", { "face", "heracles" }, "Heracles", "His club breaks stones and monoliths.", "level_2_02_normal" },
        { "hero_boreas", { "face", "boreas" }, "Boreas", "Shuffles the board when no move is left.", "level_2_03_normal" },
        { "hero_artemis", { "face", "artemis" }, "Artemis", "Her arrows strike the chips you need.", "level_2_04_normal" },
    },
}
-- The tables the window reads (run again by the game script, which holds
-- them; see tern_game.lua).
