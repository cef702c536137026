-- The city's disasters and the olive fireworks: a storm cloud for each
-- disaster that comes and goes with it, the light and the win sound when
-- one is lifted, and five rockets, five trails and five bursts the
-- fireworks combine. Every effect here ends by itself. The pictures are the
-- living city's (city_life.lua).

local function nd(x, y, s, a, rgb)
    rgb = rgb or { 255, 255, 255 }
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = { a or 255, rgb[1], rgb[2], rgb[3] } }
end
local function track(keys) return { type = 1; param = 0; data = keys } end
-- An effect sets the node's whole look: its scale and tint go with it.
local function fade(from, to, life, s, rgb)
    return { stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
             color_a = track({ 0, from, from, life, to, to }); hscale = track({ 0, s, s });
             color_r = track({ 0, rgb[1], rgb[1] }); color_g = track({ 0, rgb[2], rgb[2] });
             color_b = track({ 0, rgb[3], rgb[3] }) }
end

-- A heavy cloud over the city, darker for the later disasters; it gathers
-- slowly as a disaster breaks out, stands at once when it already rages,
-- and dissolves when it is lifted. It holds its last look between.
for n = 1, 6 do
    local grey = 200 - n * 18
    local tint = { grey, grey, grey + 12 }
    local name = "m_c" .. n .. "_fog"
    NODES[name] = { type = 1, image = "m_fx_cloud", node_data = nd(512, 250, 9, 0, tint) }
    FX[name .. "_app_s"] = fade(0, 190, 3000, 9, tint)
    FX[name .. "_app_w"] = fade(0, 190, 500, 9, tint)
    FX[name .. "_dis"] = fade(190, 0, 5000, 9, tint)
    -- The light that shows where the city was saved.
    NODES["m_c" .. n .. "_light"] = { type = 1, image = "m_fx_glow", node_data = nd(512, 300, 4, 0, { 255, 240, 190 }),
                                      fx = "m_c_light_shine", die_with_fx_stop = true }
end
FX.m_c_light_shine = { stopflags = 1; restarts = 0; lifetime = 4000; pos = { -1000, -1000, -1000, -1000 };
                       color_a = track({ 0, 0, 0, 800, 220, 220, 2500, 160, 160, 4000, 0, 0 });
                       hscale = track({ 0, 3, 3, 4000, 6, 6 }) }
SOUNDS.m_crash_win = { "sounds\\sparkle.wav", 0, false, 75 }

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
