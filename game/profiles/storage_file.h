// The player's files in the storage folder are read and written through the
// engine's storage files (engine/tern_storage_file.h): a write keeps the old
// version as "<name>.bak"; a file that does not run, is too large, or holds
// data of the wrong shape is renamed aside as "<name>.broken" and its backup
// is read instead. Values are read with the strict readers there.
#pragma once

#include "engine/tern_storage_file.h"

namespace game {

using tern_engine::PeekStorageFile;
using tern_engine::ReadStorageFile;
using tern_engine::StorageReadReport;
using tern_engine::StoragePath;
using tern_engine::StoredFlag;
using tern_engine::StoredInt;
using tern_engine::StoredText;
using tern_engine::WriteStorageFile;

}  // namespace game
