-- The board's pictures (in the formats of textures.lua, images.lua,
-- nodes.lua and fx.lua): cell bases and tile layers, chips, items,
-- blockers, black chips and debris. The textures belong to group "100",
-- which a level loads when it starts and releases when it ends.

TEXTURES.g_cells = { file = "textures\\g_cells.png", group = "100" }
TEXTURES.g_chips = { file = "textures\\g_chips.png", group = "100" }
TEXTURES.g_items = { file = "textures\\g_items.png", group = "100" }

local white = { 255, 255, 255, 255 }

local function image_entry(tex, x, y, w, h)
    return { tex = tex, x = x, y = y, w = w, h = h, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
             blend_mode = 2 }
end
for i = 0, 5 do IMAGES["g_cell_" .. i] = image_entry("g_cells", i * 80, 0, 80, 72) end
for row = 0, 2 do
    for skin = 0, 14 do IMAGES["g_chip_" .. row .. "_" .. skin] = image_entry("g_chips", skin * 56, row * 56, 56, 56) end
end
for i = 0, 39 do IMAGES["g_item_" .. i] = image_entry("g_items", (i % 8) * 56, math.floor(i / 8) * 56, 56, 56) end

-- A picture as a child of a plain node: the effects the board starts on its
-- nodes drive the holder, and the picture keeps its own tint and offset.
local function pic(image, color, scale, x, y)
    return { type = 1, image = image,
             node_data = { x = x or 0, y = y or 0, hscale = scale or 1, vscale = scale or 1, color = color or white } }
end
local function holder(...)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { ... } }
end
local function item(n, color, scale) return holder(pic("g_item_" .. n, color, scale)) end

local gem_tints = {
    { 255, 255, 90, 90 }, { 255, 90, 160, 255 }, { 255, 110, 230, 110 }, { 255, 255, 230, 90 }, { 255, 200, 110, 255 },
    { 255, 255, 160, 70 }, { 255, 90, 240, 240 }, { 255, 255, 140, 210 }, { 255, 240, 240, 255 }, { 255, 180, 255, 140 },
}
local pair_tints = { { 255, 255, 190, 80 }, { 255, 110, 200, 255 }, { 255, 210, 120, 255 } }
local lock_tints = { white, { 255, 230, 200, 150 }, { 255, 210, 150, 110 }, { 255, 190, 110, 90 }, { 255, 160, 80, 80 } }

-- Cells.
for layers = 0, 3 do NODES["tile_" .. layers] = holder(pic("g_cell_" .. layers)) end
NODES.videlenniy = holder(pic("g_cell_4"))
NODES.videlen_bomboyy = holder(pic("g_cell_5"))

-- Chips: plain, black and flying.
for skin = 0, 14 do
    NODES["element_0_" .. skin] = holder(pic("g_chip_0_" .. skin))
    NODES["element_bl_0_" .. skin] = holder(pic("g_chip_1_" .. skin))
    NODES["element_fly_0_" .. skin] = holder(pic("g_chip_2_" .. skin))
end

-- Items.
for v = 0, 9 do
    NODES["gem_" .. v] = item(0, gem_tints[v + 1])
    NODES["gem_a_" .. v] = item(0, gem_tints[v + 1], 1.1)
end
NODES.g_laureal_gf = item(31)
-- A part of a crash level's broken picture: the piece its plate shows.
NODES.g_crash_part = item(33)
local stone_tints = { white, { 255, 230, 210, 190 }, { 255, 200, 210, 230 }, { 255, 210, 200, 170 }, { 255, 180, 180, 180 } }
for v = 0, 4 do NODES["kamen_" .. v] = item(1, stone_tints[v + 1]) end
for v = 0, 2 do NODES["izumrud_" .. v] = item(2, gem_tints[v * 3 + 3]) end
NODES.time = item(3)
NODES.ochki = item(4)
NODES.bon_magnit = item(5)
NODES.bon_unichtoj = item(6)
for b = 0, 4 do NODES["bon_" .. b] = item(7 + b) end
NODES.bomba = item(12)
NODES.bomba_mega = item(13)
NODES.moneta = item(14)
NODES.moneta_sv = item(15)
NODES.sunduk = item(16)
NODES.kombo = item(17)
for n = 1, 3 do
    NODES["klyuch_" .. n] = item(18, pair_tints[n])
    NODES["dver_" .. n] = item(19, pair_tints[n])
    NODES["port_zakrit_" .. n] = item(21, pair_tints[n])
    NODES["port_otkrit_" .. n] = item(22, pair_tints[n])
    NODES["port_vihod_" .. n] = item(23, pair_tints[n])
end
-- A trigger: a ring around a small chip of its colour; 15 lets lightning through.
for c = 0, 14 do NODES["triger_" .. c] = holder(pic("g_chip_0_" .. c, white, 0.55), pic("g_item_20")) end
NODES.triger_15 = holder(pic("g_item_20", { 160, 255, 255, 255 }))
NODES.pero = item(24, white, 1.2)

