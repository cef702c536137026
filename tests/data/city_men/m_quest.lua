-- Quests for the inhabitant tests: every action kind, repeats, icons,
-- status texts, a two-page text group, and two faulty quests.
local none = { "", false }
local function pause(ms) return { type = "qa_pause", ttime = { ms, ms + 1 } } end

q_idle = { term = none, actions = { pause(1000000) } }
q_free = { term = none, actions = { pause(1000000) } }
q_stable_click = { term = none, actions = { pause(1000000) } }
q_when_mill = { term = { "build_mill", false }, actions = { pause(1000000) } }
q_any_building = { term = { "empty", true }, actions = { pause(1000000) } }
q_once = { term = none, actions = { pause(100) } }

q_move = { term = none, actions = { { type = "qa_move", fx = "m_fx_walk", node = "walk" }, pause(1000000) } }
q_goto = { term = none, actions = { { type = "qa_goto", dest_rect = { 300, 220, 301, 221 }, fx = "m_fx_goto",
                                      node = "walk" }, pause(1000000) } }
q_rndrect = { term = none, actions = { { type = "qa_rndrect", dest_rect = { { 50, 60, 51, 61 }, { 70, 80, 71, 81 } },
                                         fx = "m_fx_goto", node = "walk" }, pause(1000000) } }
q_stayanim = { term = none, actions = { { type = "qa_stayanim_time", node = "stand", ttime = { 500, 501 }, dirx = 0 },
                                        { type = "qa_stayanim_time", node = "stand", ttime = { 500, 501 }, dirx = -1 },
                                        pause(1000000) } }
q_stayfx = { term = none, actions = { { type = "qa_stayfx_time", node = "stand", dest_rect = { 0, 0, 1, 1 },
                                        fx = "m_fx_goto", ttime = { 500, 501 }, dirx = 900 }, pause(1000000) } }
q_nodraw = { term = none, actions = { { type = "qa_nodraw", ttime = { 500, 501 } }, pause(1000000) } }
q_hidden = { term = none, actions = { { type = "qa_nodraw", ttime = { -1, 0 } }, pause(1000000) } }
q_quick = { term = none, actions = { { type = "qa_pause", ttime = { -1, 0 } }, pause(1000000) } }
q_freenode = { term = none, actions = { { type = "qa_freenode", freenode = { "m_man_stool", 2, true } },
                                        { type = "qa_freenode", freenode = { "m_man_stool", 1005, false } },
                                        pause(1000000) } }
q_talk = { term = none, dtext = "two_pages", actions = { { type = "qa_dtext", node = "talk" }, pause(100),
                                                        { type = "qa_dtext", node = "talk" },
                                                        { type = "qa_dtext", node = "talk" }, pause(1000000) } }
q_mute = { term = none, actions = { { type = "qa_dtext", node = "talk" }, pause(1000000) } }
q_talk_last = { term = none, dtext = "one_page", actions = { { type = "qa_dtext", node = "talk" } } }

local five = {}
for i = 1, 5 do five[i] = { type = "qa_pause", ttime = { 0, 1 } } end
q_repeat = { term = none, actions = five, repeats = { { 2, 4, 2, 3 } } }
q_forever = { term = none, actions = { pause(0), pause(0) }, repeats = { { 1, 1, 0, 0 } } }

q_icon = { term = none, stextall = "st_all",
           actions = { { type = "qa_pause", ttime = { 1000000, 1000001 }, icon = { "icon_good_rnd", 0, 100, 1 },
                         status_text = { "st_busy", 0 } } } }
q_icon_never = { term = none, actions = { { type = "qa_pause", ttime = { 1000000, 1000001 },
                                            icon = { "icon_bad_1", 500, 0, 3 } } } }
q_stextall = { term = none, stextall = "st_all", actions = { pause(1000000) } }

q_empty = { term = none, actions = {} }
q_bad_repeat = { term = none, actions = { pause(0), pause(0) }, repeats = { { 0, 2, 1, 2 } } }
