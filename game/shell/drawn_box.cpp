/*
 * Finds the screen box of a node tree by taking the root and its descendants, boxing each image
 * node from its four scaled and turned corners, and merging the results.
 */
#include "game/shell/drawn_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tern_image_node.h"

namespace game {

using namespace tern_engine;

namespace {

// A picture's place on the screen: the box round its turned corners.
SceneRect DrawnPicture(const ImageNode& node) {
    const Sprite& sprite = node.GetSprite();
    const NodeTransform& w = node.GetWorld();
    float hot_x = 0, hot_y = 0;
    sprite.GetHotSpot(&hot_x, &hot_y);
    const float c = std::cos(w.angle), s = std::sin(w.angle);
    // Starts inside out, so the first corner sets all four sides.
    SceneRect r{1e9f, 1e9f, -1e9f, -1e9f};
    // Corners are measured from the hot spot, which the scale and turn leave in place: width 40
    // with hot_x 10 gives -10 and 30.
    for (const float cx : {-hot_x, sprite.GetWidth() - hot_x}) {
        for (const float cy : {-hot_y, sprite.GetHeight() - hot_y}) {
            const float dx = cx * w.hscale, dy = cy * w.vscale;
            const float x = w.x + dx * c - dy * s, y = w.y + dx * s + dy * c;
            r.x1 = std::min(r.x1, x), r.y1 = std::min(r.y1, y), r.x2 = std::max(r.x2, x), r.y2 = std::max(r.y2, y);
        }
    }
    return r;
}

}  // namespace

bool DrawnBox(const NodePtr& root, SceneRect* box) {
    if (!root) return false;
    std::vector<NodePtr> nodes{root};
    root->CollectDescendants(nodes, true);
    bool any = false;
    for (const NodePtr& node : nodes) {
        if (node->GetType() != kImageNodeType) continue;
        const SceneRect r = DrawnPicture(static_cast<const ImageNode&>(*node));
        // The first picture replaces whatever the caller's box held, so old contents never widen
        // the result.
        if (!any) *box = r;
        box->x1 = std::min(box->x1, r.x1), box->y1 = std::min(box->y1, r.y1);
        box->x2 = std::max(box->x2, r.x2), box->y2 = std::max(box->y2, r.y2);
        any = true;
    }
    return any;
}

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(const SceneRect& a, const SceneRect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

}  // namespace game
