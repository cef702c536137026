next_uin = 2;
active_num = 7;
is_live = { 1,1,0,0,0,0 };
name = { {},"Bob","","","","" };
slot = { 0,0,0,3,4,5 };