-- The delete question: it names the player who leaves the list.
texts.a17_delete_player = {
    question = "%1% leaves the list.\nThis cannot be undone.",
}
