next_uin = 2;
active_num = 1;
is_live = { 1,1,0,0,0,0 };
name = { "Ann","Bob","","","","" };
slot = { 0,0,2,3,4,5 };