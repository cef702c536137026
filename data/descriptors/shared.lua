-- Descriptors every screen shares, defined once here. Loaded after the
-- NODES and FX tables exist; files loaded alone (tests) load it too.
-- A plain holder without a picture, shared by every screen.
NODES.empty = { node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }

-- Shared by every screen. "nofx" leaves a node as it is and finishes at
-- once, so nothing waits on it; "noalpha" holds a node invisible, where it
-- is, until its next effect.
FX.nofx = { stopflags = 1; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 } }
FX.noalpha = { stopflags = 0; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
               color_a = { type = 1; param = 0; data = { 0, 0, 0 } } }
