-- The living city: the nodes, effects and sounds of the buildings' scenes
-- (each scene's nodes stand by their building on the shared layout), the
-- looks' small lights that those scenes switch, the fireworks, and the
-- guide with his shadow, home signs, speech balloons, name and words.
-- Every effect here ends by itself.

local layout = city_layout or dofile("config_shared/city_layout.lua")
local where = {}
for _, b in ipairs(layout) do where[string.sub(b[1], 7)] = { b[2], b[3] } end

local function picture(name, hx, hy, blend)
    TEXTURES["m_" .. name] = { file = "textures\\city\\" .. name .. ".png", group = "300" }
    IMAGES["m_" .. name] = { tex = "m_" .. name, hot_spot = { hx or 0.5, hy or 0.5 }, hot_stop_relative = true,
                             texture_bounded = true, blend_mode = blend or 2 }
end
for _, n in ipairs({ "fx_puff", "fx_rain", "fx_cloud", "fx_bolt", "fx_fish", "fx_creature", "fx_winged",
                     "fx_rainbow", "fx_wreath", "fx_burst" }) do picture(n) end
for _, n in ipairs({ "fx_boat", "fx_flag_red", "fx_flag_blue", "fx_ribbon", "fx_flame" }) do picture(n, 0.5, 1) end
picture("fx_glow", 0.5, 0.5, 3)
picture("fx_ray", 0.5, 1, 3)
picture("fx_rocket", 0.5, 0.1)

local function nd(x, y, s, a)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = { a or 255, 255, 255, 255 } }
end
local function track(keys) return { type = 1; param = 0; data = keys } end

-- An effect of `life` ms: it fades in, holds, and fades out at its end,
-- at scale `s`, tinted (r, g, b), optionally gliding to its end point.
local function glide_fx(life, s, rgb, alpha, speed)
    local fade = math.min(600, math.floor(life / 4))
    local a = alpha or 255
    local fx = {
        stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
        color_a = track({ 0, 0, 0, fade, a, a, life - fade, a, a, life, 0, 0 });
        hscale = track({ 0, s, s, life, s, s });
        color_r = track({ 0, rgb[1], rgb[1] }); color_g = track({ 0, rgb[2], rgb[2] });
        color_b = track({ 0, rgb[3], rgb[3] });
    }
    if speed then
        fx.motion = { type = 1 }
        fx.velocity = track({ 0, speed, speed })
    end
    return fx
end

local white = { 255, 255, 255 }
-- A scene node beside its building: offset (dx, dy) from the building's
-- foot, its picture, its life, and optionally a glide of (mx, my).
local function scene(name, short, image, dx, dy, o)
    o = o or {}
    local p = where[short]
    local x, y = p[1] + dx, p[2] + dy
    local life = o.life or 3000
    local speed
    local node = { type = 1, image = "m_" .. image, node_data = nd(x, y, o.s), fx = "m_cl_" .. name,
                   die_with_fx_stop = true }
    if o.mx then
        local dist = math.sqrt(o.mx * o.mx + o.my * o.my)
        speed = dist * 1000 / (o.glide or life)
        node.fx_end_coords = { x + o.mx, y + o.my }
    end
    FX["m_cl_" .. name] = glide_fx(life, o.s or 1, o.rgb or white, o.a, speed)
    NODES[name] = node
end

-- The shipyard.
scene("m_b_yard_u_boat_dis", "yard", "fx_boat", 30, 0, { life = 6000, mx = 120, my = 60 })
scene("m_b_yard_u_boat_app", "yard", "fx_boat", 150, 60, { life = 1700, mx = -120, my = -60, glide = 1500 })
scene("m_b_yard_u_cue_seefish_fishes", "yard", "fx_fish", 40, 40, { life = 22000, mx = 60, my = -10 })
scene("m_fx_yard_u_repair", "yard", "fx_glow", 0, -30, { life = 23500, s = 1.6, rgb = { 255, 220, 140 }, a = 200 })
scene("m_fx_yard_u_octopus", "yard", "fx_creature", 70, 30, { life = 10000, mx = 0, my = -30 })
for v = 1, 3 do scene("m_b_yard_v" .. v .. "_boat1", "yard", "fx_boat", 36, 2, { life = 4000 }) end
FX.m_b_yard_cbe_fall = { stopflags = 1; restarts = 0; lifetime = 2700; pos = { -1000, -1000, -1000, -1000 };
                         angle = track({ 0, 0, 0, 2700, 40, 40 }) }
