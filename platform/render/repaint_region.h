// What a frame changed against the one before, as the parts of the screen
// to paint again. On a software renderer a frame's cost is the pixels it
// paints, and a level's stacked, blended background paints every pixel
// several times over while little of it moves: painting only where
// something changed, over the last finished picture, gives the same
// picture for a fraction of the work.
//
// A frame is the list of its signatures, one for each quad or clear in drawing
// order: a hash of everything that decides its pixels (corners, texture
// coordinates, colours, picture and its version, blend, filter) and its
// bounds. Signatures the two frames share, in the same order, paint the same
// pixels the same way; every other signature, of either frame, makes the cells
// of a coarse grid under its bounds dirty. A pixel outside them is painted
// by shared signatures only, in the same order, so it keeps its colour. The
// dirty cells go out as a few rectangles, or as the whole screen when
// nearly all of it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
namespace render {

class RepaintRegion {
public:
    struct Signature {
        uint64_t hash;
        float x0, y0, x1, y1;  // bounds in logical pixels
    };
    // Whole logical pixels, x1 and y1 past the end.
    struct Rect {
        int x0, y0, x1, y1;
    };
    // Finer cells paint less around each change, and make more rectangles
    // to join.
    static constexpr int kColumns = 32, kRows = 24;
    // Past this many rectangles, those whose joining adds least area join:
    // every rectangle draws again each batch that reaches into it.
    static constexpr size_t kMostRects = 12;
    // More than this paint the whole screen: joining them takes the cube of
    // their number.
    static constexpr size_t kMostRectsJoined = 64;

    // Where a signature that differs can change pixels, when its bounds say too
    // much: a turning picture that is mostly clear lights a small part of
    // them. Given whether the signature is of `now` and its index there, puts
    // rectangles that hold every pixel it may light into parts and returns
    // true; false leaves its bounds.
    using Outline = std::function<bool(bool now, size_t index, std::vector<Signature>& parts)>;
    void SetOutline(Outline outline) { outline_ = std::move(outline); }

    // The rectangles of a screen of w x h to paint again for `now`, drawn
    // over the picture `before` left; false when the whole screen is to be
    // painted (most of it changed, the changes lie scattered all over, or a
    // signature's bounds are not numbers).
    bool Find(const std::vector<Signature>& before, const std::vector<Signature>& now, int w, int h);
    const std::vector<Rect>& Rects() const { return rects_; }
    // The share of the screen's cells that changed, for the last Find.
    float DirtyShare() const { return dirty_share_; }

private:
    // False when the signature makes the whole screen dirty.
    bool Dirty(const Signature& m);
    // Dirty for the signature's outline, or its bounds.
    bool DirtyWhereLit(bool now, size_t index, const Signature& m);
    int CountDirty() const;
    // False when the cells lie too scattered to join into kMostRects.
    bool MakeRects();

    int w_ = 0, h_ = 0;
    uint32_t rows_[kRows] = {};  // a bit a column
    std::vector<Rect> rects_;
    float dirty_share_ = 0;
    Outline outline_;
    std::vector<Signature> parts_;
};

}  // namespace render
}  // namespace platform
