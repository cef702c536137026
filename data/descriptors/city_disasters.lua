-- The city's disasters and the olive fireworks. Each disaster lays its own
-- scene over the city (fog, darkness, storm, sand), which gathers slowly as
-- it breaks out ("_app_s"), stands at once when it already rages
-- ("_app_w") and dissolves when it is lifted ("_dis"); its flights leave
-- their pools when their effects end; its light shines when it is lifted.
-- The points come from config_shared/city_disaster_points.lua, which the
-- game script reads too.

if not city_disaster_points then dofile("config_shared/city_disaster_points.lua") end
local points = city_disaster_points

local function picture(name, hx, hy, blend)
    TEXTURES["m_" .. name] = { file = "textures\\city\\" .. name .. ".png", group = "300" }
    IMAGES["m_" .. name] = { tex = "m_" .. name, hot_spot = { hx or 0.5, hy or 0.5 }, hot_stop_relative = true,
                             texture_bounded = true, blend_mode = blend or 2 }
end
for _, n in ipairs({ "crash_fog", "crash_darkness", "crash_storm_cloud", "crash_water", "crash_ripples", "crash_rain",
                     "crash_sand", "crash_wind", "crash_blast", "crash_portal" }) do picture(n) end
for g = 1, 5 do picture("crash_ghost_" .. g) end
for s = 1, 3 do picture("crash_siren_" .. s .. "_r") picture("crash_siren_" .. s .. "_l") end
picture("crash_fire", 0.5, 0.95)
picture("crash_asteroid", 0.72, 0.72)
picture("crash_vast", 0.72, 0.72)
picture("crash_lightning", 0.5, 0)
picture("crash_flying_fire", 0.75, 0.5)
picture("crash_light", 0.5, 0.5, 3)

local function nd(x, y, s, a, rgb)
    rgb = rgb or { 255, 255, 255 }
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = { a or 255, rgb[1], rgb[2], rgb[3] } }
end
local function track(keys, period)
    local t = { type = 1; param = 0; data = keys }
    if period then t.period = period end
    return t
end
local function over_path(keys) return { type = 1; param = 1; data = keys } end
local function const(v) return track({ 0, v, v }) end
local HOUR = 3600000

-- An effect sets the node's whole look: its scale and tint go with it. A
-- scene's look: alpha from `from` to `to` over `ms`, then held (the
-- effect lasts an hour, so that a spin goes on), scale `s` (vertical `vs`),
-- tint `rgb`, and optionally a spin of `spin` degrees a second.
local function look(o)
    local life = o.life or HOUR
    local fx = { stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
                 color_a = track({ 0, o.from, o.from, o.ms, o.to, o.to });
                 hscale = const(o.s); color_r = const(o.rgb[1]); color_g = const(o.rgb[2]); color_b = const(o.rgb[3]) }
    if o.vs then fx.vscale = const(o.vs) end
    if o.spin then fx.angle = { type = 2; param = 0; data = { 0, o.spin, o.spin } } end
    return fx
end

-- A scene node with its three looks: gathering slowly, standing at once, dissolving.
local function scene_node(name, image, x, y, o)
    NODES[name] = { type = 1, image = "m_" .. image, node_data = nd(x, y, o.s, 0, o.rgb) }
    local function with(from, to, ms, life)
        return look({ from = from, to = to, ms = ms, life = life, s = o.s, vs = o.vs, rgb = o.rgb, spin = o.spin })
    end
    FX[name .. "_app_s"] = with(0, o.a, 3000)
    FX[name .. "_app_w"] = with(0, o.a, 500)
    FX[name .. "_dis"] = with(o.a, 0, 5000, 5000)
end

