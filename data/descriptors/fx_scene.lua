-- Effects of the demo scene (in the format of fx.lua).

-- Turns the node once every four seconds, for ever.
FX.demo_turn = {
    stopflags = 0;
    restarts = 0;
    lifetime = 0;
    pos = { 0, 0, 0, 0 };
    angle = { type = 1; param = 0; period = 4; data = { 0, 0, 0, 4000, 360, 360 } };
}
