// What the game told through its events (game/shell/game_events.h), read
// from log lines: the one way a test reads what the game says it did.
#pragma once

#include <string>
#include <vector>

#include "game/shell/game_events.h"

namespace testing_support {

// The events among the lines, from the `from`-th line on, in order.
inline std::vector<game::EventLine> ToldEvents(const std::vector<std::string>& lines, size_t from = 0) {
    std::vector<game::EventLine> told;
    game::EventLine e;
    for (size_t i = from; i < lines.size(); ++i) {
        if (game::ReadEvent(lines[i], &e)) told.push_back(e);
    }
    return told;
}

// How many events of that kind the lines hold whose arguments begin with
// `arguments`.
inline int CountEvents(const std::vector<std::string>& lines, game::Event event,
                       const std::vector<std::string>& arguments = {}) {
    int n = 0;
    for (const game::EventLine& e : ToldEvents(lines)) {
        if (e.event != event || e.arguments.size() < arguments.size()) continue;
        bool same = true;
        for (size_t i = 0; i < arguments.size(); ++i) same = same && e.arguments[i] == arguments[i];
        n += same ? 1 : 0;
    }
    return n;
}

}  // namespace testing_support
