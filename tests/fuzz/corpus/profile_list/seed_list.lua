next_uin = 17;
active_num = 2;
is_live = { 1,0,1,0,0,0 };
name = { "Ann","","Bob","","","" };
slot = { 0,1,3,3,4,5 };