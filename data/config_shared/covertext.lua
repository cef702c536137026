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

-- The hidden-object game: its slots, the hint button and each scene's
-- hiddens; shapes of the group w_common.
covertext.w_common = {
    default_node = "noimage",
    default_node_left = "hover_label_left",
    default_node_right = "hover_label_right",
    default_intersect_group = "w_common",
    default_time_wait = 500,
    default_fx_appear = "hint_appear",
    default_fx_disappear = "hint_disappear",
    sound_app_name = "click",
    sound_dis_name = "click",

    help_ready = { intersect = "help", text = "A hint: shows where to look" },
    help_loading = { intersect = "help", text = "The hint is gathering strength" },
    apollo_hidden_stone = { intersect = "apollo_hidden_stone", text = "A heavy stone. Something glints under it" },
    apollo_hidden_girl = { intersect = "apollo_hidden_girl", text = "A sad shepherd girl. A wreath would cheer her" },
    apollo_hidden_sheep = { intersect = "apollo_hidden_sheep", text = "Stubborn sheep. A crook would move them" },
    apollo_hidden_raven = { intersect = "apollo_hidden_raven", text = "A hungry raven guards the branch" },
    apollo_hidden_slot = { intersect = "apollo_hidden_slot", text = "A round slot in the pillar" },
    apollo_hidden_lira = { intersect = "apollo_hidden_lira", text = "Apollo waits for his lyre" },
    apollo_hidden_bush = { intersect = "apollo_hidden_bush", text = "A thick bush. Shake it" },
}
local item_names = { "The sun disc", "The lyre", "The shepherd's crook", "A loaf of bread", "A laurel wreath" }
for n = 1, 5 do
    covertext.w_common["slot_empty_" .. n] = { intersect = "int_slot_" .. n, text = "Find the missing parts" }
    covertext.w_common["apollo_slot_" .. n] = { intersect = "int_slot_" .. n, text = item_names[n] .. ": take it" }
end