-- Disaster 1: an ashen fog, burning fires where the strikes land, asteroids
-- in three sizes and vast asteroids that burst where they strike.
scene_node("m_c1_fog", "crash_fog", 512, 300, { s = 4.4, a = 220, rgb = { 205, 160, 130 } })
for k = 1, 8 do
    local p = points.vast[k]
    NODES["m_c1_fire_" .. k] = { type = 1, image = "m_crash_fire", node_data = nd(p[1], p[2], 0.8),
                                 fx = "m_c1_fire_burn" }
    FX["m_c1_fire_" .. k .. "_dis"] = { stopflags = 1; restarts = 0; lifetime = 5000; pos = { -1000, -1000, -1000, -1000 };
                                        color_a = track({ 0, 255, 255, 5000, 0, 0 }); hscale = const(0.8);
                                        vscale = track({ 0, 0.8, 0.8, 5000, 0.3, 0.3 }) }
end
-- A fire flares up and flickers as long as it burns.
FX.m_c1_fire_burn = { stopflags = 1; restarts = 0; lifetime = HOUR; pos = { -1000, -1000, -1000, -1000 };
                      color_a = track({ 0, 0, 0, 400, 255, 255 }); hscale = const(0.8);
                      vscale = track({ 0, 0.75, 0.75, 180, 0.9, 0.95, 360, 0.75, 0.75 }, 360) }
local sizes = { 1.5, 1.2, 0.95 }
for n = 1, 3 do
    NODES["m_c1_ast_" .. n] = { type = 1, image = "m_crash_asteroid", node_data = nd(0, 0, sizes[n]) }
    -- Down to the right along the tail's line, faster for the nearer ones.
    FX["m_c1_ast_fly_" .. n] = { stopflags = 1; restarts = 0; lifetime = 4200; pos = { -1000, -1000, -1000, -1000 };
                                 motion = { type = 2; data = track({ 0, 44, 46 }) };
                                 velocity = const(330 - n * 40); hscale = const(sizes[n]);
                                 color_a = track({ 0, 255, 255, 3700, 255, 255, 4200, 0, 0 }) }
end
NODES.m_c1_vast_1 = { type = 1, image = "m_crash_vast", node_data = nd(0, 0, 1) }
-- Steeply down onto its point; the picture turned to the path.
FX.m_c1_vast_fly_1 = { stopflags = 3; restarts = 0; lifetime = 4000; pos = { -1000, -1000, -1000, -1000 };
                       motion = { type = 1 }; velocity = const(650); hscale = const(1); angle = const(28) }
NODES.m_c1_vast_expl_1 = { type = 1, image = "m_crash_blast", node_data = nd(0, 0, 1) }
FX.m_c1_vast_expl_1 = { stopflags = 1; restarts = 0; lifetime = 1300; pos = { -1000, -1000, -1000, -1000 };
                        hscale = track({ 0, 0.3, 0.3, 300, 1.3, 1.3, 1300, 1.7, 1.7 });
                        color_a = track({ 0, 255, 255, 500, 255, 255, 1300, 0, 0 }) }

-- Disaster 2: darkness with a violet cast over a turning portal, and
-- ghosts that drift out along their paths and fade at the end.
scene_node("m_c2_darkness", "crash_darkness", 512, 384, { s = 4, a = 210, rgb = { 50, 25, 80 } })
scene_node("m_c2_portal", "crash_portal", 520, 300, { s = 1.5, a = 255, rgb = { 255, 255, 255 }, spin = 40 })
for g = 1, 5 do NODES["m_c2_ghost_1_" .. g] = { type = 1, image = "m_crash_ghost_" .. g, node_data = nd(0, 0, 1) } end
for p = 1, 10 do
    local s, e = points.ghost_start[p], points.ghost_end[p]
    FX["m_c2_ghost_1_" .. p] = { stopflags = 3; restarts = 0; lifetime = 20000; pos = { s[1], s[2], e[1], e[2] };
                                 motion = { type = 1 }; velocity = const(75 + p * 3);
                                 hscale = over_path({ 0, 0.3, 0.3, 15, 1, 1, 100, 1.1, 1.1 });
                                 vscale = track({ 0, 1, 1, 400, 1.08, 1.08, 800, 1, 1 }, 800);
                                 color_a = over_path({ 0, 0, 0, 10, 230, 230, 80, 230, 230, 100, 0, 0 }) }
end

