-- Hover texts: per group the frame node that follows the mouse, the label
-- nodes for the left and right halves of the screen, the hit-shape group,
-- the rest time, the effects and sounds, and one entry per label
-- { ttime (optional), intersect, text }.

covertext = {
    demo = {
        default_node = "noimage",
        default_node_left = "hover_label_left",
        default_node_right = "hover_label_right",
        default_intersect_group = "demo",
        default_time_wait = 400,
        default_fx_appear = "hint_appear",
        default_fx_disappear = "hint_disappear",
        sound_app_name = "click",
        sound_dis_name = "click",

        triangle = { intersect = "triangle", text = "A triangle" },
        mixed = { intersect = "mixed", text = "Three shapes in one", ttime = 200 },
    },
}
