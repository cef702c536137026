/*
 * Looks a text up in the Lua state afresh on each call, caching nothing, then fills its
 * placeholders through boost::format; a text that fails to format comes back raw.
 */
#include "game/shell/text_format.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace game {

using namespace tern_engine;

std::string ScreenText(const std::string& screen, const std::string& key) {
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    if (!texts.IsTable()) return std::string();
    Lua::StackValue table = texts.GetField(screen);
    if (!table.IsTable()) return std::string();
    return table.GetField(key).ToString();
}

std::string FormatText(const std::string& format, const std::vector<std::string>& args) {
    try {
        boost::format f(format);
        // Masks only the argument-count errors: "%1% of %2%" with the single argument "3" gives "3
        // of ". The constructor above has already parsed under the default mask, so a malformed
        // text throws there and reaches the catch.
        f.exceptions(boost::io::all_error_bits ^ (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
        for (const std::string& arg : args) f % arg;
        return f.str();
    } catch (const std::exception& e) {
        LogFormat(LOG_ERROR, "text_format", __LINE__,
                  boost::format("text [%1%] cannot be formatted: %2%") % format % e.what());
        return format;
    }
}

std::string FormatScreenText(const std::string& screen, const std::string& key,
                             const std::vector<std::string>& args) {
    return FormatText(ScreenText(screen, key), args);
}

}  // namespace game
