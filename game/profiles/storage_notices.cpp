/*
 * Remembers which storage causes the player has yet to be told of. Each cause has a slot in
 * g_notices that goes from Quiet to Waiting when noted and from Waiting to Told when taken; a slot
 * that has left Quiet ignores further notes until ForgetStorageNotices resets the array.
 * SavePlayerFile feeds it by turning the fault of a failed write into a notice.
 */
#include "game/profiles/storage_notices.h"

#include <array>

namespace game {

namespace {

enum class NoticeState { Quiet, Waiting, Told };

// Indexed by the value of StorageNotice, so kStorageNoticeCount must grow with that enum.
// Value-initialising gives Quiet, the first state.
std::array<NoticeState, kStorageNoticeCount> g_notices{};

NoticeState& StateOf(StorageNotice notice) { return g_notices[static_cast<size_t>(notice)]; }

bool IsSaveFailure(int index) {
    const auto notice = static_cast<StorageNotice>(index);
    return notice == StorageNotice::DiskFull || notice == StorageNotice::FolderNotWritable ||
           notice == StorageNotice::SaveFailed;
}

}  // namespace

void NoteStorage(StorageNotice notice) {
    NoticeState& state = StateOf(notice);
    if (state == NoticeState::Quiet) state = NoticeState::Waiting;
}

bool TakeStorageNotice(StorageNotice* notice) {
    // Counting up from 0 makes the enum's order the priority: with DiskFull and FromBackup both
    // waiting, DiskFull is handed out first.
    for (int i = 0; i < kStorageNoticeCount; ++i) {
        if (g_notices[i] != NoticeState::Waiting) continue;
        g_notices[i] = NoticeState::Told;
        *notice = static_cast<StorageNotice>(i);
        return true;
    }
    return false;
}

bool StorageNoticeWaiting() {
    for (NoticeState state : g_notices) {
        if (state == NoticeState::Waiting) return true;
    }
    return false;
}

bool SaveFailureUntold() {
    for (int i = 0; i < kStorageNoticeCount; ++i) {
        if (IsSaveFailure(i) && g_notices[i] == NoticeState::Waiting) return true;
    }
    return false;
}

void ForgetStorageNotices() { g_notices.fill(NoticeState::Quiet); }

const char* StorageNoticeKey(StorageNotice notice) {
    switch (notice) {
        case StorageNotice::DiskFull: return "disk_full";
        case StorageNotice::FolderNotWritable: return "folder_not_writable";
        case StorageNotice::SaveFailed: return "save_failed";
        case StorageNotice::ListRebuilt: return "list_rebuilt";
        case StorageNotice::FromBackup: return "from_backup";
        case StorageNotice::ValuesReset: return "values_reset";
        case StorageNotice::ProgressUnreadable: return "progress_unreadable";
    }
    return "";
}

StorageNotice NoticeOfFault(tern_engine::StorageFault fault) {
    switch (fault) {
        case tern_engine::StorageFault::DiskFull: return StorageNotice::DiskFull;
        case tern_engine::StorageFault::NotWritable: return StorageNotice::FolderNotWritable;
        // Takes in None as well, so a write that fails without setting a fault still gives a
        // notice.
        default: return StorageNotice::SaveFailed;
    }
}

bool SavePlayerFile(const std::string& file_name, const std::string& text) {
    tern_engine::StorageFault fault = tern_engine::StorageFault::None;
    if (tern_engine::WriteStorageFile(file_name, text, &fault)) return true;
    NoteStorage(NoticeOfFault(fault));
    return false;
}

}  // namespace game
