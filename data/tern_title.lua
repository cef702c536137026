TITLE = {
    title = "Aurenfield 3",
    version = "0.1",
    copyright = "(c) Quillfen",
}
