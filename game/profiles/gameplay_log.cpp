/*
 * Appends lines of text to a log file when a switch, off by default, has been turned on. Each
 * write opens and closes the file itself, so no handle is kept between calls.
 */
#include "game/profiles/gameplay_log.h"

#include <cstdio>

#include "engine/tern_log.h"
#include "game/profiles/storage_file.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

namespace {
bool g_on = false;
// Stays set once a warning is given, even if a later open succeeds. Later calls still try to open
// the file.
bool g_failure_logged = false;
}  // namespace

void SetGameplayLogOn(bool on) { g_on = on; }

void WriteGameplayLog(const std::string& text) {
    if (!g_on) return;
    const std::string path = StoragePath("gameplay.log");
    FILE* f = platform::OpenFile(path, "a");
    if (!f) {
        if (!g_failure_logged) {
            LogFormat(LOG_WARNING, "gameplay_log", __LINE__, boost::format("can't open the play log [%1%]") % path);
            g_failure_logged = true;
        }
        return;
    }
    // Writing by length puts the text out as it is, so percent signs are not taken as a format.
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

}  // namespace game
