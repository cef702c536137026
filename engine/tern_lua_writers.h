// Writers of one named value as a line of Lua source, read back by the
// loaders of effects, modules, emitters and affectors. Numbers always use a
// full stop; texts are written as Lua string literals that read back as the
// same text.
#pragma once

#include <string>

#include "engine/tern_color.h"

namespace tern_engine {

std::string FormatFloat(float v);                                  // "%f"
std::string FormatFloatPair(float a, float b);                     // "{ %f, %f }"
std::string FormatLuaNumber(const std::string& name, float v);     // "name = %.3f;"
std::string FormatLuaPair(const std::string& name, float a, float b);  // "name = { %.3f, %.3f };"
std::string FormatLuaColor(const std::string& name, const ColorRGBA& c);  // "name = { a, r, g, b };"
std::string FormatLuaInt(const std::string& name, int v);          // "name = v;"
std::string FormatLuaString(const std::string& name, const std::string& s);  // name = "s";

// A Lua string literal with its quotes: backslash, quote, line breaks and
// control characters escaped.
std::string QuoteLuaString(const std::string& s);

}  // namespace tern_engine
