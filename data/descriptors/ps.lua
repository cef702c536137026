-- Particle effects. Each entry: move_particles (live particles follow the
-- node when it moves), rotation_type and scaling_type (0 the node's angle or
-- scales are not used; 1 on each particle's offset at birth; 2 on every
-- sprite when drawn; 3 on sprites and offsets when drawn; defaults 0 and 3),
-- and up to 20 emitters and 20 affectors.
--
-- Emitter: type (point, line, rect, rect_border, ellipse, ellipse_border,
-- triangle, poly, poly_border), position {x, y} (required), width and
-- height (half-extents, semi-axes), duration (s, -1 endless), start_time,
-- idle_time, repeat_count (-1 endless), emission_rate (per s),
-- time_to_live_min/max (s), velocity_min/max (px/s), direction and spread
-- (radians), sprite (IMAGES name), blend_mode; p1, p2, p3 {x, y} for line
-- and triangle; vertices { {x, y}, ... } for the polygons. A missing number
-- reads 0: give duration and emission_rate.
--
-- Affector: type (linear_force, radial_force, tangential_force, rotation,
-- scale, color), position {x, y} (required), start_time and end_time (the
-- window, as fractions of each particle's life), then force {x, y} (linear),
-- force and radius_index (radial, tangential), start_direction_min/max and
-- end_direction[_max] (radians), start_scale_min/max and end_scale[_max],
-- start_color_min/max and end_color[_max] ({a, r, g, b}, 0 to 255).

-- The particle sprites, drawn by make_assets.
TEXTURES.ps_glow = { file = "textures\\ps_glow.png" }
TEXTURES.ps_spark = { file = "textures\\ps_spark.png" }
TEXTURES.ps_ring = { file = "textures\\ps_ring.png" }
TEXTURES.ps_puff = { file = "textures\\ps_puff.png" }
TEXTURES.ps_flake = { file = "textures\\ps_flake.png" }

local function sprite(tex)
    return { tex = tex, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true }
end
IMAGES.ps_glow = sprite("ps_glow")
IMAGES.ps_spark = sprite("ps_spark")
IMAGES.ps_ring = sprite("ps_ring")
IMAGES.ps_puff = sprite("ps_puff")
IMAGES.ps_flake = sprite("ps_flake")

-- Blend modes: 0 adds the light of a particle (glows), 2 lays it over.
local ADD, OVER = 0, 2
local UP = -1.5708

local function color(a, r, g, b) return { a, r, g, b } end

PS = {
    -- A jet of warm sparks thrown up and pulled down again, cooling as it falls.
    demo_fountain = {
        emitters = {
            { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 70,
              time_to_live_min = 1.0, time_to_live_max = 1.4, velocity_min = 200, velocity_max = 260,
              direction = UP, spread = 0.35, sprite = "ps_glow", blend_mode = ADD },
        },
        affectors = {
            { type = "linear_force", position = { 0, 0 }, force = { 0, 260 } },
            { type = "color", position = { 0, 0 },
              start_color_min = color(255, 255, 240, 160), start_color_max = color(255, 255, 255, 220),
              end_color = color(0, 255, 60, 0), end_color_max = color(0, 255, 120, 20) },
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.4, start_scale_max = 0.6,
              end_scale = 0.15, end_scale_max = 0.3 },
        },
    },

    -- Motes born on an ellipse, pushed round its centre and pulled inwards.
    demo_swirl = {
        emitters = {
            { type = "ellipse_border", position = { 0, 0 }, width = 60, height = 34, duration = -1,
              emission_rate = 45, time_to_live_min = 1.5, time_to_live_max = 2.0,
              velocity_min = 0, velocity_max = 10, spread = 6.28, sprite = "ps_ring", blend_mode = ADD },
        },
        affectors = {
            { type = "tangential_force", position = { 0, 0 }, force = 70, radius_index = 0 },
            { type = "radial_force", position = { 0, 0 }, force = -70, radius_index = 0, start_time = 0.2 },
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.5, start_scale_max = 0.6,
              end_scale = 0.2 },
            { type = "color", position = { 0, 0 },
              start_color_min = color(255, 80, 180, 255), start_color_max = color(255, 140, 230, 255),
              end_color = color(0, 40, 60, 255) },
        },
    },

    -- Smoke rising from an oval, turning slowly and spreading as it thins.
    demo_smoke = {
        emitters = {
            { type = "ellipse", position = { 0, 10 }, width = 30, height = 10, duration = -1,
              emission_rate = 14, time_to_live_min = 2.0, time_to_live_max = 2.6,
              velocity_min = 20, velocity_max = 35, direction = UP, spread = 0.6,
              sprite = "ps_puff", blend_mode = OVER },
        },
        affectors = {
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.3, start_scale_max = 0.4,
              end_scale = 1.2, end_scale_max = 1.5 },
            { type = "rotation", position = { 0, 0 }, start_direction_min = 0, start_direction_max = 6.28,
              end_direction = -1, end_direction_max = 1 },
            { type = "color", position = { 0, 0 },
              start_color_min = color(200, 230, 230, 240), start_color_max = color(220, 255, 255, 255),
              end_color = color(0, 120, 120, 140) },
        },
    },

    -- Sparks flying off a bar, in bursts: half a second on, half off.
    demo_sparks = {
        emitters = {
            { type = "line", position = { 0, 0 }, p1 = { -50, 0 }, p2 = { 50, 0 },
              duration = 0.5, idle_time = 0.5, repeat_count = -1, emission_rate = 80,
              time_to_live_min = 0.6, time_to_live_max = 1.0, velocity_min = 60, velocity_max = 140,
              direction = UP, spread = 1.2, sprite = "ps_spark", blend_mode = ADD },
        },
        affectors = {
            { type = "rotation", position = { 0, 0 }, start_direction_min = 0, start_direction_max = 1.5,
              end_direction = 6, end_direction_max = 9 },
            { type = "linear_force", position = { 0, 0 }, force = { 0, 220 }, start_time = 0.2 },
        },
    },

    -- Flakes drifting down through a box, tumbling.
    demo_snow = {
        emitters = {
            { type = "rect", position = { 0, 0 }, width = 60, height = 40, duration = -1,
              emission_rate = 30, time_to_live_min = 1.5, time_to_live_max = 2.5,
              velocity_min = 15, velocity_max = 30, direction = 1.5708, spread = 0.8,
              sprite = "ps_flake", blend_mode = ADD },
        },
        affectors = {
            { type = "linear_force", position = { 0, 0 }, force = { 12, 0 } },
            { type = "rotation", position = { 0, 0 }, start_direction_min = 0, start_direction_max = 3,
              end_direction = 3, end_direction_max = 8 },
            { type = "color", position = { 0, 0 }, start_time = 0.7,
              start_color_min = color(255, 255, 255, 255), start_color_max = color(255, 255, 255, 255),
              end_color = color(0, 255, 255, 255) },
        },
    },

    -- Embers on the outline of a frame, starting one second late.
    demo_frame = {
        emitters = {
            { type = "rect_border", position = { 0, 0 }, width = 60, height = 40, duration = -1,
              start_time = 1, emission_rate = 60, time_to_live_min = 0.8, time_to_live_max = 1.2,
              velocity_min = 0, velocity_max = 8, spread = 6.28, sprite = "default_image", blend_mode = ADD },
        },
        affectors = {
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.4, start_scale_max = 0.6,
              end_scale = 0.1 },
            { type = "color", position = { 0, 0 },
              start_color_min = color(255, 255, 120, 40), start_color_max = color(255, 255, 200, 80),
              end_color = color(0, 160, 20, 0) },
        },
    },

    -- Light filling a triangle, turned with its node (rotation type 3).
    demo_prism = {
        rotation_type = 3,
        emitters = {
            { type = "triangle", position = { 0, 0 }, p1 = { 0, -45 }, p2 = { 45, 35 }, p3 = { -45, 35 },
              duration = -1, emission_rate = 120, time_to_live_min = 0.8, time_to_live_max = 1.2,
              velocity_min = 0, velocity_max = 5, spread = 6.28, sprite = "ps_glow", blend_mode = ADD },
        },
        affectors = {
            { type = "color", position = { 0, 0 },
              start_color_min = color(255, 120, 255, 120), start_color_max = color(255, 200, 255, 255),
              end_color = color(0, 255, 120, 255), end_color_max = color(0, 120, 255, 255) },
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.5, start_scale_max = 0.7,
              end_scale = 0.1 },
        },
    },

    -- A star: points inside it, and sparks running along its outline.
    demo_star = {
        emitters = {
            { type = "poly", position = { 0, 0 },
              vertices = { { 0, -48 }, { 12, -15 }, { 46, -15 }, { 18, 6 }, { 29, 40 },
                           { 0, 19 }, { -29, 40 }, { -18, 6 }, { -46, -15 }, { -12, -15 } },
              duration = -1, emission_rate = 40, time_to_live_min = 0.7, time_to_live_max = 1.0,
              velocity_min = 0, velocity_max = 4, spread = 6.28, sprite = "ps_flake", blend_mode = ADD },
            { type = "poly_border", position = { 0, 0 },
              vertices = { { 0, -48 }, { 12, -15 }, { 46, -15 }, { 18, 6 }, { 29, 40 },
                           { 0, 19 }, { -29, 40 }, { -18, 6 }, { -46, -15 }, { -12, -15 } },
              duration = -1, emission_rate = 60, time_to_live_min = 0.5, time_to_live_max = 0.8,
              velocity_min = 0, velocity_max = 6, spread = 6.28, sprite = "ps_spark", blend_mode = ADD },
        },
        affectors = {
            { type = "color", position = { 0, 0 },
              start_color_min = color(255, 255, 230, 90), start_color_max = color(255, 255, 255, 160),
              end_color = color(0, 255, 160, 40) },
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.5, start_scale_max = 0.7,
              end_scale = 0.2 },
        },
    },
}