-- Disaster 3: a storm cloud over the city, flood water with ripples along
-- the bottom, rain over everything, and a lightning bolt that flashes.
scene_node("m_c3_water", "crash_water", 512, 706, { s = 2.1, a = 210, rgb = { 255, 255, 255 } })
scene_node("m_c3_ripples", "crash_ripples", 512, 700, { s = 3.6, vs = 1.8, a = 220, rgb = { 255, 255, 255 } })
scene_node("m_c3_rain", "crash_rain", 512, 384, { s = 2.05, a = 170, rgb = { 255, 255, 255 } })
scene_node("m_c3_cloud", "crash_storm_cloud", 512, 110, { s = 2.3, a = 240, rgb = { 255, 255, 255 } })
NODES.m_c3_lightning = { type = 1, image = "m_crash_lightning", node_data = nd(610, 40, 1.2, 0),
                         fx = "m_c3_lightning_flash" }
FX.m_c3_lightning_flash = { stopflags = 1; restarts = 0; lifetime = 700; pos = { -1000, -1000, -1000, -1000 };
                            hscale = const(1.2);
                            color_a = track({ 0, 255, 255, 90, 40, 40, 170, 255, 255, 700, 0, 0 }) }

-- Disaster 4: a sandstorm: a brown gloom, blowing sand and gusts.
scene_node("m_c4_sand", "crash_sand", 512, 384, { s = 2.05, a = 220, rgb = { 255, 255, 255 } })
scene_node("m_c4_darkness", "crash_darkness", 512, 384, { s = 4, a = 170, rgb = { 110, 70, 30 } })
scene_node("m_c4_wind", "crash_wind", 512, 384, { s = 2.1, a = 230, rgb = { 255, 245, 225 } })

-- Disaster 5: a pale fog, and sirens of three sizes crossing the map.
scene_node("m_c5_fog", "crash_fog", 512, 300, { s = 4.4, a = 210, rgb = { 175, 190, 215 } })
local siren_sizes = { 1.1, 0.9, 0.72 }
for n = 1, 3 do
    for _, side in ipairs({ "r", "l" }) do
        NODES["m_c5_siren_" .. n .. "_" .. side] = { type = 1, image = "m_crash_siren_" .. n .. "_" .. side,
                                                     node_data = nd(0, 0, siren_sizes[n]) }
    end
    -- Wings beating as they cross; the effect ends where the crossing ends.
    FX["m_c5_siren_fly_" .. n] = { stopflags = 3; restarts = 0; lifetime = 15000; pos = { -1000, -1000, -1000, -1000 };
                                   motion = { type = 1 }; velocity = const(190 - n * 30);
                                   hscale = const(siren_sizes[n]);
                                   vscale = track({ 0, siren_sizes[n], siren_sizes[n], 300, siren_sizes[n] * 0.85,
                                                    siren_sizes[n] * 0.85, 600, siren_sizes[n], siren_sizes[n] }, 600) }
end

-- Disaster 6: a smoky fog, and fires that fly along their paths under it.
scene_node("m_c6_fog", "crash_fog", 512, 300, { s = 4.4, a = 200, rgb = { 210, 150, 120 } })
NODES.m_c6_fire = { type = 1, image = "m_crash_flying_fire", node_data = nd(0, 0, 1) }
for p = 1, 10 do
    local s, e = points.fire_start[p], points.fire_end[p]
    FX["m_c6_fire_" .. p] = { stopflags = 3; restarts = 0; lifetime = 12000; pos = { -1000, -1000, -1000, -1000 };
                              motion = { type = 1 }; velocity = const(240);
                              angle = const(math.deg(math.atan2(e[2] - s[2], e[1] - s[1]))); hscale = const(1.1) }
end

-- The light that shows the city saved, warm or cool after each disaster,
-- and the chime that comes with it.
local light_tints = { { 255, 236, 190 }, { 236, 220, 255 }, { 210, 236, 255 }, { 255, 240, 200 }, { 226, 240, 255 },
                      { 255, 228, 200 } }
