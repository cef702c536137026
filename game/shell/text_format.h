// Texts shown to the player come from data (the engine state's `texts`
// table) and are formatted with numbered placeholders. Data may be missing
// or malformed, so formatting here never throws: a missing text is empty,
// extra or missing arguments are ignored, and a text that cannot be parsed
// shows as written, with one Error line.
#pragma once

#include <string>
#include <vector>

namespace game {

// texts.<screen>.<key> of the engine state; empty when any part is missing.
std::string ScreenText(const std::string& screen, const std::string& key);

// Fills %1%, %2%, ... of `format` with `args` in order.
std::string FormatText(const std::string& format, const std::vector<std::string>& args);

// ScreenText then FormatText.
std::string FormatScreenText(const std::string& screen, const std::string& key,
                             const std::vector<std::string>& args);

}  // namespace game
