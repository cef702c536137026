#include "engine/tern_gui_edit.h"

#include <cwctype>

#include "engine/tern_fnt.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace tern_engine {
namespace Gui {

namespace {
const float kBackgroundZ = -0.1f;
const float kTextZ = 0.0f;
const float kCursorZ = 0.1f;
const char16_t kBackspace = 8;
const char16_t kEnter = 13;

bool IsQuote(char16_t c) { return c == u'\'' || c == u'"'; }

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

Edit::Edit(const Lua::StackValue& d) : Element(d) {
    max_width_ = static_cast<float>(d["max_width"].ToFloat());
    const Lua::StackValue background = d["background"];
    background_ = NodeFactory::Instance().CreateNode(background[1].ToString());
    background_->SetNodeData(ReadNodeTransform(background[2]));
    cursor_ = NodeFactory::Instance().CreateNode(d["cursor"].ToString());
    const Lua::StackValue text = d["text"];
    text_node_ = CreateTextNode(text[1].ToString());
    text_node_->SetNodeData(ReadNodeTransform(text[2]));

    background_->SetZ(kBackgroundZ);
    text_node_->SetZ(kTextZ);
    cursor_->SetZ(kCursorZ);
    AddChild(background_, true);
    AddChild(text_node_, true);
    AddChild(cursor_, true);
    UpdateText(std::u16string());
}

void Edit::SetText(const std::string& utf8) { UpdateText(FromUtf8(utf8)); }

std::string Edit::GetText() const { return ToUtf8(text_); }

void Edit::OnFrame() {
    // A copy: a handler may read the input again.
    const std::u16string typed = GetTypedChars();
    for (char16_t c : typed) Take(c);
}

void Edit::Take(char16_t c) {
    if (on_char_ && !on_char_(this, ToUtf8(text_), c)) return;
    if (c == kBackspace) {
        if (!text_.empty()) {
            // A character beyond 16 bits goes as a whole.
            const size_t n = text_.size();
            const bool pair = n >= 2 && IsLowSurrogate(text_[n - 1]) && IsHighSurrogate(text_[n - 2]);
            text_.erase(n - (pair ? 2 : 1));
        }
    } else if (c == kEnter) {
        if (on_enter_) on_enter_(this, ToUtf8(text_));
    } else if (Append(c)) {
        // Only a character just added can make the text too wide: a preset
        // text that is wider already stays whole.
        if (max_width_ > 0 && text_node_->MeasureLine(text_, 0, true) > max_width_) text_.pop_back();
    }
    UpdateText(text_);
}

bool Edit::Append(char16_t c) {
    const wint_t w = static_cast<wint_t>(c);
    if (std::iswspace(w) && (allowed_chars_ & kSpace)) {
        // White space needs no glyph: it only advances.
        text_ += c;
        return true;
    }
    const FontPtr& font = text_node_->GetFont();
    const bool glyph = font && font->GetCharFrame(c) > 0;
    const bool allowed = (std::iswalpha(w) && (allowed_chars_ & kLetters)) ||
                         (std::iswdigit(w) && (allowed_chars_ & kDigits)) ||
                         (std::iswpunct(w) && (allowed_chars_ & kPunctuation) &&
                          (!IsQuote(c) || (allowed_chars_ & kQuotes)));
    if (!allowed || !glyph) return false;
    text_ += c;
    return true;
}

void Edit::UpdateText(const std::u16string& text) {
    text_ = text;
    text_node_->SetWideText(text_);
    // The text node is taken to be centred, so its right end is half its
    // width to the right of its position.
    const NodeTransform& t = text_node_->GetLocal();
    cursor_->SetPosition(t.x + text_node_->GetTextWidth() * 0.5f, t.y, true);
}

}  // namespace Gui
}  // namespace tern_engine
