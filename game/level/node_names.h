// Numbered node, FX and sound names ("element_fly_0_%1%" with 3 gives
// "element_fly_0_3"). The board builds hundreds of these in a frame of
// blasts and refills, so this is a plain substitution, not a formatter.
#pragma once

#include <cstring>
#include <string>

namespace game {

// The pattern with every "%1%" replaced by n in decimal.
inline std::string Numbered(const char* pattern, int n) {
    const std::string number = std::to_string(n);
    std::string out;
    out.reserve(std::strlen(pattern) + number.size());
    for (const char* p = pattern; *p;) {
        if (p[0] == '%' && p[1] == '1' && p[2] == '%') {
            out += number;
            p += 3;
        } else {
            out += *p++;
        }
    }
    return out;
}

}  // namespace game