-- Blockers. A monolith shows what it holds inside its slab.
local function contents(code)
    if code >= 3 and code <= 12 then return pic("g_item_0", gem_tints[code - 2], 0.55) end
    if code >= 20 and code <= 35 and code - 20 <= 14 then return pic("g_chip_0_" .. (code - 20), white, 0.55) end
    if code >= 40 and code <= 55 and code - 40 <= 14 then return pic("g_chip_1_" .. (code - 40), white, 0.55) end
    if code >= 60 and code <= 64 then return pic("g_item_" .. (code - 53), white, 0.55) end
    if code >= 70 and code <= 72 then return pic("g_item_18", pair_tints[code - 69], 0.55) end
    local singles = { [80] = 14, [81] = 3, [82] = 12, [83] = 13, [84] = 1, [90] = 5, [91] = 6 }
    if singles[code] then return pic("g_item_" .. singles[code], white, 0.55) end
    if code >= 100 and code <= 102 then return pic("g_item_21", pair_tints[code - 99], 0.55) end
    if code >= 105 and code <= 107 then return pic("g_item_23", pair_tints[code - 104], 0.55) end
    return nil
end
local picture_codes = { 0, 1, 2 }
for c = 3, 12 do picture_codes[#picture_codes + 1] = c end
for _, range in ipairs({ { 20, 35 }, { 40, 55 }, { 60, 64 }, { 70, 72 }, { 80, 84 }, { 90, 91 }, { 100, 102 }, { 105, 107 } }) do
    for c = range[1], range[2] do picture_codes[#picture_codes + 1] = c end
end
for level = 0, 2 do
    for _, code in ipairs(picture_codes) do
        local inner = contents(code)
        if inner then
            NODES["monolit_" .. level .. "_" .. code] = holder(pic("g_item_" .. (25 + level)), inner)
        else
            NODES["monolit_" .. level .. "_" .. code] = holder(pic("g_item_" .. (25 + level), stone_tints[code % 5 + 1]))
        end
    end
end
NODES.monolit_mega = item(28, white, 1.15)
for l = 0, 4 do NODES["zamok_" .. l] = item(29, lock_tints[l + 1], 0.9 + 0.05 * l) end

-- Debris: a shard held off the centre of a holder that its path effect
-- turns and spreads, so the pieces fly apart in a ring.
local function shards(prefix, count, color)
    for p = 1, count do
        local a = p * 2.399
        NODES[prefix .. p] = holder(pic("g_item_30", color, 0.6 + (p % 3) * 0.2, math.cos(a) * 14, math.sin(a) * 14))
    end
end
shards("oskolok_kam_", 6, { 255, 150, 145, 135 })
shards("oskolok_zam_", 6, { 255, 220, 180, 70 })
shards("oskolok_mono_0_", 13, { 255, 160, 150, 140 })
shards("oskolok_mono_1_", 8, { 255, 130, 122, 115 })
shards("oskolok_mono_2_", 8, { 255, 100, 95, 90 })
shards("oskolok_megamono_", 17, { 255, 130, 110, 150 })
shards("oskolok_ch_f_", 14, { 255, 60, 60, 70 })
local function burst(color)
    local node = holder(pic("g_item_32", color, 1.2))
    node.fx = "g_burst"
    node.die_with_fx_stop = true
    return node
end
NODES.g_monolith_expl = burst({ 255, 255, 230, 190 })
NODES.g_blackchip_dis = burst({ 255, 120, 110, 160 })
local chip_colors = {
    { 255, 216, 58, 52 }, { 255, 47, 127, 224 }, { 255, 60, 176, 67 }, { 255, 240, 196, 25 }, { 255, 155, 79, 208 },
    { 255, 240, 125, 34 }, { 255, 38, 198, 200 }, { 255, 232, 88, 168 }, { 255, 138, 90, 52 }, { 255, 232, 232, 232 },
    { 255, 80, 96, 160 }, { 255, 160, 208, 64 }, { 255, 176, 32, 80 }, { 255, 64, 160, 160 }, { 255, 192, 160, 112 },
}
for skin = 0, 14 do NODES["ch_f_poyavl_rom_" .. skin] = holder(pic("g_item_32", chip_colors[skin + 1])) end

-- A chip turning black swells back into place.
FX.ch_f_poyavlenie = {
    stopflags = 1; restarts = 0; lifetime = 400; pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; data = { 0, 0.4, 0.4, 250, 1.15, 1.15, 400, 1, 1 } };
}
-- Its flash grows and fades.
FX.ch_f_poyavlenie_rom = {
    stopflags = 1; restarts = 0; lifetime = 500; pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; data = { 0, 0.5, 0.5, 500, 1.6, 1.6 } };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 500, 0, 0 } };
}
FX.g_burst = {
    stopflags = 1; restarts = 0; lifetime = 450; pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; data = { 0, 0.6, 0.6, 450, 1.5, 1.5 } };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 450, 0, 0 } };
}
-- Ten debris paths: the holder spreads and turns while it fades.
for q = 1, 10 do
    local spread = 2.2 + q * 0.35
    local turn = (q % 2 == 0 and 1 or -1) * (60 + q * 12)
    FX["g_debris_lock_" .. q] = {
        stopflags = 1; restarts = 0; lifetime = 550 + q * 25; pos = { 0, 0, 0, 0 };
        hscale = { type = 1; param = 0; data = { 0, 0.5, 0.5, 550 + q * 25, spread, spread } };
        angle = { type = 1; param = 0; data = { 0, 0, 0, 550 + q * 25, turn, turn } };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, 300, 255, 255, 550 + q * 25, 0, 0 } };
    }
end
