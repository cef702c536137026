// The engine log: one stamped line per event in game.log.
#pragma once

#include <string>

#include <boost/format.hpp>

namespace tern_engine {

enum LogLevel { LOG_DEBUG = 0, LOG_NOTICE = 1, LOG_WARNING = 2, LOG_ERROR = 3, LOG_CRITICAL = 4 };

// The line as it is written, for a time in milliseconds since start-up.
std::string FormatLogLine(int time_ms, int level, const char* file, int line, const std::string& message);

void Log(int level, const char* file, int line, const std::string& message);
// Renders the format object and logs it; a broken format is logged, never thrown.
void LogFormat(int level, const char* file, int line, const boost::format& message);
void SetLogFile(const std::string& path);
// The text as it is, without time, level or source.
void WriteLogLine(const std::string& text);

}  // namespace tern_engine
