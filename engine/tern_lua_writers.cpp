/*
 * Renders a name and its value as one Lua assignment, without a line break at the end. Floats and
 * colours go through the fixed buffer of Printf, while integers and texts are joined as strings
 * and so have no length limit.
 */
#include "engine/tern_lua_writers.h"

#include <cstdint>
#include <cstdio>

namespace tern_engine {

namespace {
// Names are short keys: 1,023 characters are more than any line needs.
template <typename... Args>
std::string Printf(const char* format, Args... args) {
    // The arguments travel as C variadics, so callers pass c_str() and double or int, not
    // std::string. snprintf cuts a longer line to fit and still terminates it.
    char buf[1024];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// Cuts rather than rounds: 0.5 gives 127. The step through int matters for negative values, whose
// direct conversion from float to unsigned is undefined.
uint32_t Channel(float v) { return static_cast<uint32_t>(static_cast<int>(v * 255)); }
}  // namespace

std::string FormatFloat(float v) { return Printf("%f", static_cast<double>(v)); }

std::string FormatFloatPair(float a, float b) {
    return Printf("{ %f, %f }", static_cast<double>(a), static_cast<double>(b));
}

// Three decimals are kept, so 0.0004 reads back as 0.
std::string FormatLuaNumber(const std::string& name, float v) {
    return Printf("%s = %.3f;", name.c_str(), static_cast<double>(v));
}

std::string FormatLuaPair(const std::string& name, float a, float b) {
    return Printf("%s = { %.3f, %.3f };", name.c_str(), static_cast<double>(a), static_cast<double>(b));
}

std::string FormatLuaColor(const std::string& name, const ColorRGBA& c) {
    // Alpha 1, red 1, green 0.5 and blue 0 give 0xFFFF7F00, written as { 255, 255, 127, 0 }. The
    // parts are added, so a channel above 1 carries into its neighbour, as in ReadColor.
    const uint32_t word = Channel(c.b) + Channel(c.r) * 65536u + Channel(c.a) * 16777216u + Channel(c.g) * 256u;
    return Printf("%s = { %d, %d, %d, %d };", name.c_str(), static_cast<int>(word >> 24),
                  static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                  static_cast<int>(word & 0xFF));
}

std::string FormatLuaInt(const std::string& name, int v) { return name + " = " + std::to_string(v) + ";"; }

std::string FormatLuaString(const std::string& name, const std::string& s) {
    return name + " = " + QuoteLuaString(s) + ";";
}

std::string QuoteLuaString(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so bytes from 128 up pass through unchanged; as negative chars they would count as
    // below 32 and be escaped.
    for (unsigned char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 32 || c == 127) {
                    // Three digits, so a following digit cannot join the escape.
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\%03d", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace tern_engine
