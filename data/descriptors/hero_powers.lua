-- The heroes' powers at work on the board (in the formats of textures.lua,
-- images.lua, nodes.lua, fx.lua and sounds.lua): the aim marker, Perseus's
-- fireball, Apollo's fire, Boreas's eagles, vortex and frost, Poseidon's
-- water blob, Heracles's bolts and Zeus's crossing chips. Every flight,
-- burst and sweep ends by itself, so the powers that wait for them go on.

TEXTURES.g_hero_powers = { file = "textures\\g_hero_powers.png", group = "100" }
local function power_image(i)
    return { tex = "g_hero_powers", x = i * 64, y = 0, w = 64, h = 64, hot_spot = { 0.5, 0.5 },
             hot_stop_relative = true, blend_mode = 2 }
end
IMAGES.g_hero_aim = power_image(0)
IMAGES.g_hero_fireball = power_image(1)
IMAGES.g_hero_eagle = power_image(2)
IMAGES.g_hero_bolt = power_image(3)
IMAGES.g_hero_drop = power_image(4)

local white = { 255, 255, 255, 255 }
local function pic(image, color, scale, x, y, angle)
    return { type = 1, image = image,
             node_data = { x = x or 0, y = y or 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
                           color = color or white } }
end
local function holder(...)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { ... } }
end
local function self_ending(node, fx)
    node.fx = fx
    node.die_with_fx_stop = true
    return node
end
local function burst(lifetime, from_scale, to_scale)
    return {
        stopflags = 1; restarts = 0; lifetime = lifetime; pos = { -1000, -1000, -1000, -1000 };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, lifetime * 0.5, 255, 255, lifetime, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
        vscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
    }
end
local function flight(speed, pos)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = pos or { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = { type = 1; param = 0; data = { 0, speed, speed } } }
end
local function fire(scale)
    return holder(pic("g_play_glow", { 200, 255, 150, 40 }, 1.4 * scale), pic("g_play_sparkle", { 255, 255, 220, 120 }, scale),
                  pic("g_play_glow", { 255, 255, 250, 200 }, 0.6 * scale))
end

-- The aim marker on every element a Perseus or Boreas preview takes.
NODES.hercules_sbit = holder(pic("g_hero_aim", { 230, 255, 90, 60 }, 1.0), pic("g_play_glow", { 110, 255, 200, 120 }, 0.9))

-- Perseus: a fireball dives at the aimed cell and bursts there.
for r = 1, 3 do
    local s = 0.8 + 0.25 * r
    NODES["g_hero_perseus_fire_fireball_" .. r] = holder(pic("g_play_glow", { 180, 255, 140, 40 }, 1.3 * s),
                                                          pic("g_hero_fireball", { 255, 255, 190, 80 }, s, 0, 0, 0))
    NODES["g_hero_perseus_fire_fireball_" .. r .. "_expl"] = fire(1.2 + 0.5 * r)
    SOUNDS["g_hero_perseus_fire_fly_" .. r] = { "sounds\\whoosh.wav", 0, false, 60 + 10 * r }
    SOUNDS["g_hero_perseus_fire_expl_" .. r] = { "sounds\\click.wav", 0, false, 80 + 5 * r }
end
FX.g_hero_perseus_fire_fireball = flight(1100)
FX.g_hero_perseus_fire_fireball_expl = burst(600, 0.4, 1.8)

-- Apollo: a ring of sunlight on the target, then his fire bursts it.
NODES.g_hero_apollo_fire_1 = self_ending(pic("g_play_glow", { 220, 255, 230, 90 }, 1.2), "g_hero_apollo_ring")
NODES.g_hero_apollo_fire = self_ending(holder(pic("g_play_sparkle", { 255, 255, 240, 130 }, 1.3),
                                              pic("g_play_glow", { 200, 255, 200, 60 }, 0.8)), "g_hero_apollo_gather")
NODES.g_hero_apollo_fire_expl = self_ending(fire(1.0), "g_hero_fire_burst")
FX.g_hero_apollo_ring = burst(500, 1.6, 0.6)
FX.g_hero_apollo_gather = burst(450, 0.3, 1.3)

