// The play-log lines of a level's start and win.
#include <boost/format.hpp>

#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"

namespace game {

namespace {

// Pads to at least two digits: 7 gives "07", while 125 stays "125".
std::string TwoDigits(int v) { return (boost::format(v < 10 ? "0%1%" : "%1%") % v).str(); }

// For 90000 ms used of 120000 the text is "01:30 / 02:00 (75%)", with "NOTIME " in front when the
// level is untimed. Going over the limit shows more than 100%.
std::string TimeText() {
    const int used = TimerPanel.time_used_ms;
    // A limit of 0 becomes 1 ms to avoid dividing by zero below; it still prints as 00:00.
    const int limit = TimerPanel.time_limit_ms != 0 ? TimerPanel.time_limit_ms : 1;
    const std::string text = (boost::format("%1% / %2% (%3%)") % MinutesSeconds(used) % MinutesSeconds(limit) %
                              (static_cast<long long>(used) * 100 / limit))
                                 .str();
    return LevelTimed ? text : "NOTIME " + text;
}

// The fraction is cut off, not rounded: 1999 ms counts as 1 second.
int RemainingSeconds() { return static_cast<int>(TimerPanel.remaining_ms * 0.001); }

}  // namespace

// Part seconds are dropped and minutes do not roll over into hours: 125900 ms gives "02:05" and
// 3725000 ms gives "62:05".
std::string MinutesSeconds(int ms) {
    const int seconds = ms / 1000;
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// Castle levels have a line for normal and puzzle modes alone. Outside the castle, puzzle has none
// and "med" is written as ISPY. StartLevel skips the write when the result is empty.
std::string LevelStartLogLine() {
    if (CastleFlag) {
        const char* kind = CurrentLevelMode == "normal" ? "NORMAL" : CurrentLevelMode == "puzzle" ? "PUZZLE" : nullptr;
        if (!kind) return std::string();
        return (boost::format("\n========== LEVEL START - CASTLE %1% - %2% ==========") % kind % CurrentLevelName)
            .str();
    }
    const char* kind = CurrentLevelMode == "normal"  ? "NORMAL"
                       : CurrentLevelMode == "crash" ? "CRASH"
                       : CurrentLevelMode == "bonus" ? "BONUS"
                       : CurrentLevelMode == "med"   ? "ISPY"
                                                     : nullptr;
    // A null kind must leave before the format call, which would otherwise be handed a null
    // string.
    if (!kind) return std::string();
    return (boost::format("\n========== LEVEL START - %1% - %2% (chapter=%3%, type=%4%, common_num=%5%) ==========") %
            kind % CurrentLevelName % CurrentProfile.chapter % CurrentProfile.level_type % CurrentProfile.level_common)
        .str();
}

// WinLevel calls this after progress has moved on and the stats are added, so TOTAL is the
// profile's gold at that point, not at the level's start.
std::string LevelWinLogLine() {
    const TimerPanelModule& t = TimerPanel;
    if (CastleFlag) {
        if (CurrentLevelMode == "normal") {
            return (boost::format("\n========== LEVEL WIN - CASTLE NORMAL - %1%, TIME = %2% ==========") %
                    CurrentLevelName % TimeText())
                .str();
        }
        // A puzzle is measured in moves, so the line gives moves left over the move limit in place
        // of a time.
        if (CurrentLevelMode == "puzzle") {
            return (boost::format("\n========== LEVEL WIN - CASTLE PUZZLE - %1%, TURNS REMAIN = %2%/%3% ==========") %
                    CurrentLevelName % t.puzzle_moves_left % t.puzzle_move_limit)
                .str();
        }
        return std::string();
    }
    if (CurrentLevelMode == "normal") {
        // The untimed form leaves out the "t" part, remaining seconds and the gold for them. In
        // both forms a number in brackets is the gold credited for the value before it.
        const std::string gold =
            LevelTimed ? (boost::format("GOLD ( g = %1%, s = %2%(%3%), t = %4%(%5%) ) = %6%, TOTAL = %7%") %
                          t.gold_collected % t.level_score % t.score_gold % RemainingSeconds() % t.time_gold %
                          t.level_gold_total % CurrentProfile.gold)
                             .str()
                       : (boost::format("GOLD ( g = %1%, s = %2%(%3%) ) = %4%, TOTAL = %5%") % t.gold_collected %
                          t.level_score % t.score_gold % t.level_gold_total % CurrentProfile.gold)
                             .str();
        return (boost::format("\n========== LEVEL WIN - NORMAL - %1%, TIME = %2%, %3% ==========") % CurrentLevelName %
                TimeText() % gold)
            .str();
    }
    if (CurrentLevelMode == "bonus") {
        const std::string gold = (boost::format("GOLD ( g = %1%, s = %2%(%3%) ) = %4%, TOTAL = %5%, CHESTS = %6%") %
                                  t.gold_collected % t.level_score % t.score_gold % t.level_gold_total %
                                  CurrentProfile.gold % t.chests_opened)
                                     .str();
        return (boost::format("\n========== LEVEL WIN - BONUS - %1%, %2% ==========") % CurrentLevelName % gold).str();
    }
    if (CurrentLevelMode == "crash") {
        return (boost::format("\n========== LEVEL WIN - CRASH - %1%, TIME = %2% ==========") % CurrentLevelName %
                TimeText())
            .str();
    }
    // A "med" win ends up here with an empty line; the hidden-object game writes its own ISPY WIN
    // line.
    return std::string();
}

}  // namespace game
