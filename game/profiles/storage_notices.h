// What the player is told about their saved games: a save of their
// progress, the player list or the options that failed, a player list made
// again from the players' files, progress taken from a backup or set back
// to its start. The files' readers and writers note each cause; the front
// end shows the waiting notices one at a time, over whatever screen is up,
// and each cause at most once a session (a full disk would otherwise ask
// for a click at every save).
#pragma once

#include <string>

#include "engine/tern_storage_file.h"

namespace game {

enum class StorageNotice {
    DiskFull,            // a save failed: no room left
    FolderNotWritable,   // a save failed: the folder or file may not be written
    SaveFailed,          // a save failed for another reason
    ListRebuilt,         // the player list could not be read and was made again from the players' files
    FromBackup,          // progress (all of it or some values) was read from its backup
    ValuesReset,         // some values could not be read and start again from a new player's
    ProgressUnreadable,  // a player's progress could not be read at all: they start again
};
const int kStorageNoticeCount = 7;

// The cause waits to be told, unless it was told (or waits) already.
void NoteStorage(StorageNotice notice);
// Takes the first waiting cause, in the order above; false when none waits.
bool TakeStorageNotice(StorageNotice* notice);
bool StorageNoticeWaiting();
// A save failure that has not been told yet.
bool SaveFailureUntold();
// A new session: nothing waits and nothing counts as told.
void ForgetStorageNotices();

// The key of the cause's texts (texts.a21_storage_notice.<key>, and
// <key>_title for its title).
const char* StorageNoticeKey(StorageNotice notice);
// The notice a failed save gives.
StorageNotice NoticeOfFault(tern_engine::StorageFault fault);

// Writes one of the player's files (their progress, the player list, the
// options) to the storage folder; a failure is noted for the player. True
// when the file was written.
bool SavePlayerFile(const std::string& file_name, const std::string& text);

}  // namespace game