scene("m_fx_yard_b_shine_rays", "yard", "fx_ray", 0, -20, { life = 25000, s = 1.2 })
scene("m_fx_yard_b_shine_shine", "yard", "fx_glow", 0, -40, { life = 21000, s = 2, rgb = { 255, 240, 180 } })
scene("m_fx_yard_b_shine_fishes", "yard", "fx_fish", 50, 40, { life = 20000, mx = 70, my = -6 })
-- The river's ripples, placed where the mouse is.
for k = 1, 3 do
    scene("m_b_river_u_cue_river_" .. k, "river", "fx_glow", 0, 0,
          { life = 2100, s = 0.6 + 0.2 * k, rgb = { 200, 230, 255 }, a = 220 })
end
-- The forum: dust of falling and rising pillars, and its rockets.
for n = 1, 4 do
    scene("m_fx_forum_pillar" .. n .. "_destroy", "forum", "fx_puff", -48 + n * 20, -20, { life = 1800, s = 1.2 })
    scene("m_fx_forum_pillar" .. n .. "_restore", "forum", "fx_glow", -48 + n * 20, -30,
          { life = 2500, s = 1, rgb = { 255, 236, 170 } })
end
local rocket_colours = { { 255, 120, 90 }, { 120, 200, 255 }, { 255, 230, 90 }, { 170, 255, 140 } }
for n = 1, 4 do
    scene("m_fx_forum_firework_" .. n, "forum", "fx_rocket", -45 + n * 18, -60,
          { life = 1200, mx = (n - 2.5) * 30, my = -150, rgb = rocket_colours[n] })
    scene("m_fx_forum_fireexpl_" .. n, "forum", "fx_burst", 0, 0, { life = 1500, s = 1.3, rgb = rocket_colours[n] })
end
for n = 1, 3 do
    scene("m_fx_wind_firework_" .. n, "wind", "fx_rocket", -20 + n * 10, -80,
          { life = 1300, mx = (n - 2) * 50, my = -160, rgb = rocket_colours[n + 1] })
end
-- The lighthouse, the academy, the garden and the port.
scene("m_fx_lighthouse_u_light", "lighthouse", "fx_ray", 0, -100, { life = 7900, s = 1.4, rgb = { 255, 240, 170 } })
for v = 1, 3 do
    scene("m_fx_academy_b_v" .. v .. "_flag", "academy", v == 2 and "fx_flag_blue" or "fx_flag_red", 40, -96,
          { life = 12000 })
    scene("m_fx_garden_v" .. v .. "_flowers", "garden", "fx_glow", 0, -10,
          { life = 33000, s = 1.8, rgb = ({ { 255, 150, 200 }, { 255, 230, 120 }, { 190, 150, 255 } })[v] })
    scene("m_fx_szeus_b_light" .. v, "szeus", "fx_bolt", -20 + v * 10, -100, { life = 1500 + 400 * v })
    scene("m_fx_sathene_b_light" .. v, "sathene", "fx_ray", 0, -10, { life = 32000, s = 1.3 })
end
scene("m_fx_garden_u_rain", "garden", "fx_rain", 0, -60, { life = 14000, mx = 0, my = 20 })
scene("m_fx_port_u_octopus1", "port", "fx_creature", -60, 10, { life = 13000, mx = 0, my = -40 })
scene("m_fx_port_u_octopus2", "port", "fx_creature", 60, 10, { life = 13000, mx = 0, my = -40 })
scene("m_fx_port_b_titanicus", "port", "fx_boat", -200, 30, { life = 62000, s = 1.5, mx = 700, my = 0 })
scene("m_fx_pottery_u_smoke", "pottery", "fx_puff", 0, -60, { life = 8000, mx = 10, my = -60 })
scene("m_fx_szeus_u_destroy", "szeus", "fx_puff", 0, -30, { life = 2500, s = 2 })
scene("m_fx_szeus_u_restore", "szeus", "fx_glow", 0, -40, { life = 13000, s = 2.2, rgb = { 255, 236, 170 } })
scene("m_fx_sathene_u_light", "sathene", "fx_ray", 0, -10, { life = 17000, s = 1.2 })
scene("m_fx_wall_u_debris", "wall", "fx_puff", 0, -20, { life = 1600, s = 0.8 })
scene("m_fx_wall_1_guard", "wall", "fx_flame", 30, -40, { life = 15000 })
scene("m_fx_wind_u_fantom", "wind", "fx_winged", 0, -130, { life = 17000, a = 170, mx = 40, my = -20 })
scene("m_fx_paladium_u_fantom", "paladium", "fx_winged", 0, -120, { life = 17000, a = 170, mx = -40, my = -20 })
for n = 1, 4 do
    scene("m_fx_paladium_b_v3_flag" .. n, "paladium", n % 2 == 0 and "fx_flag_blue" or "fx_flag_red",
          -60 + n * 24, -90, { life = 20000 })
    scene("m_fx_paladium_b_v3_ribbons" .. n, "paladium", "fx_ribbon", -60 + n * 24, -60, { life = 20000 })
