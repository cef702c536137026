-- The city map: its pictures (group "300"), the water, the buildings'
-- looks, the construction nodes, the hover texts with their effects and
-- sounds, and the buildings' names in texts. Node positions come from the
-- shared layout, so pictures, hit shapes and building tables agree.

local layout = city_layout or dofile("config_shared/city_layout.lua")
local sizes = city_look_size

local white = { 255, 255, 255, 255 }
local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function image(tex, hx, hy)
    return { tex = tex, hot_spot = { hx or 0.5, hy or 1 }, hot_stop_relative = true, texture_bounded = true,
             blend_mode = 2 }
end

local pictures = { "ground", "river", "sea", "patch_dark", "patch_light", "ruin_house", "ruin_temple",
                   "ruin_tower", "scaffold", "tree", "hill", "hut" }
for v = 1, 3 do
    for _, kind in ipairs({ "house", "cottage", "villa", "mill", "temple", "tower" }) do
        pictures[#pictures + 1] = kind .. "_" .. v
    end
end
for _, name in ipairs(pictures) do
    TEXTURES["m_" .. name] = { file = "textures\\city\\" .. name .. ".png", group = "300" }
    IMAGES["m_" .. name] = image("m_" .. name)
end
IMAGES.m_ground = image("m_ground", 0, 0)
IMAGES.m_river = image("m_river", 0, 0)
IMAGES.m_sea = image("m_sea", 0, 0)
IMAGES.m_patch_dark = image("m_patch_dark", 0.5, 0.5)
IMAGES.m_patch_light = image("m_patch_light", 0.5, 0.5)

-- The water: the land with its paths, the river across the middle, the
-- sea along the bottom, and patches drifting on them.
NODES.m_back_river_main = {
    node_data = at(0, 0),
    children = {
        { type = 1, image = "m_ground", node_data = at(0, 0) },
        { type = 1, image = "m_river", node_data = at(0, 344) },
    },
}
NODES.m_back_sea_main = { type = 1, image = "m_sea", node_data = at(0, 620) }
for k, tex in ipairs({ "m_patch_dark", "m_patch_dark", "m_patch_light" }) do
    NODES["m_water_patch_" .. k] = { type = 1, image = tex, node_data = at(0, 0, 0.6 + 0.3 * k) }
end
for k = 1, 2 do
    -- Drifts along with the current, surfacing and sinking again.
    FX["m_water_drift_" .. k] = {
        stopflags = 1; restarts = 0; lifetime = 3000 + 1000 * k;
        pos = { 0, 0, 0, 0 };
        motion = { type = 1 };
        velocity = { type = 1; param = 0; data = { 0, 12 + 8 * k, 12 + 8 * k } };
        color_a = { type = 1; param = 0; data = { 0, 0, 0, 1000, 200, 200, 2000 + 1000 * k, 200, 200,
                                                  3000 + 1000 * k, 0, 0 } };
    }
end

-- A look's nodes. Every restorable building has a ground shadow (drawn at
-- the bottom, no appear effect), its picture (drawn by its foot's row), a
-- banner drawn just above its row (variant 2) and a gold crown on the top
-- layer with a glow beside it (variant 3).
local ruins = { house = "m_ruin_house", temple = "m_ruin_temple", tower = "m_ruin_tower" }
local scenery = { tree = "m_tree", hill = "m_hill", hut = "m_hut", islet = "m_hill", rock = "m_ruin_tower" }
for _, b in ipairs(layout) do
    local name, x, y, kind = b[1], b[2], b[3], b[4]
    local short = string.sub(name, 7)
    local w = sizes[kind][1]
    NODES["m_b_" .. short .. "_base"] = { type = 1, image = "m_patch_dark", node_data = at(x, y - 4, w / 40) }
    if ruins[kind] then
        NODES["m_b_" .. short .. "_u"] = { type = 1, image = ruins[kind], node_data = at(x, y) }
        for v = 1, 3 do
            NODES["m_b_" .. short .. "_b" .. v] = { type = 1, image = "m_" .. (b[5] or kind) .. "_" .. v,
                                                  node_data = at(x, y) }
        end
        NODES["m_b_" .. short .. "_banner"] = {
            type = 1, image = "m_patch_light", node_data = at(x, y - sizes[kind][2] - 6, 0.5, { 255, 255, 210, 90 }),
        }
        NODES["m_b_" .. short .. "_crown"] = {
            type = 1, image = "m_patch_light", node_data = at(x, y - sizes[kind][2] + 4, 0.7, { 255, 255, 220, 60 }),
        }
        NODES["m_b_" .. short .. "_glow"] = {
            type = 1, image = "m_patch_light", node_data = at(x, y - 10, w / 36, { 120, 255, 240, 170 }),
        }
        NODES["m_b_construct_" .. short] = {
            type = 1, image = "m_scaffold", fx = "m_construct_fade", node_data = at(x, y),
        }
        NODES["m_b_construct_" .. short .. "_2"] = {
            type = 1, image = "m_patch_light", fx = "m_construct_dust", node_data = at(x, y - 30, w / 30),
        }
    else
        local s = kind == "islet" and 0.5 or 1
        NODES["m_b_" .. short .. "_u"] = { type = 1, image = scenery[kind], node_data = at(x, y, s) }
    end
end

-- The hover texts: gold letters in a dark outline, right of the mouse on
-- the left half of the screen and left of it on the right half.
local function cover_text(h_al, dx)
    return {
        type = 4, font = "font_label", h_al = h_al, v_al = 1, text = "",
        node_data = at(dx, -28, 1, { 255, 255, 226, 140 }),
    }
end
NODES.nt_m_covertext_default_left = cover_text(0, 18)
NODES.nt_m_covertext_default_right = cover_text(2, -18)

FX.m_covertext_app = { stopflags = 1; restarts = 0; lifetime = 250; pos = { 0, 0, 0, 0 };
                       color_a = { type = 1; param = 0; data = { 0, 0, 0, 250, 255, 255 } } }
FX.m_covertext_dis = { stopflags = 1; restarts = 0; lifetime = 250; pos = { 0, 0, 0, 0 };
                       color_a = { type = 1; param = 0; data = { 0, 255, 255, 250, 0, 0 } } }
-- A restored building rises out of its scaffolding.
FX.m_build_app = { stopflags = 1; restarts = 0; lifetime = 2500; pos = { 0, 0, 0, 0 };
                   color_a = { type = 1; param = 0; data = { 0, 0, 0, 2500, 255, 255 } };
                   vscale = { type = 1; param = 0; data = { 0, 0.2, 0.2, 2500, 1, 1 } } }
-- A previewed variant breathes while the shop shows it.
FX.m_build_demo = { stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
                    color_a = { type = 1; param = 0; period = 1.2; data = { 0, 255, 255, 600, 150, 150, 1200, 255, 255 } } }
FX.m_construct_fade = { stopflags = 1; restarts = 0; lifetime = 5500; pos = { 0, 0, 0, 0 };
                        color_a = { type = 1; param = 0; data = { 0, 255, 255, 4000, 255, 255, 5500, 0, 0 } } }
FX.m_construct_dust = { stopflags = 1; restarts = 0; lifetime = 1500; pos = { 0, 0, 0, 0 };
                        color_a = { type = 1; param = 0; data = { 0, 200, 200, 1500, 0, 0 } };
                        hscale = { type = 1; param = 0; data = { 0, 1, 1, 1500, 2, 2 } } }

SOUNDS.m_build_app = { "sounds\\whoosh.wav", 0, false, 80 }
-- The city's ambience loops, which the city stops when it closes.
SOUNDS.m_ambient_river_loop = { "sounds\\bg_water.wav", 0, true, 35 }
SOUNDS.m_ambient_wind_loop = { "sounds\\bg_wind.wav", 0, true, 30 }
SOUNDS.city_covertext_app = { "sounds\\click.wav", 0, false, 40 }

-- The buildings' names as the hover texts show them.
texts = texts or {}
texts.build_restored_names = texts.build_restored_names or {}
texts.build_notrestored_names = texts.build_notrestored_names or {}
dofile("texts/buildings.lua")
for name, title in pairs(building_titles) do
    texts.build_restored_names[name] = title
    texts.build_notrestored_names[name] = title .. " (in ruins)"
end
texts.build_restored_names.build_edip = "The Guide's House"
texts.build_notrestored_names.build_edip = "The Guide's House"
