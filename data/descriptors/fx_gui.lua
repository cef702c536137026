-- Effects of the GUI looks. A button runs one effect on each of its four
-- holders (normal picture, normal text, cover picture, cover text) when the
-- mouse enters, and another when it leaves. Idle, a button shows its cover
-- effects stopped at their first moment, so each cover effect must start
-- from the idle look. None of them finishes: they hold their last value.

-- Keeps the part as it is.
FX.gui_stay = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
}

-- Fades in over 150 ms.
FX.gui_show = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 150, 255, 255 } };
}

-- Fades out over 150 ms.
FX.gui_hide = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 150, 0, 0 } };
}

-- The cover picture coming up: fades in and swells a little.
FX.gui_cover_in = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 150, 255, 255 } };
    hscale = { type = 1; param = 0; data = { 0, 1, 1, 150, 1.05, 1.05 } };
}

-- The cover picture going: fades out and shrinks back.
FX.gui_cover_out = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 150, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 1.05, 1.05, 150, 1, 1 } };
}
