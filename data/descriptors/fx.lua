-- fx descriptors: effects that animate a node. Times are milliseconds,
-- angles degrees, colour channels 0 to 255; each track is a list of
-- { key, low, high } triples.
FX = {}

-- Fades the node in over half a second, then holds it (never finishes).
FX.fade_in = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 500, 255, 255 } };
}

-- Fades the node out over half a second and finishes there.
FX.fade_out = {
    stopflags = 1;
    restarts = 0;
    lifetime = 500;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 500, 0, 0 } };
}

-- Rises in an arc through two offsets from the start, then runs on to the
-- end point and finishes on arrival; turns a little on the way.
FX.move_path = {
    stopflags = 2;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 400, 0 };
    motion = { type = 3; data = { start_path = { 40, -60, 100, -90 } } };
    velocity = { type = 1; param = 0; data = { 0, 400, 400 } };
    angle = { type = 1; param = 1; data = { 0, 0, 0, 50, -10, 10, 100, 0, 0 } };
}

-- Swells and shrinks twice a second for as long as it runs.
FX.pulse = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; period = 0.5; data = { 0, 1, 1, 250, 1.15, 1.15, 500, 1, 1 } };
}
