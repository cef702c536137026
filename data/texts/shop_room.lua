-- Texts of the building shop and the trophy room.
texts.a3_map = {
    buy_slot_cover_cost = "%1% to %2% gold",
}

texts.build_restored_names = {}
for name, title in pairs({
    build_house1 = "Fisher's House", build_house2 = "Potter's House", build_house3 = "Merchant's House",
    build_mill = "Mill", build_academy = "Academy", build_forum = "Forum", build_garden = "Garden",
    build_well = "Well", build_philosofy = "Hall of Thinkers", build_theatre = "Theatre",
    build_pottery = "Pottery", build_road = "Harbour Road", build_parfenon = "Temple on the Hill",
    build_hospital = "House of Healing", build_stable = "Stables", build_sheep = "Sheepfold",
    build_paladium = "Guardian's Shrine", build_stadium = "Stadium", build_yard = "Builders' Yard",
    build_wind = "Windmill", build_sathene = "Shrine of Wisdom", build_bridge = "Stone Bridge",
    build_port = "Harbour", build_tower = "Watchtower", build_szeus = "Sky Shrine",
    build_ztemple = "Grand Temple", build_wall = "Sea Wall", build_lighthouse = "Lighthouse",
}) do
    texts.build_restored_names[name] = title
end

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
