-- Effects of the application shell (in the format of fx.lua). Every
-- transition overlay's effect finishes, or its transition would never end.

-- Covers the picture: the overlay fades in, then the effect finishes.
FX.trans_cover = {
    stopflags = 1;
    restarts = 0;
    lifetime = 450;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 450, 255, 255 } };
}

-- Uncovers it again.
FX.trans_uncover = {
    stopflags = 1;
    restarts = 0;
    lifetime = 450;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 450, 0, 0 } };
}

-- The start-up screen comes out of black more slowly.
FX.trans_uncover_slow = {
    stopflags = 1;
    restarts = 0;
    lifetime = 900;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 900, 0, 0 } };
}

-- A hover hint or label comes up, and goes.
FX.hint_appear = {
    stopflags = 1;
    restarts = 0;
    lifetime = 200;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 200, 255, 255 } };
}

FX.hint_disappear = {
    stopflags = 1;
    restarts = 0;
    lifetime = 200;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 200, 0, 0 } };
}
