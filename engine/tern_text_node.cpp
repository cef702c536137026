/*
 * Turns a string into letter nodes and runs them each frame. SetText converts to UTF-16,
 * SetWideText wraps and stores the result, and Layout rebuilds the letters from it, so font,
 * alignment and maximum width must be set before the text. OnUpdate lets the animation module set
 * the glyph transforms and then updates the letters; OnRender places and draws them. Wrapping and
 * layout measure with the same advances, which keeps line breaks and alignment in step with the
 * drawn glyphs.
 */
#include "engine/tern_text_node.h"

#include <algorithm>
#include <cwctype>

#include "engine/tern_core.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"

namespace tern_engine {

namespace {

// Shared by all text nodes and read only while wrapping, so a change leaves text already set as it
// is.
int g_word_wrap_mode = 1;

const char16_t kLineFeed = u'\n';

bool IsSpace(char16_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

bool IsBreakOpportunity(char16_t c) {
    if (g_word_wrap_mode == 0) return true;
    if (g_word_wrap_mode == 1) return IsSpace(c);
    return false;
}

// The text from its first character that is not white space; a line feed
// always stops the skipping and stays.
std::u16string TrimLeadingSpace(const std::u16string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] != kLineFeed && IsSpace(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

void SetWordWrapMode(int mode) { g_word_wrap_mode = mode; }
int GetWordWrapMode() { return g_word_wrap_mode; }

void LetterNodeList::SetLetterTransform(int index, const NodeTransform& t) {
    if (index < 0 || index >= Count()) return;
    // Only the glyph moves. The letter node keeps the position Layout gave it, so a transform is
    // relative to the letter's resting place.
    if (NodePtr glyph = letters_[static_cast<size_t>(index)]->GetChild(0)) glyph->SetNodeData(t);
}

TextNode::TextNode() = default;

TextNode::TextNode(const TextNode& other)
    : Node(other),
      text_(other.text_),
      font_(other.font_),
      max_width_(other.max_width_),
      v_al_(other.v_al_),
      h_al_(other.h_al_),
      text_width_(other.text_width_),
      line_count_(other.line_count_),
      vivid_letters_(other.vivid_letters_),
      module_(other.module_ ? other.module_->Clone() : nullptr) {
    // The letters are cloned, not laid out again, so the copy keeps their present state; each
    // needs the new node as its parent.
    letters_.letters_.reserve(other.letters_.letters_.size());
    for (const NodePtr& letter : other.letters_.letters_) {
        NodePtr copy = letter->CloneTree(true);
        copy->SetParent(this);
        letters_.letters_.push_back(copy);
    }
}

TextNode::~TextNode() { DropLetters(); }

NodePtr TextNode::Clone() const { return NodePtr(new TextNode(*this)); }

void TextNode::LoadProperties(const Lua::StackValue& d) {
    // The qualifier is needed because the member GetFont hides the free function. The fields up to
    // SetText must be read first, since wrapping and layout use them.
    font_ = tern_engine::GetFont(d["font"].ToString(), true);
    h_al_ = d["h_al"].ToInt();
    v_al_ = d["v_al"].ToInt();
    max_width_ = static_cast<float>(d["max_width"].ToFloat());
    vivid_letters_ = d["vivid_letters"].ToBool();
    SetText(d["text"].ToString());
    Lua::StackValue algorithm = d["algorithm"];
    if (algorithm.IsTable()) module_ = CreateTextModule(algorithm);
}

void TextNode::OnUpdate() {
    if (module_) module_->Update(this, GetFrameDelta());
    for (size_t i = 0; i < letters_.letters_.size(); ++i) {
        // The copied pointer keeps the letter alive even if its update lays the text out again and
        // empties the list.
        const NodePtr letter = letters_.letters_[i];
        letter->Update(true);
    }
}

void TextNode::OnRender() {
    for (size_t i = 0; i < letters_.letters_.size(); ++i) {
        const NodePtr letter = letters_.letters_[i];
        letter->UpdateWorld(true);
        letter->Render(true);
    }
}

void TextNode::SetText(const std::string& utf8) { SetWideText(FromUtf8(utf8)); }

void TextNode::SetWideText(const std::u16string& text) {
    // The stored text includes the line feeds added by wrapping, and GetText returns them. Layout
    // itself never looks at max_width_.
    text_ = max_width_ > 0 ? Wrap(text) : text;
    Layout();
}

float TextNode::Advance(char16_t c) const {
    const int g = font_->GetCharFrame(c);
    if (g == 0) return static_cast<float>(font_->GetDefaultCharWidth());
    return static_cast<float>(font_->GetGlyphWidth(g) - font_->GetGlyphOffset(g));
}

float TextNode::MeasureLine(const std::u16string& s, size_t start, bool keep_leading_space) const {
    if (!font_) return 0;
    size_t i = start;
    if (!keep_leading_space) {
        while (i < s.size() && IsSpace(s[i])) ++i;
    }
    float width = 0;
    for (; i < s.size() && s[i] != kLineFeed; ++i) width += Advance(s[i]);
    // The half advance is added even to an empty line, and the division is whole: a default width
    // of 7 adds 3.
    return width + static_cast<float>(font_->GetDefaultCharWidth() / 2);
}

// Greedy wrapping by words. A break opportunity stays at the end of its word,
// and a word wider than max_width is never split: it gets a line of its own.
std::u16string TextNode::Wrap(const std::u16string& text) const {
    // The added line feed sends the last word through the same branch as any paragraph end; one
    // feed is taken off again at the end.
    const std::u16string source = text + kLineFeed;
    std::u16string out, line, word;
    for (char16_t h : source) {
        word += h;
        // Both measures carry the half advance. If each character and the default advance are 10
        // and max_width is 70, "ab cd ef" first joins "ab " and "cd " (35 + 35 is not over 70),
        // then "ef" breaks off (65 + 25 = 90).
        const float lw = MeasureLine(line, 0, false);
        const float ww = MeasureLine(word, 0, true);
        if (h == kLineFeed) {
            out += TrimLeadingSpace(line);
            if (ww + lw > max_width_) out += kLineFeed;
            out += TrimLeadingSpace(word);
            line.clear();
            word.clear();
            continue;
        }
        if (!IsBreakOpportunity(h)) continue;
        if (ww + lw > max_width_) {
            out += TrimLeadingSpace(line);
            if (!out.empty()) out += kLineFeed;
            line = word;
        } else {
            line += word;
        }
        word.clear();
    }
    if (!out.empty() && out.back() == kLineFeed) out.pop_back();
    return out;
}

hgeVector TextNode::GetLetterOrigin(float block_height, int line, float line_width, float x) const {
    float ox = 0, oy = 0;
    switch (h_al_) {
    case 0: ox = x; break;
    case 1: ox = x - line_width * 0.5f; break;
    case 2: ox = x - line_width; break;
    default: break;
    }
    const float y0 = static_cast<float>(line * (font_->GetDh() + font_->GetFh()));
    switch (v_al_) {
    case 0: oy = y0; break;
    case 1: oy = y0 - block_height * 0.5f; break;
    case 2: oy = y0 - block_height; break;
    default: break;
    }
    return hgeVector(ox, oy);
}

void TextNode::DropLetters() {
    for (const NodePtr& letter : letters_.letters_) {
        // A letter that has since been given another parent keeps it.
        if (letter->GetParent() == this) letter->SetParent(nullptr);
    }
    letters_.letters_.clear();
}

void TextNode::Layout() {
    DropLetters();
    if (!font_) return;
    const int feeds = static_cast<int>(std::count(text_.begin(), text_.end(), kLineFeed));
    line_count_ = feeds + 1;
    const float block_height = static_cast<float>(feeds * font_->GetDh() + (feeds + 1) * font_->GetFh());
    const int half = static_cast<int>(font_->GetSprite().GetHeight()) / 2;

    int line = 0;
    float x = 0, z = 0;
    float line_width = MeasureLine(text_, 0, true);
    float widest = line_width;
    for (size_t i = 0; i < text_.size(); ++i) {
        const char16_t c = text_[i];
        if (c == kLineFeed) {
            line_width = MeasureLine(text_, i + 1, true);
            widest = std::max(widest, line_width);
            x = 0;
            ++line;
            continue;
        }
        const int g = font_->GetCharFrame(c);
        // Such a character moves the pen but makes no letter, so the indexes the animation modules
        // see count drawn glyphs, not characters of the text.
        if (g == 0) {
            x += static_cast<float>(font_->GetDefaultCharWidth());
            continue;
        }
        const float w = static_cast<float>(font_->GetGlyphWidth(g));
        NodePtr letter = NodeFactory::Instance().CreatePlainNode();
        std::shared_ptr<ImageNode> glyph = font_->GetCharSprite(c);
        letter->SetLayer(GetLayer(), true);
        // Taking off the offset here and adding w below moves the pen by exactly Advance(c). With
        // width 12 and offset 2, a pen at 50 draws at 48 and ends at 60.
        x -= static_cast<float>(font_->GetGlyphOffset(g));
        glyph->SetVivid(vivid_letters_);
        // The glyph pivots about its right edge at mid height; its cell's
        // top-left corner lands on the letter origin.
        glyph->GetSprite().SetHotSpot(w, static_cast<float>(half));
        const hgeVector origin = GetLetterOrigin(block_height, line, line_width, x);
        letter->SetPosition(origin.x + w, origin.y + static_cast<float>(half), true);
        letter->SetZ(z);
        z += 0.001f;
        x += w;
        // The glyph must be child 0, where SetLetterTransform looks for it.
        letter->AddChild(glyph, false);
        letter->SetParent(this);
        letters_.letters_.push_back(letter);
    }
    text_width_ = widest;
}

}  // namespace tern_engine
