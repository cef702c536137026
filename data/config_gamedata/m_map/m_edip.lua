-- City-map script m_edip: the guide's settings. He is "Old Menon" of
-- texts.man_names, drawn from the sprite set "edip" with the face "edip";
-- he starts near his house, rests there, and speaks the groups of
-- texts.man_edip named here.

name = 1
type = "edip"
face_node = "edip"
snd_click = "m_edip_click"

-- Where qa_minrect looks when a quest gives no rectangles: the lower path
-- and the square before the forum.
default_qa_minrect_dest_rect = { { 300, 520, 700, 580 }, { 470, 330, 640, 360 } }
start_rect = { 470, 520, 560, 560 }
idle_time = 60000

quest_for_temp = "qe_temp"
quest_for_restore = "qe_restore"

quests_for_menu = { "qe_welcome" }
quests_for_idle = { "qe_idle" }
quests_for_click = { "qe_click_talk" }
quests_for_monolog = { "qe_monolog" }
quests_for_build = { "qe_build" }
quests_for_point = { "qe_point" }
quests_for_treasure = "qe_treasure"
quests_for_bvariant = "qe_bvariant"

default_idle = "edip_idle"
default_click = "edip_click"
default_menu = { "edip_menu" }
default_monolog = { "edip_monolog" }
default_ver_behavior = { active = 40, monolog = 20, build = 20, idle = 20 }
default_menu_ver = { active = 50, monolog = 50 }
default_active = { "qe_temp" }

-- The groups that the edip events name: quests he acts out, each with its
-- weight, and the word keys that fill his pools.
active_walks = { { "qe_temp", 10 }, { "qe_visit_forum", 20 }, { "qe_show_houses", 10 } }
monolog_story = { "edip_monolog", "edip_story" }
menu_words = { "edip_menu" }
idle_words = { "edip_idle" }
click_words = { "edip_click", "edip_click_more" }
