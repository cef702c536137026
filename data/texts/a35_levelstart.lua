-- Texts of the level-start window.
texts.a35_levelstart = {
    level = "Chapter %1%, level %2%",
}
