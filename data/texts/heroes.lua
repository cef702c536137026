-- What each hero's power does on the board and how the player sets it off,
-- in one place: the hero gallery, the new-hero window, the game help and
-- the heroes' tips all say it in these words. A hero who aims (Perseus and
-- Boreas: g_heroes.<hero>.is_ready) waits after the click on his portrait
-- for a click on the board; every other hero acts at the click. Poseidon,
-- Heracles and Athena act only when the board holds what they strike.
hero_words = {
    zeus = { name = "Zeus", title = "Lord of the sky.",
             power = "His lightning swaps chips in pairs and gathers three of a colour around a gem, a chest or a golden tile, ready for your next chain.",
             use = "Click his portrait and he strikes at once." },
    perseus = { name = "Perseus", title = "Swift on winged sandals.",
                power = "His fireball strikes the cell you choose, and at a higher rank the cells around it too.",
                use = "Click his portrait, then click the cell of the board he should strike." },
    apollo = { name = "Apollo", title = "God of the lyre and the bow.",
               power = "His arrows strike what your tasks need: the chips under gems and chests, golden tiles, chips of a task's colour.",
               use = "Click his portrait and he shoots at once." },
    poseidon = { name = "Poseidon", title = "Lord of the sea.",
                 power = "His flood smashes the stones on the board.",
                 use = "Click his portrait and he strikes at once, when the board holds a stone." },
    heracles = { name = "Heracles", title = "The strongest of heroes.",
                 power = "His club breaks monoliths, and then locks.",
                 use = "Click his portrait and he strikes at once, when the board holds a monolith or a lock." },
    boreas = { name = "Boreas", title = "The north wind.",
               power = "His wind blows away the chip you choose and the nearest chips of its colour.",
               use = "Click his portrait, then click the chip he should blow away." },
    artemis = { name = "Artemis", title = "The huntress of the woods.",
                power = "Her arrows turn chips on the board into coins: chain them for their gold.",
                use = "Click her portrait and she shoots at once." },
    athena = { name = "Athena", title = "Goddess of wisdom, with her owl.",
               power = "She turns the stones and black chips on the board into bombs, ready for your chains.",
               use = "Click her portrait and she acts at once, when the board holds a stone or a black chip." },
}