end
scene("m_fx_stadium_u_fantom", "stadium", "fx_winged", 0, -120, { life = 30000, a = 170, mx = 60, my = 0 })
scene("m_fx_stadium_b_celeb1", "stadium", "fx_glow", 0, -50, { life = 25000, s = 2.5, rgb = { 255, 230, 150 } })
for n = 1, 6 do
    scene("m_fx_stadium_b_ribbons" .. n, "stadium", "fx_ribbon", -70 + n * 20, -70, { life = 25000 })
    scene("m_fx_stadium_b_torch" .. n, "stadium", "fx_flame", -70 + n * 20, -2, { life = 25000 })
end
scene("m_fx_theatre_u_rays", "theatre", "fx_ray", 0, -10, { life = 17000, s = 1.3 })
scene("m_fx_theatre_u_fantom", "theatre", "fx_winged", 0, -120, { life = 17000, a = 170, mx = 0, my = -30 })
for n = 1, 5 do scene("m_fx_theatre_b_torch" .. n, "theatre", "fx_flame", -70 + n * 24, -2, { life = 23000 }) end
for n = 1, 2 do scene("m_fx_theatre_b_ribbons" .. n, "theatre", "fx_ribbon", -40 + n * 26, -70, { life = 23000 }) end
scene("m_fx_philosofy_u_build", "philosofy", "fx_glow", 0, -40, { life = 29000, s = 2.4, rgb = { 255, 236, 170 } })
scene("m_fx_philosofy_b_venok", "philosofy", "fx_wreath", 0, -110, { life = 21000 })
scene("m_fx_hospital_u_grifon_app", "hospital", "fx_winged", -60, -140, { life = 2500, mx = 60, my = 60 })
scene("m_fx_hospital_u_grifon_dis", "hospital", "fx_winged", 0, -80, { life = 2500, mx = 80, my = -80 })
scene("m_fx_hospital_b_light", "hospital", "fx_ray", 0, -20, { life = 30000, s = 1.3 })
scene("m_fx_mill_cyclop", "mill", "fx_creature", 50, -10, { life = 13000, s = 1.2, mx = 20, my = 0 })
scene("m_fx_bridge_build", "bridge", "fx_glow", 0, -40, { life = 35000, s = 2.4, rgb = { 255, 236, 170 } })
scene("b_fx_bridge_b_rainbow", "bridge", "fx_rainbow", 0, -80, { life = 19000, a = 200 })
scene("m_fx_ztemple_garpia1", "ztemple", "fx_winged", -80, -160, { life = 12700, mx = 80, my = 60, glide = 3000 })
scene("m_fx_ztemple_garpia2", "ztemple", "fx_winged", 0, -100, { life = 12700, mx = 120, my = -100, glide = 3000 })
scene("m_fx_ztemple_b_rain", "ztemple", "fx_rain", 0, -70, { life = 10000, mx = 0, my = 20 })
scene("m_fx_ztemple_b_clouds", "ztemple", "fx_cloud", 0, -130, { life = 10000 })
scene("m_fx_ztemple_b_lightning", "ztemple", "fx_bolt", 10, -60, { life = 10000 })
scene("m_fx_parfenon_u_rays", "parfenon", "fx_ray", 0, -10, { life = 20000, s = 1.3 })
scene("m_fx_parfenon_u_fantom", "parfenon", "fx_winged", 0, -130, { life = 20000, a = 170, mx = 0, my = -20 })
scene("m_fx_parfenon_b_light_a1", "parfenon", "fx_glow", -30, -50, { life = 15000, s = 1.6, rgb = { 255, 236, 170 } })
scene("m_fx_parfenon_b_light_a2", "parfenon", "fx_glow", 30, -50, { life = 15000, s = 1.6, rgb = { 255, 236, 170 } })

