-- The board's scores, pauses and tips in the in-level interface's table.
-- Keys are set one by one, so the interface's own keys stay as they are.
g_interface = g_interface or {}
local g = g_interface

-- Base score of a chain by its length + 1 (index 4 is a chain of three),
-- and the parts added per cell; each times the running combo.
g.score_chain = { 0, 0, 0, 30, 45, 65, 90, 120, 155, 195, 240, 290, 345, 405, 470 }
g.score_chain_bonus = 20
g.score_chain_tile = 10
g.score_lock = 15
g.score_flying_bomb = 10
g.score_element_combo = 10
g.score_blackchip = 25
g.score_monolith = 30
g.score_megamonolith = 60

-- Coins fly onto the board after a pause of this many ms (lo, hi).
g.coin_fly_pause = { 100, 600 }

-- Task tips: every this many ms, on at most this many elements.
g.tip_monolith_time = 9000
g.tip_monolith_num = 4
g.tip_chest_time = 9000
g.tip_chest_num = 3
g.tip_stone_time = 9000
g.tip_stone_num = 3
