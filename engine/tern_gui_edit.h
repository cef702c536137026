// A one-line text field (GUI type 5). It takes the characters typed on the
// keyboard, filters them by character class, by the font and by an optional
// handler, keeps the text within a maximum width, deletes with Backspace,
// reports Enter, and keeps a cursor node at the end of the text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tern_gui_element.h"

namespace tern_engine {

class TextNode;

namespace Gui {

class Edit : public Element {
public:
    // Bits of SetAllowedChars: the character classes taken.
    enum CharClass {
        kLetters = 0x1,
        kDigits = 0x2,
        kPunctuation = 0x4,  // without the apostrophe and the double quote
        kSpace = 0x8,
        kQuotes = 0x10,  // the apostrophe and the double quote, together with kPunctuation
    };
    static const int kDefaultAllowedChars = kLetters | kDigits | kPunctuation | kSpace;

    // Gets the edit and the text as UTF-8.
    typedef std::function<void(Edit*, const std::string&)> EnterHandler;
    // Gets the edit, the text as UTF-8 and the typed character; false drops
    // the character before anything else happens.
    typedef std::function<bool(Edit*, const std::string&, char16_t)> CharFilter;

    // Keys: max_width (0: no limit), background and text ({name, transform}
    // tables; a missing one raises Lua::Error), cursor (a node name).
    explicit Edit(const Lua::StackValue& descriptor);

    void SetText(const std::string& utf8);
    std::string GetText() const;
    void SetAllowedChars(int bits) { allowed_chars_ = bits; }
    void SetOnEnter(const EnterHandler& handler) { on_enter_ = handler; }
    void SetOnChar(const CharFilter& filter) { on_char_ = filter; }

protected:
    // Takes every character typed in the frame, in order, whether the
    // mouse is over the field or not.
    void OnFrame() override;

private:
    // One typed character: the filter, then Backspace, Enter or the text.
    void Take(char16_t c);
    // Appends c when the classes and the font allow it; true when it did.
    bool Append(char16_t c);
    // Shows the text and puts the cursor at its right end.
    void UpdateText(const std::u16string& text);

    NodePtr background_;
    NodePtr cursor_;
    std::shared_ptr<TextNode> text_node_;
    std::u16string text_;
    float max_width_ = 0;
    int allowed_chars_ = kDefaultAllowedChars;
    EnterHandler on_enter_;
    CharFilter on_char_;
};

}  // namespace Gui
}  // namespace tern_engine