-- The looks' small lights that the scenes switch: warm glows that fade in
-- (…_app, …_on), fade out (…_dis, …_off) or flare once (the rest).
local function look_fx(from, to, flare)
    local keys = flare and { 0, from, from, 300, 255, 255, 900, to, to } or { 0, from, from, 500, to, to }
    return { stopflags = 1; restarts = 0; lifetime = flare and 900 or 500; pos = { -1000, -1000, -1000, -1000 };
             color_a = track(keys); hscale = track({ 0, 0.3, 0.3 });
             color_r = track({ 0, 255, 255 }); color_g = track({ 0, 222, 222 }); color_b = track({ 0, 140, 140 }) }
end
local look_names = { "m_b_house_light_on", "m_b_house_light_off", "m_bvisual_app", "m_bvisual_dis",
    "m_fx_forum_pillar_destroy_dis", "m_fx_forum_pillar_destroy_app", "m_fx_academy_u_flag_dis",
    "m_fx_academy_u_flag_app", "m_fx_garden_u_rain_tree", "m_fx_port_b_ship_1", "m_fx_port_b_ship_2",
    "m_fx_pottery_b_smoke_dis", "m_fx_pottery_b_smoke_app", "m_fx_szeus_u_destroy_app2", "m_fx_szeus_u_destroy_app",
    "m_fx_szeus_u_destroy_dis2", "m_fx_szeus_u_destroy_dis", "m_fx_well_foun_dis", "m_fx_well_foun_app",
    "m_fx_hospital_u_flag_dis", "m_fx_hospital_u_flag_app", "m_fx_hospital_u_grifon_app",
    "m_fx_hospital_u_grifon_dis", "m_fx_mill_fan_app2", "m_fx_mill_fan_dis2", "m_fx_mill_fan_app", "m_fx_mill_fan_dis",
    "m_fx_ztemple_garpia_app", "m_fx_ztemple_garpia_dis" }
