-- Frame clocks, read by position:
-- { mode (0 loop, 1 back and forth, other: runs off its end), direction
--   (0 forward, 1 backward), first, last, start, stop frame (-10000: none),
--   stop count, step, random, default duration (the minimum when random),
--   [default maximum, when random], then per-frame groups (frame, ms) or
--   (frame, min, max), optionally a frame of 1000 or more followed by the
--   percentage the durations take while running backward }
-- plus subcycles = { { frame1 =, frame2 =, repeat_min =, repeat_max = }, ... }.
-- Times are milliseconds.
COUNTER = {
    -- All eight frames of the demo strip in a loop, 120 ms each.
    demo_loop = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 120 },

    -- Back and forth over the first four frames, 90 to 150 ms a frame, and
    -- twice as fast on the way back.
    demo_swing = { 1, 0, 0, 3, 0, -10000, 0, 1, true, 90, 150, 1000, 50 },

    -- The bomb's fuse: four frames, the last one held longer, and the
    -- middle two flickering two or three times before it.
    demo_fuse = { 0, 0, 4, 7, 4, -10000, 0, 1, false, 100, 7, 250,
                  subcycles = { { frame1 = 5, frame2 = 6, repeat_min = 2, repeat_max = 3 } } },
}
