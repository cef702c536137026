-- Named hit shapes, one global table per group (by the owner's asset
-- prefix). A shape: nr rectangles {x, y, w, h} in rect, nc circles
-- {cx, cy, r} in circ, np polygons {n, x1, y1, ..., xn, yn} (at most 100
-- vertices) in polygon, all drawn at the reference point (sx, sy).

-- The demo shapes: one of each kind, and one made of all three.
demo = {
    box = { nr = 1, sx = 100, sy = 100, rect = { { 100, 100, 50, 20 } } },
    disc = { nc = 1, sx = 400, sy = 300, circ = { { 400, 300, 40 } } },
    triangle = { np = 1, sx = 700, sy = 500, polygon = { { 3, 700, 500, 780, 500, 700, 580 } } },
    mixed = {
        nr = 1, nc = 1, np = 1, sx = 600, sy = 120,
        rect = { { 560, 100, 80, 40 } },
        circ = { { 600, 160, 30 } },
        polygon = { { 4, 540, 100, 560, 80, 640, 80, 660, 100 } },
    },
}

-- The in-level interface: each task slot closed and open (it slides out a
-- little when opened), the timer tube and the score plate.
g_int = {
    timer = { nr = 1, sx = 912, sy = 110, rect = { { 912, 110, 96, 400 } } },
    score = { nr = 1, sx = 680, sy = 400, rect = { { 680, 400, 220, 110 } } },
}
for i = 1, 4 do
    local y = 72 + 78 * i
    g_int["task_slot_" .. i] = { nr = 1, sx = 10, sy = y, rect = { { 10, y, 300, 68 } } }
    g_int["task_full_" .. i] = { nr = 1, sx = 10, sy = y, rect = { { 10, y, 330, 68 } } }
end
