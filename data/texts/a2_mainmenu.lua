-- Texts of the main menu.
texts.a2_mainmenu = {
    player_change = "Welcome, %1%!",
    player_create = "Welcome, traveller!",
}
