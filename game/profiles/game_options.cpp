/*
 * Keeps one shared set of options in memory and carries it to and from options.lua. Saving turns
 * the shared record into Lua assignments, while loading fills a copy and puts it in place only
 * when the read succeeds. The mouse sensitivity travels as a position in a fixed table, so that
 * table's order is part of the file format. The key names are written in one function and read in
 * another, and the two must agree.
 */
#include "game/profiles/game_options.h"

#include <string>

#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "game/profiles/storage_file.h"
#include "game/profiles/storage_notices.h"

namespace game {

using namespace tern_engine;

// Starts with the defaults of the record's own members, so it holds usable values even before
// LoadOptions runs or when that read fails.
GameOptionsRecord GameOptions;

// Resets the mouse sensitivity too, and only in memory: options.lua keeps its old content until
// SaveOptions is called.
void SetDefaultOptions() { GameOptions = GameOptionsRecord(); }

// Reordering or inserting values changes what saved files mean. The default 2.0f is the sixth
// entry and is stored as 6; the record's default must stay exactly equal to one of these entries.
const float kMouseSensitivities[kMouseSensitivityCount] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f,
                                                           2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

namespace {

const char kOptionsFile[] = "options.lua";

// A volume in 0..100 replaces the old one; a missing key keeps it.
void ReadVolume(const Lua::StackValue& value, const char* key, int& volume) {
    // The nil test is needed because 0 is a valid volume, so the number alone could not tell a
    // missing key from silence. A stored 100 is taken, while 101 or -1 leaves the old volume.
    const int v = StoredInt(value, key);
    if (!value.IsNil() && v >= 0 && v <= 100) volume = v;
}

// The index from 1 that the file keeps; 1 for a value that is none of the ten.
int MouseSensitivityIndex(float value) {
    for (int i = 0; i < kMouseSensitivityCount; ++i) {
        // Exact comparison of floats works here because the values come from this table or from
        // the same literal. A computed value that is only close to an entry would be saved as 1
        // and come back as 0.6.
        if (kMouseSensitivities[i] == value) return i + 1;
    }
    return 1;
}

}  // namespace

// Builds the text without touching any file. The default record gives index 6, both volumes at 50
// and is_cursor_system = true.
std::string FormatOptionsFile(const GameOptionsRecord& options) {
    std::string text;
    text += FormatLuaInt("mouse_sen", MouseSensitivityIndex(options.mouse_sensitivity)) + "\n";
    text += FormatLuaInt("sound_volume", options.sound_volume) + "\n";
    text += FormatLuaInt("music_volume", options.music_volume) + "\n";
    // The std::string wrapper is needed: two plain C strings cannot be joined with +.
    text += std::string("is_cursor_system = ") + (options.is_cursor_system ? "true" : "false") + ";\n";
    return text;
}

void LoadOptions() {
    // Starting from the current options is what lets a missing or rejected key keep its value.
    GameOptionsRecord options = GameOptions;
    const bool read = ReadStorageFile(kOptionsFile, {"mouse_sen", "sound_volume", "music_volume", "is_cursor_system"},
                                      [&](Lua::State& lua) {
                                          const int sen = StoredInt(lua.GetGlobal("mouse_sen"), "mouse_sen");
                                          // The range check guards the array access below: 1
                                          // selects the first entry and 10 the last, while 0 or 11
                                          // leaves the sensitivity alone.
                                          if (sen >= 1 && sen <= kMouseSensitivityCount) {
                                              options.mouse_sensitivity = kMouseSensitivities[sen - 1];
                                          }
                                          ReadVolume(lua.GetGlobal("sound_volume"), "sound_volume",
                                                     options.sound_volume);
                                          ReadVolume(lua.GetGlobal("music_volume"), "music_volume",
                                                     options.music_volume);
                                          options.is_cursor_system =
                                              StoredFlag(lua.GetGlobal("is_cursor_system"), "is_cursor_system");
                                      });
    // A failed read drops the copy whole, so values already parsed never reach the shared options.
    if (read) GameOptions = options;
}

bool SaveOptions() { return SavePlayerFile(kOptionsFile, FormatOptionsFile(GameOptions)); }

}  // namespace game
