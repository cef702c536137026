-- The names of the town's buildings, as the shop, the map's hover names,
-- the guide and the townsfolk all call them.
building_titles = {
    build_house1 = "Fisher's House", build_house2 = "Potter's House", build_house3 = "Merchant's House",
    build_mill = "Mill", build_academy = "Academy", build_forum = "Forum", build_garden = "Garden",
    build_well = "Well", build_philosofy = "Hall of Thinkers", build_theatre = "Theatre",
    build_pottery = "Pottery", build_road = "Harbour Road", build_parfenon = "Temple on the Hill",
    build_hospital = "House of Healing", build_stable = "Stables", build_sheep = "Sheepfold",
    build_paladium = "Guardian's Shrine", build_stadium = "Stadium", build_yard = "Builders' Yard",
    build_wind = "Windmill", build_sathene = "Shrine of Wisdom", build_bridge = "Stone Bridge",
    build_port = "Harbour", build_tower = "Watchtower", build_szeus = "Sky Shrine",
    build_ztemple = "Grand Temple", build_wall = "Sea Wall", build_lighthouse = "Lighthouse",
}
