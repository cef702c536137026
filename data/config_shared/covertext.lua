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

-- Ares' hall.
covertext.w_common.ares_hidden_fobos = { intersect = "ares_hidden_fobos", text = "Fobos, Fear itself. A shield would stop him" }
covertext.w_common.ares_hidden_cerber = { intersect = "ares_hidden_cerber", text = "A hungry three-headed hound" }
covertext.w_common.ares_hidden_demos = { intersect = "ares_hidden_demos", text = "Demos, Terror. He dreads a helmet" }
covertext.w_common.ares_hidden_fire = { intersect = "ares_hidden_fire", text = "A cold brazier. Bring fire" }
covertext.w_common.ares_hidden_ares = { intersect = "ares_hidden_ares", text = "Ares sleeps in stone, waiting for his spear" }
covertext.w_common.ares_hidden_stone = { intersect = "ares_hidden_stone", text = "A cracked block. Knock it down" }
covertext.w_common.ares_hidden_fabric = { intersect = "ares_hidden_fabric", text = "A heavy curtain. Pull it" }
local ares_items = { "A bronze helmet", "A round shield", "A torch", "A big bone", "Ares' spear" }
for n = 1, 5 do
    covertext.w_common["ares_slot_" .. n] = { intersect = "int_slot_" .. n, text = ares_items[n] .. ": take it" }
end

-- Artemis' glade.
covertext.w_common.artemis_hidden_hunters = { intersect = "artemis_hidden_hunters", text = "Hunters in the sacred glade. Sound a horn" }
covertext.w_common.artemis_hidden_hole = { intersect = "artemis_hidden_hole", text = "Soft earth. Something is buried here" }
covertext.w_common.artemis_hidden_disk = { intersect = "artemis_hidden_disk", text = "A round gap in the stone relief" }
covertext.w_common.artemis_hidden_favn = { intersect = "artemis_hidden_favn", text = "A dry spring. The faun's pipe would wake it" }
covertext.w_common.artemis_hidden_statue = { intersect = "artemis_hidden_statue", text = "An empty pedestal. The goddess needs her bow" }
covertext.w_common.artemis_hidden_stone = { intersect = "artemis_hidden_stone", text = "A loose stone. Push it" }
covertext.w_common.artemis_hidden_jug = { intersect = "artemis_hidden_jug", text = "A jug glints in the grass" }
covertext.w_common.artemis_hidden_twig = { intersect = "artemis_hidden_twig", text = "A dry twig. Shake it" }
local artemis_items = { "A hunting horn", "A shovel", "A silver disk", "The faun's pipe", "Artemis' bow" }
for n = 1, 5 do
    covertext.w_common["artemis_slot_" .. n] = { intersect = "int_slot_" .. n, text = artemis_items[n] .. ": take it" }
end

-- Boreas' coast.
covertext.w_common.boreas_hidden_bush = { intersect = "boreas_hidden_bush", text = "A dry bush rattling in the wind" }
covertext.w_common.boreas_hidden_debris = { intersect = "boreas_hidden_debris", text = "The altar's pillar lacks a drum" }
covertext.w_common.boreas_hidden_slot1 = { intersect = "boreas_hidden_slot1", text = "A slot shaped like the sun" }
covertext.w_common.boreas_hidden_slot2 = { intersect = "boreas_hidden_slot2", text = "A slot shaped like a wave" }
covertext.w_common.boreas_hidden_slot3 = { intersect = "boreas_hidden_slot3", text = "A slot shaped like the wind" }
covertext.w_common.boreas_hidden_statue = { intersect = "boreas_hidden_statue", text = "A cracked old statue. A hammer would do" }
covertext.w_common.boreas_hidden_shrub = { intersect = "boreas_hidden_shrub", text = "Something stirs in the shrub" }
local boreas_items = { "A hammer", "A pillar drum", "The sun tablet", "The wave tablet", "The wind tablet" }
for n = 1, 5 do
    covertext.w_common["boreas_slot_" .. n] = { intersect = "int_slot_" .. n, text = boreas_items[n] .. ": take it" }
end

-- Zeus's temple: its hiddens and its five items in their slots.
for name, text in pairs({ pattern = "A rune stone with an empty hollow", cloto = "Cloto has lost her spindle",
                          femida = "Femida holds out empty hands", gefest = "Gefest looks for his hammer",
                          seal = "A round slot waits for a seal", fall = "A loose rock. Push it",
                          pillar = "A column leans on the smith's rock" }) do
    covertext.w_common["zeus_hidden_" .. name] = { intersect = "zeus_hidden_" .. name, text = text }
end
for n, name in ipairs({ "The amber", "The spindle", "The weights", "The hammer", "The seal" }) do
    covertext.w_common["zeus_slot_" .. n] = { intersect = "int_slot_" .. n, text = name .. ": take it" }
end

-- Perseus's rock.
for name, text in pairs({ grai = "The grai grope for their eye", aid = "Hands in the clouds wait for a tool",
                          germes = "Germes has lost a sandal", aphrodite = "Aphrodite wants her garland",
                          medusa = "Do not meet the gorgon's eyes", stone = "A stone fell from the wall. Push it",
                          scum2 = "Green scum. Wipe it away" }) do
    covertext.w_common["perseus_hidden_" .. name] = { intersect = "perseus_hidden_" .. name, text = text }
end
for n, name in ipairs({ "The eye", "The sickle", "The winged sandal", "The garland", "The mirror shield" }) do
    covertext.w_common["perseus_slot_" .. n] = { intersect = "int_slot_" .. n, text = name .. ": take it" }
end

-- Poseidon's sea floor.
for name, text in pairs({ octopus = "An octopus guards the floor", shell = "A big shell, open and empty",
                          statue = "Poseidon's statue has lost its trident", mermaid = "Something glints behind the rock",
                          chest = "A locked chest", eye = "The ship's eye is shut. Touch it",
                          plant1 = "Swaying weed. Part it" }) do
    covertext.w_common["poseidon_hidden_" .. name] = { intersect = "poseidon_hidden_" .. name, text = text }
end
for n, name in ipairs({ "The coral", "The pearl", "The key", "The trident head", "The starfish" }) do
    covertext.w_common["poseidon_slot_" .. n] = { intersect = "int_slot_" .. n, text = name .. ": take it" }
end

-- Heracles's park.
for name, text in pairs({ cup = "An empty stand for apples", pot = "An empty stand for gold",
                          statue = "A dry fountain", obelisk = "Another dry fountain",
                          slot = "A slot for a seal", hole = "A mound of earth. Dig it",
                          twig = "A tuft of herbs. Pull it" }) do
    covertext.w_common["heracles_hidden_" .. name] = { intersect = "heracles_hidden_" .. name, text = text }
end
for n, name in ipairs({ "The golden apple", "The coin", "The lion skin", "The bow", "The seal" }) do
    covertext.w_common["heracles_slot_" .. n] = { intersect = "int_slot_" .. n, text = name .. ": take it" }
end
