-- The player-name window: the name a new player's field starts with.
texts.a16_player_add = {
    player_default = "Player",
}
