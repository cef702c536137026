-- Texts of the building shop and the trophy room.
texts.a3_map = {
    buy_slot_cover_cost = "%1% to %2% gold",
}

dofile("texts/buildings.lua")
texts.build_restored_names = texts.build_restored_names or {}
for name, title in pairs(building_titles) do texts.build_restored_names[name] = title end

texts.a25_treasures = {
    new_trophy = "New trophy!",
    covernode_trophy_nums = "%1% of %2%",
    trophy_desc_1 = "Monolith breaker: break monoliths on the board.",
    trophy_desc_2 = "Gem finder: collect gems.",
    trophy_desc_3 = "Tile layer: clear tiles.",
    trophy_desc_4 = "Phoenix friend: free the phoenixes.",
    trophy_desc_5 = "Coin keeper: gather coins on the board.",
    trophy_desc_6 = "Chip collector: remove chips, thousands of them, level after level, in every chapter of the story.",
    trophy_desc_7 = "Hero's call: call your heroes to help.",
    trophy_desc_8 = "Chest hunter: open the treasure chests.",
    trophy_desc_9 = "Without Zeus: win levels without the god's help.",
    trophy_desc_10 = "Quick mind: win levels in half the time.",
    trophy_desc_11 = "Treasure seeker: find the treasures hidden in the town.",
    trophy_desc_12 = "Builder: restore the town's buildings.",
}
