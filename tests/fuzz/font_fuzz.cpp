// Font descriptors: FONTS.f from the input (run as data), loaded twice;
// every size must be held to its range and both loads must agree.
#include "engine/tern_fnt.h"
#include "engine/tern_lua.h"
#include "engine/tern_sandbox.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace tern_engine;

namespace {

// Everything a text layout reads from a font.
std::string Measures(const Font& font) {
    std::string m = std::to_string(font.GetFw()) + "," + std::to_string(font.GetFh()) + "," +
                    std::to_string(font.GetDh()) + "," + std::to_string(font.GetSymbolCount()) + ":";
    for (int g = 0; g < font.GetSymbolCount(); ++g) {
        m += std::to_string(font.GetGlyphWidth(g)) + "/" + std::to_string(font.GetGlyphOffset(g)) + ",";
    }
    for (int c = 0; c < 0x10000; ++c) {
        const int frame = font.GetCharFrame(static_cast<char16_t>(c));
        if (frame != 0) m += std::to_string(c) + ">" + std::to_string(frame) + ",";
    }
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    Lua::SandboxLimits limits;
    limits.max_instructions = 2 * 1000 * 1000;
    limits.max_memory_bytes = 8 * 1024 * 1024;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Lua::RunDataText(text, "fonts.lua", "FONTS", Lua::GetEngineState()->Handle(), &error, limits)) return 0;
    std::string first;
    try {
        FontPtr font = LoadFont("f");
        fuzz::Check(font != nullptr, "a font comes back");
        fuzz::Check(font->GetSymbolCount() >= 0 && font->GetSymbolCount() <= Font::kMaxSymbols, "glyph count held");
        for (int g = 0; g < font->GetSymbolCount(); ++g) {
            const long long advance =
                static_cast<long long>(font->GetGlyphWidth(g)) - font->GetGlyphOffset(g);
            fuzz::Check(advance >= -8192 && advance <= 8192, "glyph sizes held");
        }
        fuzz::Check(font->GetFh() >= 0 && font->GetFh() <= 4096 && font->GetDh() >= -4096 && font->GetDh() <= 4096,
                    "line sizes held");
        first = Measures(*font);
        ReleaseFonts();
        fuzz::Check(Measures(*LoadFont("f")) == first, "a font loads the same twice");
    } catch (const Lua::Error&) {
        // A descriptor of the wrong shape is refused by the binding.
    }
    ReleaseFonts();
    return 0;
}
