/*
 * Keeps streams of drifting image nodes going in a fixed array of slots. Load places the first
 * clouds through Spawn. Render calls Update, which cuts each cloud at the border, starts its
 * successor and frees finished slots, and then draws the rest by depth. A successor inherits its
 * predecessor's depth, so a stream keeps its layer however the slots are reused.
 */
#include "game/backgrounds/clouds.h"

#include "engine/tern_fx.h"
#include "engine/tern_node_factory.h"
#include "game/shell/random_geometry.h"

namespace game {

using tern_engine::hgeVector;

namespace {

// A node without an FX counts as finished, so its slot is freed instead of being held by a cloud
// that cannot move.
bool IsFinished(const tern_engine::ImageNode& node) {
    const std::shared_ptr<tern_engine::FX>& fx = node.GetFX();
    return !fx || fx->IsFinished();
}

}  // namespace

void Clouds::Load(const tern_engine::Lua::StackValue& table) {
    dir_border_ = table.GetField("dir_border").ToInt();
    border_min_ = table.GetField("limit_border_min").ToInt();
    border_max_ = table.GetField("limit_border_max").ToInt();
    const int count = table.GetField("num_clouds").ToInt();
    line_count_ = 0;
    // Freeing the slots and setting line_count_ to zero belong together: the new clouds take
    // depths from 0 again, and old clouds would otherwise mix into those lines.
    for (Slot& slot : slots_) slot.in_use = false;
    active_ = true;
    if (count < 1) return;
    const tern_engine::Lua::StackValue list = table.GetField("clouds");
    for (int i = 1; i <= count; ++i) {
        const tern_engine::Lua::StackValue c = list.GetIndex(i);
        SceneRect start_area, end_area, full_area;
        ReadLuaRect(start_area, c.GetField("rect_start_area"));
        ReadLuaRect(end_area, c.GetField("rect_end_area"));
        ReadLuaRect(full_area, c.GetField("rect_full_area"));
        hgeVector start_point;
        tern_engine::Lua::ReadVector(start_point, c.GetField("pos_start"));
        Spawn(c.GetField("node").ToString(), c.GetField("fx").ToString(), start_area, end_area, full_area,
              c.GetField("is_random_appear").ToBool(), start_point, c.GetField("move_type").ToInt());
    }
}

int Clouds::FreeSlot() const {
    for (int i = 0; i < kSlots; ++i) {
        if (!slots_[i].in_use) return i;
    }
    return -1;
}

int Clouds::InUseCount() const {
    int n = 0;
    for (const Slot& slot : slots_) n += slot.in_use ? 1 : 0;
    return n;
}

// A move type outside the three known ones moves freely.
hgeVector Clouds::EndPoint(const hgeVector& start, const SceneRect& end_area, int move_type) const {
    // Only the free coordinate is drawn from the end area; the other is taken from the start, so
    // the path stays level. A start at y 120 also ends at y 120.
    if (move_type == kHorizontal) {
        return hgeVector(static_cast<float>(RandomInRange(static_cast<int>(end_area.x1), static_cast<int>(end_area.x2))),
                         start.y);
    }
    if (move_type == kVertical) {
        return hgeVector(start.x,
                         static_cast<float>(RandomInRange(static_cast<int>(end_area.y1), static_cast<int>(end_area.y2))));
    }
    return RandomPointInSceneRect(end_area);
}

void Clouds::StartMotion(Slot& slot, const hgeVector& start, const hgeVector& end) {
    // The FX has to be attached before GetFX, since Restart acts on the one this call starts.
    slot.node->StartFX(slot.fx_name);
    tern_engine::FX& fx = *slot.node->GetFX();
    fx.Restart(start.x, start.y, end.x, end.y);
}

void Clouds::Spawn(const std::string& node_name, const std::string& fx_name, const SceneRect& start_area,
                   const SceneRect& end_area, const SceneRect& appear_area, bool random_appear,
                   const hgeVector& start_point, int move_type) {
    const int i = FreeSlot();
    if (i < 0) return;
    Slot& slot = slots_[i];
    slot.node_name = node_name;
    slot.fx_name = fx_name;
    slot.start_area = start_area;
    slot.end_area = end_area;
    slot.move_type = move_type;
    // A random first position lets the scene open with clouds already spread over the appear area.
    // Successors start in start_area instead.
    const hgeVector start = random_appear ? RandomPointInSceneRect(appear_area) : start_point;
    const hgeVector end = EndPoint(start, end_area, move_type);
    slot.node = tern_engine::CreateImageNode(node_name);
    const tern_engine::Sprite& sprite = slot.node->GetSprite();
    // The uncut rectangle and size are kept because Update shrinks the sprite's rectangle. Each
    // frame's cut is worked out from these values, not from the previous cut.
    sprite.GetTextureRect(&slot.tex_x, &slot.tex_y, &slot.tex_w, &slot.tex_h);
    sprite.GetHotSpot(&slot.hot_x, &slot.hot_y);
    slot.width = sprite.GetWidth();
    slot.height = sprite.GetHeight();
    StartMotion(slot, start, end);
    slot.node->GetFX()->SetPause(0, 0);
    // Each spawned cloud opens a new line: three clouds get depths 0, 1 and 2, and a successor of
    // the second stays at 1. With no free slot, Spawn returns before this and no line is added.
    slot.depth = line_count_;
    slot.successor_started = false;
    slot.in_use = true;
    ++line_count_;
}

// Copies the look, areas and depth of the given cloud into a free slot and draws a new path. The
// caller's slot is still marked in use here, so FreeSlot cannot hand it back and overwrite the
// source.
void Clouds::StartSuccessor(const Slot& from) {
    const int i = FreeSlot();
    if (i < 0) return;
    Slot& slot = slots_[i];
    // Copied field by field: `from` may be freed after this, never reused here.
    slot.node_name = from.node_name;
    slot.fx_name = from.fx_name;
    slot.tex_x = from.tex_x, slot.tex_y = from.tex_y, slot.tex_w = from.tex_w, slot.tex_h = from.tex_h;
    slot.hot_x = from.hot_x, slot.hot_y = from.hot_y;
    slot.width = from.width, slot.height = from.height;
    slot.move_type = from.move_type;
    slot.start_area = from.start_area;
    slot.end_area = from.end_area;
    slot.depth = from.depth;
    const hgeVector start = RandomPointInSceneRect(slot.start_area);
    const hgeVector end = EndPoint(start, slot.end_area, slot.move_type);
    slot.node = tern_engine::CreateImageNode(slot.node_name);
    StartMotion(slot, start, end);
    slot.successor_started = false;
    slot.in_use = true;
}

void Clouds::Update() {
    if (!active_) return;
    for (Slot& slot : slots_) {
        if (!slot.in_use) continue;
        const bool finished = IsFinished(*slot.node);
        const std::shared_ptr<tern_engine::FX>& fx = slot.node->GetFX();
        const hgeVector at = fx ? fx->GetPosition() : slot.node->GetPosition();
        // The position is that of the hot spot, so the hot spot offset is taken off to get the top
        // left corner that the border tests need.
        const float left = at.x - slot.hot_x, top = at.y - slot.hot_y;
        const float right = left + slot.width, bottom = top + slot.height;

        float visible_w = slot.width, visible_h = slot.height;
        const bool across_x = dir_border_ == 1 || dir_border_ == 2;
        const bool across_y = dir_border_ == 3 || dir_border_ == 4;
        // Only the right or bottom edge is cut. With a maximum of 800, a cloud 200 wide whose left
        // edge is at 700 reaches 900 and shows 200 - 100 = 100.
        if (across_x && right > border_max_) visible_w = slot.width - (right - border_max_);
        if (across_y && bottom > border_max_) visible_h = slot.height - (bottom - border_max_);
        if (visible_w > 1 && visible_h > 1) {
            slot.node->GetSprite().SetTextureRect(slot.tex_x, slot.tex_y, visible_w, visible_h, true);
        } else {
            // A cloud wholly or almost beyond the border shrinks to a 1 by 1 rectangle, so the
            // size never becomes zero or negative.
            slot.node->GetSprite().SetTextureRect(slot.tex_x, slot.tex_y, 1, 1, true);
        }

        bool crossed = false;
        // Directions 1 and 3 watch the leading left or top edge against the minimum, 2 and 4 the
        // right or bottom edge against the maximum. With another value a successor starts only
        // when the motion ends.
        switch (dir_border_) {
            case 1: crossed = left < border_min_; break;
            case 2: crossed = right > border_max_; break;
            case 3: crossed = top < border_min_; break;
            case 4: crossed = bottom > border_max_; break;
            default: break;
        }
        // The flag limits each cloud to one successor, since a crossed border stays crossed on
        // later frames and the end of the motion would count again.
        if (!slot.successor_started && (finished || crossed)) {
            slot.successor_started = true;
            StartSuccessor(slot);
        }
        // The slot is freed only after the successor has copied from it.
        if (finished) slot.in_use = false;
    }
}

void Clouds::Render() {
    if (!active_) return;
    Update();
    // One pass over the slots for each depth, because slot order says nothing about layers once
    // slots have been reused.
    for (int depth = 0; depth < line_count_; ++depth) {
        for (Slot& slot : slots_) {
            if (slot.in_use && slot.depth == depth) tern_engine::UpdateAndRenderNode(slot.node);
        }
    }
}

}  // namespace game
