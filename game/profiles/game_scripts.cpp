/*
 * Gives storage to the shared interpreters and start-up settings; nothing is loaded here, so until
 * other code fills them the switches are off and the counts are zero.
 */
#include "game/profiles/game_scripts.h"

namespace game {

tern_engine::Lua::State GameScript;
tern_engine::Lua::State MapScripts[kMapScriptCount];
// Entry i belongs to MapScripts[i], so the order matters. With fewer than ten names the remaining
// entries would be null pointers.
const char* const kMapScriptNames[kMapScriptCount] = {
    "m_edip",        "m_man",        "m_quest",         "m_man_icons",   "m_builds",
    "m_event_main",  "m_event_edip", "m_event_man",     "m_event_build", "m_event_status",
};
DebugSwitchSet DebugSwitches;
TextsFormatRules TextsFormat;
ChapterLevelCount ChapterLevelCounts[kChapterCount];
int CastleMaxUpgrades = 0;

}  // namespace game
