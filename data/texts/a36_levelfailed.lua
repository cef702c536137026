-- Texts of the level-failed window.
texts.a36_levelfailed = {
    normal_skip_text = "Skips left: %1%",
}
