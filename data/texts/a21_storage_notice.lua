-- The notice about the player's saved games: a title and the words of each
-- cause. Short: the words share the question card with its title and OK.
texts.a21_storage_notice = {
    disk_full_title = "Progress not saved",
    disk_full = "The disk is full, so your progress could not be saved. Free some space: the game saves again at the next chance.",
    folder_not_writable_title = "Progress not saved",
    folder_not_writable = "The game's save folder cannot be written to, so your progress could not be saved. The game tries again at the next chance.",
    save_failed_title = "Progress not saved",
    save_failed = "Your progress could not be saved. The game tries again at the next chance; what was saved before is kept.",
    list_rebuilt_title = "Players found again",
    list_rebuilt = "The list of players could not be read, so it was made again from their saved games. A name can be changed under Players.",
    from_backup_title = "Progress restored",
    from_backup = "Part of your saved game could not be read and was taken from its backup copy, which may be a little older.",
    values_reset_title = "Progress repaired",
    values_reset = "Part of your saved game could not be read and starts again from the beginning. Everything else is kept.",
    progress_unreadable_title = "Progress not found",
    progress_unreadable = "This player's saved game could not be read, so the player begins again from the start.",
}
