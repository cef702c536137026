// Text nodes (type 4): UTF-16 text in a bitmap font, wrapped to a maximum
// width, each line aligned horizontally and the block vertically around the
// node's origin. Every drawn character is a letter node of its own holding
// its glyph, so an animation module can move or scale letters one by one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_node.h"

namespace tern_engine {

class CFXMotionModule;

// The letters of a text node, in text order. A letter is a plain node whose
// only child, at index 0, is the glyph.
class LetterNodeList {
public:
    int Count() const { return static_cast<int>(letters_.size()); }
    // Replaces the local transform of letter index's glyph; out of range
    // does nothing.
    void SetLetterTransform(int index, const NodeTransform& t);
    // The letter node; index must be in range.
    const NodePtr& Get(int index) const { return letters_[static_cast<size_t>(index)]; }

private:
    friend class TextNode;
    std::vector<NodePtr> letters_;
};

class TextNode : public Node {
public:
    TextNode();
    ~TextNode() override;

    int GetType() const override { return kTextNodeType; }
    NodePtr Clone() const override;
    // "font", "h_al", "v_al", "max_width", "vivid_letters", "text", and an
    // optional "algorithm" table naming a letter animation.
    void LoadProperties(const Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    void OnRender() override;

    void SetText(const std::string& utf8);
    // Stores the text, wraps it when max_width > 0, and lays it out.
    void SetWideText(const std::u16string& text);
    // Rebuilds the letters from the stored text.
    void Layout();
    // The width of the line of s that begins at start, up to the next line
    // feed, plus half the default advance.
    float MeasureLine(const std::u16string& s, size_t start, bool keep_leading_space) const;

    const std::u16string& GetText() const { return text_; }
    const FontPtr& GetFont() const { return font_; }
    float GetTextWidth() const { return text_width_; }
    int GetLineCount() const { return line_count_; }
    // 0 left, 1 centred, 2 right of the node's origin.
    int GetHorizontalAlign() const { return h_al_; }
    LetterNodeList& GetLetters() { return letters_; }
    const LetterNodeList& GetLetters() const { return letters_; }
    const std::shared_ptr<CFXMotionModule>& GetModule() const { return module_; }

protected:
    TextNode(const TextNode& other);

private:
    std::u16string Wrap(const std::u16string& text) const;
    // The advance of a character: its glyph's width less its offset, or the
    // default advance when it has no glyph.
    float Advance(char16_t c) const;
    hgeVector GetLetterOrigin(float block_height, int line, float line_width, float x) const;
    void DropLetters();

    std::u16string text_;
    FontPtr font_;
    float max_width_ = 0;
    int v_al_ = 0;
    int h_al_ = 0;
    float text_width_ = 0;
    int line_count_ = 0;
    bool vivid_letters_ = false;
    LetterNodeList letters_;
    std::shared_ptr<CFXMotionModule> module_;
};

// Where text may break inside a paragraph: 0 after every character, 1 after
// white space, anything else nowhere.
void SetWordWrapMode(int mode);
int GetWordWrapMode();


}  // namespace tern_engine