for n = 1, 3 do
    look_names[#look_names + 1] = "m_fx_lighthouse_fire_" .. n
    look_names[#look_names + 1] = "m_fx_lighthouse_ray_" .. n
end
for n = 1, 4 do
    look_names[#look_names + 1] = "m_fx_forum_pillar" .. n .. "_restore_app"
    look_names[#look_names + 1] = "m_fx_forum_pillar" .. n .. "_restore_dis"
end
for _, name in ipairs(look_names) do
    local tail = name:match("_(%a+%d?)$")
    if tail == "app" or tail == "app2" or tail == "on" then
        FX[name] = look_fx(40, 255)
    elseif tail == "dis" or tail == "dis2" or tail == "off" then
        FX[name] = look_fx(255, 40)
    else
        FX[name] = look_fx(120, 120, true)
    end
end
-- The lights themselves, spread over and around their building; a look
-- lists as many as its scenes need (m_builds.lua).
for _, b in ipairs(layout) do
    local short = string.sub(b[1], 7)
    for k = 1, 20 do
        local col, row = (k - 1) % 5, math.floor((k - 1) / 5)
        NODES["m_b_" .. short .. "_spot" .. k] = {
            type = 1, image = "m_fx_glow",
            node_data = { x = b[2] - 36 + col * 18, y = b[3] - 18 - row * 16, hscale = 0.3, vscale = 0.3,
                          color = { 90, 255, 222, 140 } },
        }
    end
end

-- Their sounds, from the demo's own samples.
local sound_files = {
    boom = "whoosh", shine = "sparkle", bell = "bell", chime = "chime", water = "bg_water", birds = "bg_birds",
    wind = "bg_wind", tick = "tick", press = "press",
}
local function sfx(name, kind, volume) SOUNDS[name] = { "sounds\\" .. sound_files[kind] .. ".wav", 0, false, volume or 60 } end
for _, s in ipairs({ "m_fx_yard_u_restore", "m_fx_garden_b_shine", "m_fx_sathene_u_shine", "m_fx_szeus_u_restore",
                     "m_fx_philosofy_restore", "m_fx_philosofy_b_shine", "m_fx_hospital_b_shine", "m_fx_yard_b_shine",
                     "m_fx_bridge_b_restore", "m_fx_parfenon_b_shine", "m_fx_forum_u_pillar_restore" }) do
    sfx(s, "shine")
end
for _, s in ipairs({ "m_fx_yard_u_crash", "m_fx_szeus_u_destroy", "m_fx_szeus_b_thunder", "m_fx_wall_u",
                     "m_fx_philosofy_crash", "m_fx_hospital_b_crash", "m_fx_forum_u_pillar", "m_fx_ztemple_b_rain" }) do
    sfx(s, "boom", 70)
end
for _, s in ipairs({ "m_fx_yard_u_octopus", "m_fx_port_u_octopus", "m_fx_mill_u_cyclop", "m_fx_hospital_b_hydra1",
                     "m_fx_hospital_b_hydra2", "m_fx_hospital_b_hydra3", "m_fx_garden_u_rain" }) do
    sfx(s, "water", 55)
end
for _, s in ipairs({ "m_fx_wind_u_mirage", "m_fx_paladium_u_mirage", "m_fx_stadium_u_mirage", "m_fx_theatre_u_mirage",
                     "m_fx_parfenon_u_mirage", "m_fx_ztemple_u_garpia" }) do
    sfx(s, "wind", 50)
end
for _, s in ipairs({ "m_fx_academy_b_war", "m_fx_wall_b_war", "m_fx_paladium_b_cel", "m_fx_stadium_b_slap",
                     "m_fx_theatre_b_cel" }) do
    sfx(s, "bell", 55)
end
sfx("m_fx_garden_b_birds", "birds", 50)
sfx("m_fx_sheep_u_me", "tick", 60)
sfx("m_man_sheep_1", "tick", 45)
sfx("m_man_horse_1", "press", 60)
for n = 1, 5 do
    sfx("m_celeb_fw_trail_" .. n, "boom", 30 + n * 4)
    sfx("m_celeb_fw_fire_" .. n, "chime", 45 + n * 4)
end
-- The city's voices: three that stay quiet for a new player, and chimes.
for n = 1, 3 do sfx("m_ambient_voices_" .. n, "birds", 35) end
sfx("m_ambient_bells", "bell", 30)
sfx("m_ambient_chimes", "chime", 25)

-- The guide: eight frames a row facing right, the second row facing left.
TEXTURES.m_guide = { file = "textures\\city\\guide.png", group = "300" }
local guide_sets = { walk = { 0, 4, "m_guide_walk" }, stand = { 4, 2, "m_guide_stand" }, talk = { 6, 2, "m_guide_talk" } }
for set, g in pairs(guide_sets) do
    for side, row in pairs({ r = 0, l = 64 }) do
        IMAGES["m_guide_" .. set .. "_" .. side] = { tex = "m_guide", hot_spot = { 24, 62 }, x = g[1] * 48, y = row,
                                                     w = 48, h = 64, frames = g[2], blend_mode = 2 }
        NODES["m_man_edip_" .. set .. "_" .. side] = { type = 2, image = "m_guide_" .. set .. "_" .. side,
                                                       counter = "m_guide_" .. set, node_data = nd(0, 0) }
    end
end
COUNTER.m_guide_walk = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 150 }
COUNTER.m_guide_stand = { 1, 0, 0, 1, 0, -10000, 0, 1, true, 500, 900 }
COUNTER.m_guide_talk = { 0, 0, 0, 1, 0, -10000, 0, 1, true, 160, 260 }
IMAGES.m_guide_empty = { tex = "m_guide", hot_spot = { 24, 62 }, x = 192, y = 0, w = 48, h = 64, frames = 1,
                         blend_mode = 2 }
NODES.empty_anim = { type = 2, image = "m_guide_empty", counter = "m_guide_stand", node_data = nd(0, 0) }
picture("guide_shadow", 0.5, 0.5)
picture("guide_zzz", 0.2, 1)
picture("guide_rest", 0.5, 1)
picture("guide_face", 0.5, 0.5)
NODES.m_edip_shadow = { type = 1, image = "m_guide_shadow", node_data = nd(0, 0) }
NODES.m_edip_home_zzz = { type = 1, image = "m_guide_zzz", node_data = nd(where.edip[1] + 12, where.edip[2] - 62),
                          fx = "m_edip_home_float" }
NODES.m_edip_home_rest = { type = 1, image = "m_guide_rest", node_data = nd(where.edip[1] + 20, where.edip[2] - 4) }
FX.m_edip_home_float = { stopflags = 1; restarts = 0; lifetime = 60000; pos = { -1000, -1000, -1000, -1000 };
                         color_a = track({ 0, 0, 0, 600, 255, 255 });
                         vscale = { type = 1; param = 0; period = 2; data = { 0, 1, 1, 1000, 0.9, 0.9, 2000, 1, 1 } } }
FX.m_edip_home_zzz_dis = { stopflags = 1; restarts = 0; lifetime = 500; pos = { -1000, -1000, -1000, -1000 };
                           color_a = track({ 0, 255, 255, 500, 0, 0 }) }
-- The guide's walks: straight lines at an easy pace, and his ramble.
FX.m_edip_walk = { stopflags = 2; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
                   motion = { type = 1 }; velocity = track({ 0, 55, 55 }) }
FX.m_edip_stroll = { stopflags = 1; restarts = 0; lifetime = 1200; pos = { -1000, -1000, -1000, -1000 };
                     motion = { type = 1 }; velocity = track({ 0, 30, 30 }) }
FX.m_edip_walk_home = { stopflags = 2; restarts = 0; lifetime = 0; pos = { 620, 560, where.edip[1], where.edip[2] + 8 };
                        motion = { type = 1 }; velocity = track({ 0, 55, 55 }) }

-- A spark of joy over his head when a building rises.
NODES.m_edip_cheer = { type = 1, image = "m_fx_glow", node_data = nd(0, -70, 0.8), fx = "m_edip_cheer" }
FX.m_edip_cheer = glide_fx(2500, 0.8, { 255, 230, 120 })

-- His balloon: a root that follows him, two holders cross-fading, backs in
-- four sizes and four corners, his face, title and text.
NODES.m_edip_dtext_main = { node_data = nd(0, 0) }
local back_hot = { ul = { 0, 0 }, ur = { 1, 0 }, dr = { 1, 1 }, dl = { 0, 1 } }
for s = 1, 4 do
    for corner, hot in pairs(back_hot) do
        local name = "balloon_s" .. s .. "_" .. corner
        TEXTURES["m_" .. name] = { file = "textures\\city\\" .. name .. ".png", group = "300" }
        IMAGES["m_" .. name] = { tex = "m_" .. name, hot_spot = hot, hot_stop_relative = true, texture_bounded = true,
                                 blend_mode = 2 }
        NODES["m_edip_balloon_s" .. s .. "_" .. corner] = { type = 1, image = "m_" .. name, node_data = nd(0, 0) }
    end
end
NODES.m_man_face_edip_good_big = { type = 1, image = "m_guide_face", node_data = nd(0, 0) }
NODES.nt_empty = { type = 4, font = "font_small", text = "", node_data = nd(0, 0) }
local function balloon_text(width)
    return { type = 4, font = "font_small", h_al = 0, v_al = 0, max_width = width, text = "",
             node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 70, 46, 24 } } }
end
NODES.nt_edip_dtext_s1 = balloon_text(170)
NODES.nt_edip_dtext_s2 = balloon_text(220)
NODES.nt_edip_dtext_title = { type = 4, font = "font_small", h_al = 0, v_al = 0, text = "",
                              node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 150, 96, 20 } } }