for n = 1, 6 do
    NODES["m_c" .. n .. "_light"] = { type = 1, image = "m_crash_light", node_data = nd(512, 330, 3, 0, light_tints[n]),
                                      fx = "m_c" .. n .. "_light_shine", die_with_fx_stop = true }
    FX["m_c" .. n .. "_light_shine"] = {
        stopflags = 1; restarts = 0; lifetime = 12000; pos = { -1000, -1000, -1000, -1000 };
        color_a = track({ 0, 0, 0, 900, 255, 255, 8000, 230, 230, 12000, 0, 0 });
        hscale = track({ 0, 1.5, 1.5, 2000, 3.2, 3.2, 12000, 4.5, 4.5 }); angle = { type = 2; param = 0; data = { 0, 12, 12 } };
        color_r = const(light_tints[n][1]); color_g = const(light_tints[n][2]); color_b = const(light_tints[n][3]) }
end

-- Sounds: whooshes of falling rocks, their blasts, ghosts' wails, thunder,
-- the sirens' songs, the chime, and the rain and wind that loop.
for v = 1, 3 do
    for n = 1, 3 do SOUNDS["m_c1_ast_" .. n .. "_" .. v] = { "sounds\\crash_whoosh_" .. v .. ".wav", 0, false, 55 + n * 5 } end
    SOUNDS["m_c1_ast_expl_" .. v] = { "sounds\\crash_blast_" .. v .. ".wav", 0, false, 80 }
    SOUNDS["m_c2_ghost_1_" .. v] = { "sounds\\crash_ghost_" .. v .. ".wav", 0, false, 60 }
    SOUNDS["m_c3_thunder_" .. v] = { "sounds\\crash_thunder_" .. v .. ".wav", 0, false, 85 }
    SOUNDS["m_c5_siren_" .. v] = { "sounds\\crash_siren_" .. v .. ".wav", 0, false, 65 }
end
SOUNDS.m_crash_win = { "sounds\\crash_chime.wav", 0, false, 75 }
SOUNDS.m_c3_rain = { "sounds\\crash_rain_loop.wav", 0, true, 55 }
SOUNDS.m_c4_wind = { "sounds\\crash_wind_loop.wav", 0, true, 60 }

-- The rockets: five colours, five trails that rise steeply at their own
-- pace and leave the pool when they burn out, five bursts that fade.
local colours = { { 255, 120, 90 }, { 120, 200, 255 }, { 255, 230, 90 }, { 170, 255, 140 }, { 240, 150, 255 } }
for n = 1, 5 do
    NODES["m_firework_trail_" .. n] = { type = 1, image = "m_fx_rocket", node_data = nd(0, 0, 1, 255, colours[n]) }
    local life = 1000 + n * 150
    local lean = (n - 3) * 6
    FX["m_firework_trail_" .. n] = {
        stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
        motion = { type = 2; data = track({ 0, -90 + lean - 8, -90 + lean + 8 }) };
        velocity = track({ 0, 220, 220 });
        color_a = track({ 0, 255, 255, life - 200, 255, 255, life, 0, 0 });
        color_r = track({ 0, colours[n][1], colours[n][1] });
        color_g = track({ 0, colours[n][2], colours[n][2] });
        color_b = track({ 0, colours[n][3], colours[n][3] });
    }
    NODES["m_firework_expl_" .. n] = { type = 1, image = "m_fx_burst", node_data = nd(0, 0, 1, 255, colours[n]),
                                       fx = "m_firework_expl_" .. n, die_with_fx_stop = true }
    FX["m_firework_expl_" .. n] = {
        stopflags = 1; restarts = 0; lifetime = 1400; pos = { -1000, -1000, -1000, -1000 };
        color_a = track({ 0, 255, 255, 500, 255, 255, 1400, 0, 0 });
        hscale = track({ 0, 0.3, 0.3, 400, 1.4, 1.4, 1400, 1.7, 1.7 });
        color_r = track({ 0, colours[n][1], colours[n][1] });
        color_g = track({ 0, colours[n][2], colours[n][2] });
        color_b = track({ 0, colours[n][3], colours[n][3] });
    }
end
