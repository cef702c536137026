-- Effects of the front end (in the format of fx.lua). Every effect that a
-- window waits for finishes: the appear and disappear animations of the
-- windows, the slides, the logo hold and the popup.

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end

local function alpha(...) return { type = 1; param = 0; data = { ... } } end
local function scale(...) return { type = 1; param = 0; data = { ... } } end


-- ---- windows ----

FX.win_cloud_app_norm = fx({ stopflags = 1, lifetime = 380,
    color_a = alpha(0, 0, 0, 250, 255, 255),
    hscale = scale(0, 0.7, 0.7, 260, 1.04, 1.04, 380, 1, 1) })
FX.win_cloud_dis_norm = fx({ stopflags = 1, lifetime = 300,
    color_a = alpha(0, 255, 255, 300, 0, 0),
    hscale = scale(0, 1, 1, 300, 0.8, 0.8) })
FX.windows_shadow_appear = fx({ stopflags = 0, lifetime = 0, color_a = alpha(0, 0, 0, 300, 255, 255) })
FX.windows_shadow_disappear_normal = fx({ stopflags = 1, lifetime = 300, color_a = alpha(0, 255, 255, 300, 0, 0) })

-- The scroll unrolls in two steps and rolls up again.
FX.win_scrool_app_norm = fx({ stopflags = 1, lifetime = 300,
    color_a = alpha(0, 0, 0, 200, 255, 255),
    vscale = scale(0, 0.1, 0.1, 300, 0.6, 0.6), hscale = scale(0, 1, 1) })
FX.win_scrool_app2_norm = fx({ stopflags = 1, lifetime = 300,
    vscale = scale(0, 0.6, 0.6, 220, 1.03, 1.03, 300, 1, 1), hscale = scale(0, 1, 1) })
FX.win_scrool_dis_norm = fx({ stopflags = 1, lifetime = 350,
    color_a = alpha(0, 255, 255, 150, 255, 255, 350, 0, 0),
    vscale = scale(0, 1, 1, 350, 0.1, 0.1), hscale = scale(0, 1, 1) })
FX.a35_logo_app = fx({ stopflags = 1, lifetime = 600,
    color_a = alpha(0, 0, 0, 300, 0, 0, 600, 255, 255), hscale = scale(0, 1.6, 1.6, 600, 0.8, 0.8) })
FX.a35_logo_dis = fx({ stopflags = 1, lifetime = 250, color_a = alpha(0, 255, 255, 250, 0, 0),
    hscale = scale(0, 0.8, 0.8) })
FX.a35_con_app = fx({ stopflags = 0, lifetime = 0,
    color_a = alpha(0, 0, 0, 400, 255, 255, 1000, 150, 150, 1600, 255, 255) })
FX.a35_con_app.color_a.period = 1.6

-- ---- start-up ----

-- One logo: it fades in over 0.7 s and holds; the hold runs at a third of
-- the speed after the first second (the pause track), so the whole takes
-- about three seconds. A skip ends the hold once the logo has been up a
-- second.
FX.a13_logo = fx({ stopflags = 1, lifetime = 1600,
    color_a = alpha(0, 0, 0, 700, 255, 255, 1600, 255, 255),
    pause = { type = 1; param = 0; data = { 0, 1, 1, 1000, 1, 1, 1000.01, 0.35, 0.35 } } })
FX.a13_loading_dis = fx({ stopflags = 1, lifetime = 500, color_a = alpha(0, 255, 255, 500, 0, 0) })
-- The prompt waits, unseen, while the bar and its "Loading..." fade out
-- (a13_loading_dis), and only then comes up and pulses.
FX.a13_press_app = fx({ stopflags = 0, lifetime = 0,
    color_a = alpha(0, 0, 0, 500, 255, 255, 1200, 140, 140, 1900, 255, 255),
    pause = { type = 1; param = 0; data = { 0, 0, 0, 550, 0, 0, 550.01, 1, 1 } } })
