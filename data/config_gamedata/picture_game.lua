-- The picture-reassembly game: the shared tuning p_common and one table per
-- picture, p_crash_1 to p_crash_8. Two pictures are painted: the harbour
-- (prefix "p_harbour_") and the hill temple ("p_temple_"), each 480 x 360
-- centred on (512, 400) and cut into 4 x 3 cells of 120 pixels; a part's
-- place is the centre of its cell. The loose parts start around the frame.

p_common = {
    crash_part_spos = { 0, 0 },
    crash_part_epos = { -3, -7 },
    crash_shadow_spos = { 3, 4 },
    crash_shadow_epos = { 8, 12 },
    crash_min_len_for_place = 30,
    menu_pos_show = { 8, 6 },
    menu_pos_hide = { 8, -150 },
    help_pos_show = { 786, 6 },
    help_pos_hide = { 786, -150 },
    def_help_time = 90000,
}

-- Places (cell centres) in reading order, and start spots for the parts.
local places = {}
for r = 0, 2 do
    for c = 0, 3 do places[#places + 1] = { 332 + 120 * c, 280 + 120 * r } end
end
-- A loose part's picture is 184 px square (the cell and its tabs): the
-- spots keep every part whole on the screen, apart from the others and
-- clear of the menu and help plates: three down each side, three below
-- the frame and three above it.
local starts = {
    { 92, 220 }, { 932, 220 }, { 92, 404 }, { 932, 404 }, { 92, 670 }, { 932, 670 },
    { 328, 670 }, { 512, 670 }, { 696, 670 }, { 330, 112 }, { 514, 112 }, { 698, 112 },
}

local function picture(scene, tip, show_tip, help_time, order)
    local t = { prist_name = "p_" .. scene .. "_", back_pos = { 512, 400 }, num_parts = 12, parts_info = {},
                help_time = help_time, tip_node = tip, is_start_show_tip = show_tip }
    for n = 1, 12 do
        t.parts_info["part_" .. n] = { start_pos = starts[order[n]], place_pos = places[n] }
    end
    return t
end

local mixed = { 5, 2, 11, 7, 1, 9, 4, 12, 3, 8, 6, 10 }
local other = { 9, 4, 1, 12, 6, 3, 10, 2, 7, 11, 5, 8 }
p_crash_1 = picture("harbour", "p_tip_harbour", true, 20000, mixed)
p_crash_2 = picture("temple", "p_tip_temple", false, 0, other)
p_crash_3 = picture("harbour", "p_tip_harbour", false, 0, other)
p_crash_4 = picture("temple", "p_tip_temple", false, 0, mixed)
p_crash_5 = picture("harbour", "p_tip_harbour", false, 75000, mixed)
p_crash_6 = picture("temple", "p_tip_temple", false, 75000, other)
-- The hero-mode pictures: Athena visits when they are done.
p_crash_7 = picture("temple", "p_tip_temple", true, 60000, mixed)
p_crash_8 = picture("harbour", "p_tip_harbour", false, 60000, other)
