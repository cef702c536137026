-- Where the city's 36 buildings stand on the 1024 x 768 map: name, the
-- middle of the building's foot (x, y) and its look (house, temple, tower,
-- or the scenery's tree, hill, hut, islet, rock), then the picture drawn for
-- it where the look's own would be untrue (a mill with sails, the potter's
-- cottage, the merchant's villa; their size is the look's). Read by the node
-- descriptors, the hit shapes and the building tables, so that the three
-- agree. Every building stands clear of the map screen's buttons, counter
-- and column of buy slots (the hit shapes a3_map.all_interface_info), so
-- that a restored one is never hidden behind them. The order is the order
-- of different_builds, which is the layout of the profiles' building
-- arrays: append only, never reorder.
city_layout = {
    { "build_landscape", 512, 118, "hill" },
    { "build_tree1", 215, 108, "tree" },
    { "build_tree2", 965, 185, "tree" },
    { "build_academy", 190, 207, "temple" },
    { "build_philosofy", 345, 195, "temple" },
    { "build_parfenon", 690, 200, "temple" },
    { "build_paladium", 850, 210, "temple" },
    { "build_house1", 175, 310, "house" },
    { "build_house2", 300, 318, "house", "cottage" },
    { "build_house3", 425, 308, "house", "villa" },
    { "build_forum", 555, 318, "temple" },
    { "build_sathene", 745, 312, "temple" },
    { "build_szeus", 905, 318, "temple" },
    { "build_bridge", 470, 420, "tower" },
    { "build_river", 300, 392, "islet" },
    { "build_mill", 640, 430, "house", "mill" },
    { "build_garden", 172, 500, "house" },
    { "build_hospital", 278, 508, "house" },
    { "build_theatre", 400, 505, "temple" },
    { "build_edip", 505, 492, "hut" },
    { "build_stadium", 650, 512, "temple" },
    { "build_stable", 800, 500, "house" },
    { "build_sheep", 935, 502, "house" },
    { "build_well", 160, 600, "tower" },
    { "build_wind", 235, 606, "tower" },
    { "build_yard", 335, 610, "house" },
    { "build_pottery", 445, 602, "house" },
    { "build_road", 545, 606, "house" },
    { "build_ztemple", 690, 612, "temple" },
    { "build_tower", 815, 604, "tower" },
    { "build_wall", 955, 588, "tower" },
    { "build_port", 330, 700, "house" },
    { "build_lighthouse", 780, 716, "tower" },
    { "build_sea", 600, 712, "rock" },
    { "build_tree3", 190, 420, "tree" },
    { "build_tree4", 995, 410, "tree" },
}

-- Width and height of each look's picture, its foot at the bottom middle.
city_look_size = {
    house = { 96, 80 }, temple = { 128, 96 }, tower = { 64, 112 },
    tree = { 56, 72 }, hill = { 192, 80 }, hut = { 72, 64 }, islet = { 96, 40 }, rock = { 64, 48 },
}

return city_layout
