/*
 * Turns log calls into single lines and hands them to HGE's own log. Log drops what is below the
 * configured level, stamps the rest through FormatLogLine and writes it under a lock; LogFormat
 * renders its format object first and then ends in Log. WriteLogLine and SetLogFile go straight to
 * HGE, past the level check and the lock. As long as GetHge gives null, nothing is written.
 */
#include "engine/tern_log.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_log_level.h"

namespace tern_engine {

namespace {
const char kLevelNames[5][255] = {"Debug", "Notice", "Warning", "Error", "Critical"};
}  // namespace

// "hh:mm:ss:mmmm | Level     | message. | at file:line". Written by hand:
// a board frame of blasts can write hundreds of these.
std::string FormatLogLine(int time_ms, int level, const char* file, int line, const std::string& message) {
    // Both clamps keep the stamp well formed: a level outside 0..4 would index past the name
    // table, so it is shown as Error.
    if (time_ms < 0) time_ms = 0;
    if (level < 0 || level > 4) level = LOG_ERROR;
    char stamp[64];
    // 3,723,004 ms comes out as 01:02:03:0004; the hours do not wrap at 24.
    const int n = std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d:%04d | %-10s| ", time_ms / 3600000,
                                time_ms / 60000 % 60, time_ms / 1000 % 60, time_ms % 1000, kLevelNames[level]);
    std::string out;
    const char* source = file ? file : "";
    // The 20 spare bytes hold the seven of the separator, the colon and the longest 32-bit line
    // number, so the string grows only once.
    out.reserve(static_cast<size_t>(n) + message.size() + std::strlen(source) + 20);
    out.append(stamp, static_cast<size_t>(n));
    out += message;
    out += ". | at ";
    out += source;
    out += ':';
    out += std::to_string(line);
    return out;
}

bool LogEnabled(int level) { return level >= EngineConfig.log_level; }

void Log(int level, const char* file, int line, const std::string& message) {
    if (!LogEnabled(level)) return;
    HGE* hge = GetHge();
    if (!hge) return;
    // A line at a time, from whichever thread logs (SetWindowOpeningWork).
    static std::mutex one_line_at_a_time;
    const std::lock_guard<std::mutex> lock(one_line_at_a_time);
    hge->System_Log(FormatLogLine(GetTimeMs(), level, file, line, message).c_str());
}

void LogFormat(int level, const char* file, int line, const boost::format& message) {
    // Asked before str(), so a quiet level skips the rendering too.
    if (!LogEnabled(level)) return;
    std::string text;
    try {
        text = message.str();
    } catch (const std::exception& e) {
        text = std::string("malformed log message: ") + e.what();
    }
    Log(level, file, line, text);
}

void SetLogFile(const std::string& path) {
    if (HGE* hge = GetHge()) hge->System_SetState(HGE_LOGFILE, path.c_str());
}

void WriteLogLine(const std::string& text) {
    if (HGE* hge = GetHge()) hge->System_Log(text.c_str());
}

}  // namespace tern_engine
