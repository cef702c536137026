-- Effect nodes: particle systems (type 3), distortion meshes (type 5) and
-- a lightning bolt (type 7), gathered in the demo scene "demo_effects"
-- (640 x 480).
--
-- Type 3: ps_file (a PS name), die_with_ps_stop, live_until_all_particles_die.
-- Type 5: image, rows and columns (grid points, at least 2 each), and
--   algorithm = { name = "wave" | "rect" | "twist" | "flag", amplitude,
--   frequency, velocity, darkness, twist, border, angle (radians),
--   fade_in_time, fade_out_start, fade_out_time (seconds) }.
-- Type 7: start_x, start_y, end_x, end_y (screen pixels; the node's own
--   place is not used), stay_time, segment_length, segment_width,
--   delta_angle and shape_amplitude (degrees), shape_freq, shape_phase,
--   alfa1 (fade speed), alfa2 (fade delay per segment), amplitude,
--   frequency, velocity, amplitude2, frequency2, velocity2, image.

TEXTURES.lightning = { file = "textures\\lightning.png" }
IMAGES.lightning = { tex = "lightning", hot_spot = { 0, 0 }, texture_bounded = true }

local white = { 255, 255, 255, 255 }

local function effect(ps, x, y, angle)
    return { type = 3, ps_file = ps, node_data = { x = x, y = y, angle = angle or 0, hscale = 1, vscale = 1, color = white } }
end

-- The demo picture (100 x 60) as a mesh, drawn a little larger.
local function mesh(x, rows, columns, algorithm)
    return { type = 5, image = "demo_picture", rows = rows, columns = columns, algorithm = algorithm,
             node_data = { x = x, y = 380, hscale = 1.2, vscale = 1.2, color = white } }
end

NODES.demo_effects = {
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
    children = {
        effect("demo_fountain", 80, 185),
        effect("demo_swirl", 240, 110),
        effect("demo_smoke", 400, 140),
        effect("demo_sparks", 560, 150),
        effect("demo_snow", 80, 280),
        effect("demo_frame", 240, 280),
        effect("demo_prism", 400, 285, 0.4),
        effect("demo_star", 560, 285),
        mesh(20, 7, 11, { name = "wave", amplitude = 6, frequency = 6, velocity = 60, darkness = 0.4, border = 1 }),
        mesh(180, 5, 5, { name = "rect", amplitude = 0.25, frequency = 3 }),
        mesh(340, 9, 9, { name = "twist", amplitude = 2, frequency = 1.5, twist = 0.01, fade_in_time = 1 }),
        mesh(500, 6, 10, { name = "flag", amplitude = 5, frequency = 5, velocity = 150, darkness = 0.3,
                           angle = 0.3 }),
        "demo_lightning",
    },
}

-- Crosses the scene between the two rows of effects, writhing, for six
-- seconds after it has built up, then fades out for good.
NODES.demo_lightning = {
    type = 7, image = "lightning", layer = 1,
    start_x = 20, start_y = 215, end_x = 620, end_y = 228, stay_time = 6,
    segment_length = 24, segment_width = 7, delta_angle = 25, shape_amplitude = 12, shape_freq = 6.28,
    shape_phase = 0.5, alfa1 = 3, alfa2 = 0.02,
    amplitude = 4, frequency = 12, velocity = 0.05, amplitude2 = 2, frequency2 = 25, velocity2 = 0.02,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}
