-- Textures: image files relative to the program's folder, loaded with their
-- group. Entries without a group belong to "default_group".
TEXTURES = {
    -- Shared by every screen.
    panel_dark = { file = "textures\\panel_dark.png" },
    panel_light = { file = "textures\\panel_light.png" },
    particle = { file = "textures\\particle.png" },

    -- The demo scene, loaded and released as one group.
    demo_strip = { file = "textures\\demo_strip.png", group = "demo" },
    demo_picture = { file = "textures\\demo_picture.png", group = "demo" },
    -- Its file is not shipped: sprites on it draw without a picture.
    demo_missing = { file = "textures\\demo_missing.png", group = "demo" },
}