-- Boreas: eagles sweep across the screen, a vortex turns over the board,
-- the screen frosts over, and a gust strikes each aimed chip.
for r = 1, 3 do
    local flock = holder()
    for i = 1, 2 + r do
        flock.children[i] = pic("g_hero_eagle", { 255, 225, 240, 255 }, 1.2 - 0.1 * i, -70 * i, (i % 2) * 50 - 25)
    end
    NODES["g_hero_boreas_fire_eagles_" .. r] = flock
    NODES["g_hero_boreas_fire_vortex_" .. r] = holder(pic("g_play_glow", { 150, 190, 230, 255 }, 3 + r),
                                                      pic("g_play_sparkle", { 200, 230, 245, 255 }, 2 + r))
    NODES["g_hero_boreas_fire_vortex_" .. r].node_data.x = 512
    NODES["g_hero_boreas_fire_vortex_" .. r].node_data.y = 384
end
FX.g_hero_boreas_fire_eagles = flight(900, { -120, 260, 1200, 140 })
FX.g_hero_boreas_vortex = {
    stopflags = 1; restarts = 0; lifetime = 1600; pos = { -1000, -1000, -1000, -1000 };
    angle = { type = 1; param = 0; data = { 0, 0, 0, 1600, 540, 540 } };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 300, 200, 200, 1200, 200, 200, 1600, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 0.5, 0.5, 1600, 1.3, 1.3 } };
}
NODES.g_hero_boreas_fire_screen = holder(pic("g_play_glow", { 90, 200, 235, 255 }, 22))
NODES.g_hero_boreas_fire_screen.node_data.x = 512
NODES.g_hero_boreas_fire_screen.node_data.y = 384
FX.g_hero_boreas_screen = {
    stopflags = 1; restarts = 0; lifetime = 1400; pos = { -1000, -1000, -1000, -1000 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 400, 120, 120, 1000, 120, 120, 1400, 0, 0 } };
}
NODES.g_hero_boreas_fire_fly = holder(pic("g_hero_eagle", { 255, 230, 245, 255 }, 0.9))
FX.g_hero_boreas_fire_fly = burst(400, 1.8, 0.8)
NODES.g_hero_boreas_fire_expl = holder(pic("g_play_sparkle", { 255, 220, 245, 255 }, 1.4), pic("g_play_glow", { 200, 170, 220, 255 }, 1.0))
FX.g_hero_boreas_fire_expl = burst(500, 0.5, 1.6)
SOUNDS.g_hero_boreas_fire = { "sounds\\whoosh.wav", 0, false, 90 }

-- Poseidon: a water blob flies from the sea onto each stone and splashes.
NODES.g_hero_poseidon_fire_blob = holder(pic("g_play_glow", { 160, 80, 170, 255 }, 1.1), pic("g_hero_drop", { 240, 120, 200, 255 }, 0.9))
FX.g_hero_poseidon_fire_blob = flight(800)
NODES.g_hero_poseidon_fire_expl = self_ending(holder(pic("g_play_sparkle", { 255, 150, 220, 255 }, 1.5),
                                                     pic("g_play_glow", { 200, 90, 170, 255 }, 1.1)), "g_hero_fire_burst")
SOUNDS.g_hero_poseidon_fire_expl = { "sounds\\click.wav", 0, false, 90 }

-- Heracles and Athena: bolts come down from the upper left.
NODES.g_hero_heracles_fire_fly = holder(pic("g_play_glow", { 170, 255, 220, 120 }, 1.0), pic("g_hero_bolt", { 255, 255, 240, 170 }, 1.0))
for r = 0, 7 do FX["g_hero_heracles_fire_fly_" .. r] = flight(1000 + 60 * r) end
NODES.g_hero_heracles_fire_expl_mon1 = fire(1.3)
NODES.g_hero_heracles_fire_expl_mon2 = fire(1.0)
NODES.g_hero_heracles_fire_expl_lock = holder(pic("g_play_sparkle", { 255, 255, 240, 170 }, 1.3))
FX.g_hero_heracles_fire_expl = burst(550, 0.5, 1.7)
FX.g_hero_athena_fire_expl = burst(550, 0.5, 1.6)
SOUNDS.g_hero_heracles_fire = { "sounds\\whoosh.wav", 0, false, 70 }
SOUNDS.g_hero_athena_fire = { "sounds\\whoosh.wav", 0, false, 70 }

-- Zeus: the swapped chips cross in flight. The power runs this FX's clock
-- faster by its pace factor (fire_move_pause: 20 to 80 times), so the
-- speed here is slow on purpose.
FX.zeus_padenie = flight(8)
