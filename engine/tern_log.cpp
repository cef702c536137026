#include "engine/tern_log.h"

#include "engine/tern_core.h"

namespace tern_engine {

namespace {
const char kLevelNames[5][255] = {"Debug", "Notice", "Warning", "Error", "Critical"};
const char* const kLineFormat = "%1$'0'2d:%2$'0'2d:%3$'0'2d:%4$'0'4d | %5$-10s| %6%. | at %7%:%8%";
}  // namespace

std::string FormatLogLine(int time_ms, int level, const char* file, int line, const std::string& message) {
    if (time_ms < 0) time_ms = 0;
    if (level < 0 || level > 4) level = LOG_ERROR;
    boost::format f(kLineFormat);
    f % (time_ms / 3600000) % (time_ms / 60000 % 60) % (time_ms / 1000 % 60) % (time_ms % 1000) %
        kLevelNames[level] % message % (file ? file : "") % line;
    return f.str();
}

void Log(int level, const char* file, int line, const std::string& message) {
    HGE* hge = GetHge();
    if (!hge) return;
    hge->System_Log(FormatLogLine(GetTimeMs(), level, file, line, message).c_str());
}

void LogFormat(int level, const char* file, int line, const boost::format& message) {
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
