-- The points of the city's disasters on the 1024 x 768 map, read by the
-- game script (m_common) and by the node descriptors, so that the fires
-- stand where the asteroids strike and the ghosts end their paths where
-- their effects take them. Each point is { x, y }.
city_disaster_points = {
    -- Where vast asteroids strike; the first eight are where the fires burn.
    vast = { { 190, 215 }, { 555, 325 }, { 850, 220 }, { 250, 325 }, { 640, 440 }, { 370, 515 },
             { 800, 508 }, { 470, 430 }, { 110, 320 }, { 690, 210 }, { 905, 325 }, { 225, 515 },
             { 935, 510 }, { 345, 205 }, { 745, 320 }, { 505, 500 } },
    -- Ghosts rise from the portal over the forum and drift out to the edges.
    ghost_start = { { 520, 300 }, { 530, 310 }, { 500, 305 }, { 540, 290 }, { 510, 320 },
                    { 525, 295 }, { 495, 315 }, { 545, 305 }, { 515, 285 }, { 505, 300 } },
    ghost_end = { { 60, 120 }, { 980, 110 }, { 120, 640 }, { 940, 650 }, { 300, 60 },
                  { 760, 60 }, { -40, 380 }, { 1070, 400 }, { 420, 720 }, { 640, 730 } },
    -- Burning fires cross the city from one edge to another.
    fire_start = { { -60, 180 }, { 1090, 140 }, { -60, 460 }, { 1090, 420 }, { 200, -60 },
                   { 820, -60 }, { -60, 300 }, { 1090, 560 }, { 420, -60 }, { 600, -60 } },
    fire_end = { { 1090, 380 }, { -60, 460 }, { 1090, 260 }, { -60, 220 }, { 760, 820 },
                 { 180, 820 }, { 1090, 620 }, { -60, 300 }, { 980, 820 }, { 60, 820 } },
}