FX.a13_press_app.color_a.period = 1.9
FX.a13_live_app = fx({ stopflags = 0, lifetime = 0, color_a = alpha(0, 0, 0, 600, 255, 255),
    hscale = scale(0, 0.9, 0.9, 600, 1, 1) })
FX.a13_cap_glow = fx({ stopflags = 0, lifetime = 0, restarts = -1,
    hscale = scale(0, 0.9, 0.9, 300, 1.2, 1.2, 600, 0.9, 0.9) })
FX.a13_cap_glow.hscale.period = 0.6

-- ---- sliding groups: straight to the end point, then finished ----

local function slide()
    return fx({ stopflags = 2, lifetime = 0, motion = { type = 1 },
                velocity = { type = 1; param = 0; data = { 0, 1500, 1500 } } })
end
for _, g in ipairs({ "main", "player", "exit", "view" }) do
    FX["a2_show_" .. g] = slide()
    FX["a2_hide_" .. g] = slide()
end
for _, g in ipairs({ "menu", "view", "play", "gold", "back", "buy" }) do
    FX["a3_show_" .. g] = slide()
    FX["a3_hide_" .. g] = slide()
end
FX.a2_show_logo = fx({ stopflags = 1, lifetime = 500, color_a = alpha(0, 0, 0, 500, 255, 255),
    hscale = scale(0, 0.85, 0.85, 500, 1, 1) })
FX.a2_hide_logo = fx({ stopflags = 1, lifetime = 300, color_a = alpha(0, 255, 255, 300, 0, 0) })

-- ---- main menu decorations ----

FX.a2_main_cascade_spark = fx({ stopflags = 1, lifetime = 700,
    color_a = alpha(0, 0, 0, 200, 255, 255, 700, 0, 0),
    hscale = scale(0, 0.3, 0.3, 250, 1.3, 1.3, 700, 0.2, 0.2),
    angle = { type = 1; param = 0; data = { 0, 0, 0, 700, 180, 180 } } })
FX.a2_hilight_pulse = fx({ stopflags = 1, lifetime = 900,
    color_a = alpha(0, 220, 220, 900, 0, 0), hscale = scale(0, 1.2, 1.2, 900, 2.0, 2.0) })
FX.a43_app = fx({ stopflags = 1, lifetime = 600, color_a = alpha(0, 0, 0, 600, 255, 255) })
FX.a43_dis = fx({ stopflags = 1, lifetime = 400, color_a = alpha(0, 255, 255, 400, 0, 0) })
FX.a43_block_app = fx({ stopflags = 1, lifetime = 600, color_a = alpha(0, 0, 0, 600, 255, 255),
    hscale = scale(0, 0.8, 0.8, 600, 1, 1) })
FX.a43_block_dis = fx({ stopflags = 1, lifetime = 400, color_a = alpha(0, 255, 255, 400, 0, 0) })

-- ---- map screen ----

FX.a3_reminder_show = fx({ stopflags = 0, lifetime = 0, color_a = alpha(0, 0, 0, 300, 255, 255) })
FX.a3_reminder_hide = fx({ stopflags = 1, lifetime = 300, color_a = alpha(0, 255, 255, 300, 0, 0) })
FX.a3_reminder_pulse = fx({ stopflags = 0, lifetime = 0,
    color_a = alpha(0, 120, 120, 600, 255, 255, 1200, 120, 120),
    hscale = scale(0, 1, 1, 600, 1.08, 1.08, 1200, 1, 1) })
FX.a3_reminder_pulse.color_a.period = 1.2
FX.a3_reminder_pulse.hscale.period = 1.2

-- ---- trophy popup: drops in, stays three seconds, rises away ----

FX.a25_info_show = fx({ stopflags = 1, lifetime = 3600,
    pos = { 0, -200, 0, 0 },
    color_a = alpha(0, 0, 0, 300, 255, 255, 3200, 255, 255, 3600, 0, 0),
    hscale = scale(0, 0.6, 0.6, 300, 1.05, 1.05, 400, 1, 1) })