local function balloon_fx(from, to, life)
    return { stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
             color_a = track({ 0, from, from, life, to, to }) }
end
FX.m_man_dtext_app = balloon_fx(0, 255, 250)
FX.m_man_dtext_app_fast = balloon_fx(0, 255, 80)
FX.m_man_dtext_dis = balloon_fx(255, 0, 250)
SOUNDS.m_edip_monolog = { "sounds\\tick.wav", 0, false, 40 }
SOUNDS.m_edip_click = { "sounds\\press.wav", 0, false, 50 }

-- His name and his words.
texts = texts or {}
texts.man_names = { "Old Menon" }
texts.man_edip = {
    edip_temp = {
        { "What a fine morning for the city!", "Every stone we raise brings the people home." },
        { "The harbour wind smells of salt and bread today." },
        { "Gold from the trials builds our houses, one by one.", "Shall we see what the shop has for us?" },
    },
    edip_idle = { { "Hm... the city is quiet.", "A good time for another trial, perhaps?" } },
    edip_click = { { "Yes? I am listening." }, { "Mind the pillars, they are older than I am!" } },
    edip_menu = { { "Welcome to Aurenfield!" } },
    edip_monolog = { { "I remember when the forum was full of voices." } },
    edip_restore = { { "Look, it rises again!", "The builders are proud of it." } },
    edip_parfenon_u = { { "Do you see those lights in the ruins?", "The old temple remembers its glory." } },
    edip_parfenon_b = { { "The temple on the hill shines like the sun itself!" } },
}
