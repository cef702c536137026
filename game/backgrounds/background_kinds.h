// The table of background kind names and the kind object that serves each.
// Two pairs of names share one object; the difference lies in their files.
// A name matches only when the whole string is equal, letter case included.
#pragma once

#include <string>
#include <vector>

namespace game {

class BackgroundKind;

// Null for a name that is not in the table.
BackgroundKind* FindBackgroundKind(const std::string& name);
// Every name, in the order of the table.
std::vector<std::string> BackgroundKindNames();

}  // namespace game
