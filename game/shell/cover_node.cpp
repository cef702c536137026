/*
 * Builds hover hints from a Lua script and runs them by the mouse position. In a CoverNode, Update
 * measures the rest time and calls Show, BeginLeaving starts the disappear effect, and a later
 * Update takes the hint off when that effect has ended; Render only places and draws the tree.
 * CoverNodeSet owns a fixed array of hints and decides which of them are updated in a frame.
 * LoadCoverNodes has to run before hints are loaded, because they read their data from the shared
 * script state.
 */
#include "game/shell/cover_node.h"

#include <algorithm>
#include <cmath>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/keep_on_screen.h"

namespace game {

using namespace tern_engine;

Lua::State CoverNodeScript;

namespace {

// In the order of the Quadrant enum, which indexes this array; the tests in Show keep that order
// too.
const char* const kQuadrantKeys[CoverNode::kQuadrantCount] = {"left_up", "right_up", "right_down", "left_down"};

// An entry's own key, else the group's default for it.
Lua::StackValue EntryOrDefault(const Lua::StackValue& group, const Lua::StackValue& entry, const char* key,
                               const char* default_key) {
    // Only nil falls back to the default, so an entry can set 0 or an empty string of its own.
    Lua::StackValue v = entry[key];
    return v.IsNil() ? group[default_key] : v;
}

// A node without an effect counts as finished, so a leaving hint with nothing to wait for does not
// stay visible.
bool EffectFinished(const NodePtr& node) {
    const std::shared_ptr<FX>& fx = node ? node->GetFX() : nullptr;
    return !fx || fx->IsFinished();
}

// The room kept between a hint's words and the sides of its picture.
const float kWordsPadding = 24;

// The widest line of words in the tree.
float WidestWords(const NodePtr& node) {
    if (!node) return 0;
    float widest = 0;
    // The absolute value keeps a mirrored text, whose scale is negative, from counting as narrower
    // than nothing.
    if (auto text = std::dynamic_pointer_cast<TextNode>(node)) widest = text->GetTextWidth() * std::fabs(text->GetLocal().hscale);
    for (int i = 0; i < node->GetChildCount(); ++i) widest = std::max(widest, WidestWords(node->GetChild(i)));
    return widest;
}

// The picture a window draws: the window itself, or its first picture.
std::shared_ptr<ImageNode> WindowPicture(const NodePtr& window, const NodePtr& content) {
    if (auto image = std::dynamic_pointer_cast<ImageNode>(window)) return image;
    for (int i = 0; window && i < window->GetChildCount(); ++i) {
        const NodePtr child = window->GetChild(i);
        // The hint's content is passed over, so a picture that belongs to it is not taken for the
        // window's own.
        if (child == content) continue;
        if (auto image = std::dynamic_pointer_cast<ImageNode>(child)) return image;
    }
    return nullptr;
}

}  // namespace

void LoadCoverNodes() {
    // The directory is read from the engine's Lua state, which must have set it by now. The file
    // name is joined on directly, so the directory has to end in a separator.
    const std::string dir = Lua::GetEngineState()->GetGlobal("shared_config_dir").ToString();
    CoverNodeScript.DoFile(dir + "covernode.lua");
}

// ---- CoverNode -------------------------------------------------------------

void CoverNode::Load(const std::string& group, const std::string& entry) {
    group_ = group;
    entry_ = entry;
    Lua::StackValue g = CoverNodeScript.GetGlobal("covernodes")[group];
    Lua::StackValue e = g[entry];
    ttime_ = EntryOrDefault(g, e, "ttime", "default_ttime").ToInt();
    win_ = EntryOrDefault(g, e, "win", "default_win").ToString();
    intersect_group_ = EntryOrDefault(g, e, "intersect_group", "default_intersect_group").ToString();
    fx_app_ = EntryOrDefault(g, e, "fx_app", "default_fx_app").ToString();
    fx_dis_ = EntryOrDefault(g, e, "fx_dis", "default_fx_dis").ToString();
    sound_app_name_ = g["sound_app_name"].ToString();
    sound_dis_name_ = g["sound_dis_name"].ToString();
    intersect_ = e["intersect"].ToString();
    node_ = e["node"].ToString();

    Lua::StackValue style = CoverNodeScript.GetGlobal("windows")[win_];
    Lua::StackValue names = style["node"];
    Lua::StackValue spots = style["hotspot"];
    for (int q = 0; q < kQuadrantCount; ++q) {
        window_names_[q] = names[kQuadrantKeys[q]].ToString();
        Lua::ReadVector(hotspots_[q], spots[kQuadrantKeys[q]]);
    }

    NodeFactory& factory = NodeFactory::Instance();
    // The levels have separate jobs: root_ is put at the mouse, holder_ runs the effects, and
    // window_ is exchanged by Show while content_ and spare_ move from one window to the next.
    root_ = factory.CreateNode("noimage");
    holder_ = factory.CreateNode("noimage");
    // A start value only: Show replaces it by the window for the mouse's quadrant before anything
    // is drawn.
    window_ = factory.CreateNode(window_names_[kLeftUp]);
    content_ = factory.CreateNode(node_);
    spare_ = factory.CreateNode("noimage");
    window_->AddChild(content_, false);
    window_->AddChild(spare_, false);
    holder_->AddChild(window_, false);
    root_->AddChild(holder_, false);

    hover_ms_ = 0;
    enabled_ = true;
    hovering_ = shown_ = visible_ = false;
}

void CoverNode::Show(bool on) {
    if (!on) {
        if (shown_) BeginLeaving();
        return;
    }
    // A hint already up is left alone, so its effect and sound do not start again. An empty
    // holder_ means that Load has not run.
    if (shown_ || !holder_) return;
    hovering_ = false;
    shown_ = true;
    visible_ = true;

    const hgeVector mouse = GetMousePos();
    const float half_w = static_cast<float>(EngineConfig.screen_width / 2);
    const float half_h = static_cast<float>(EngineConfig.screen_heigth / 2);
    // The old window is about to be dropped, so the nodes that are kept are taken off it first.
    holder_->RemoveChild(window_, false);
    window_->RemoveChild(content_, false);
    window_->RemoveChild(spare_, false);
    // Tested in this order; a later test that also holds wins, so the lower
    // half of the middle line takes the left window.
    const bool tests[kQuadrantCount] = {
        mouse.x < half_w && mouse.y < half_h,
        mouse.x >= half_w && mouse.y < half_h,
        mouse.x >= half_w && mouse.y >= half_h,
        mouse.x <= half_w && mouse.y >= half_h,
    };
    hgeVector hotspot;
    // On a 1024 x 768 screen with the mouse at (512, 400), the third and fourth tests both hold:
    // the right window is made first and then replaced by the left one.
    for (int q = 0; q < kQuadrantCount; ++q) {
        if (!tests[q]) continue;
        window_ = NodeFactory::Instance().CreateNode(window_names_[q]);
        window_->SetPosition(hotspots_[q].x, hotspots_[q].y, true);
        hotspot = hotspots_[q];
    }
    window_->AddChild(content_, false);
    window_->AddChild(spare_, false);
    // Fitting comes after the children are attached, because it may have to correct their scale.
    FitWindowToWords(hotspot);
    holder_->AddChild(window_, false);
    holder_->StartFX(fx_app_);
    PlaySound(sound_app_name_, -1000);
}

void CoverNode::FitWindowToWords(const hgeVector& hotspot) {
    window_offset_ = hotspot;
    // A half width of 0 tells Render that there is no size to keep on the screen, so the window
    // stays at its hotspot.
    half_width_ = half_height_ = 0;
    std::shared_ptr<ImageNode> picture = WindowPicture(window_, content_);
    if (!picture) return;
    NodeTransform look = picture->GetLocal();
    const float picture_width = picture->GetSprite().GetWidth();
    const float width = picture_width * std::fabs(look.hscale);
    const float needed = WidestWords(content_) + 2 * kWordsPadding;
    if (needed > width && picture_width > 0) {
        // Words 300 wide need 300 + 2 * 24 = 348. A picture 200 wide at scale 1 is then widened by
        // 1.74.
        const float widen = needed / width;
        look.hscale *= widen;
        picture->SetNodeData(look);
        // A window that is its picture widens its words with it: they keep
        // their own width.
        if (picture == window_) {
            for (int i = 0; i < window_->GetChildCount(); ++i) {
                const NodePtr child = window_->GetChild(i);
                NodeTransform t = child->GetLocal();
                t.hscale /= widen;
                // The place is divided as well: with a factor of 1.74, a child at x 87 is stored
                // at 50, which the window's scale brings back to 87.
                t.x /= widen;
                child->SetNodeData(t);
            }
        }
        // The side towards the mouse stays where it was.
        window_offset_.x += (hotspot.x < 0 ? -1 : 1) * (needed - width) / 2;
    }
    half_width_ = std::max(width, needed) / 2;
    half_height_ = picture->GetSprite().GetHeight() * std::fabs(look.vscale) / 2;
}

void CoverNode::BeginLeaving() {
    holder_->StartFX(fx_dis_);
    // visible_ is left set, so Render goes on drawing until Update sees the effect finished.
    shown_ = false;
    hovering_ = false;
    PlaySound(sound_dis_name_, -1000);
}

// The hover state is not touched: a hint still waiting keeps its count, while one that was up has
// to wait its full rest time again.
void CoverNode::Hide() {
    shown_ = false;
    visible_ = false;
}

bool CoverNode::Update() {
    if (!enabled_) return false;
    const bool on_shape = IsMouseInShape(intersect_group_, intersect_, kNoPlacement, kNoPlacement);
    if (on_shape) {
        // The count starts only on entering the shape; later frames on it fall through and add to
        // the same count.
        if (!shown_ && !hovering_) {
            hovering_ = true;
            hover_ms_ = 0;
        }
    } else {
        if (shown_) BeginLeaving();
        hovering_ = false;
    }
    if (visible_ && !shown_ && EffectFinished(holder_)) {
        // If the mouse came back during the disappear effect, its waiting is dropped here too and
        // the rest time starts over in the next update.
        hovering_ = shown_ = visible_ = false;
    }
    if (hovering_) {
        hover_ms_ += GetFrameDeltaMs();
        // With a rest time of 500, a total of 500 still waits and 501 brings the hint up.
        if (hover_ms_ > ttime_) Show(true);
    }
    return on_shape;
}

void CoverNode::Render() {
    if (!enabled_ || !visible_ || !root_) return;
    // A leaving hint is no longer moved, so it fades or slides away from its last place rather
    // than with the mouse.
    if (shown_) {
        const hgeVector mouse = GetMousePos();
        root_->SetPosition(mouse.x, mouse.y, true);
        if (window_ && half_width_ > 0) {
            const float x = KeepOnScreen(mouse.x + window_offset_.x, -half_width_, half_width_,
                                         static_cast<float>(EngineConfig.screen_width));
            const float y = KeepOnScreen(mouse.y + window_offset_.y, -half_height_, half_height_,
                                         static_cast<float>(EngineConfig.screen_heigth));
            // The window hangs under root_, which is at the mouse, so the screen position is
            // turned into an offset: a kept x of 850 with the mouse at 1000 gives -150.
            window_->SetPosition(x - mouse.x, y - mouse.y, false);
        }
    }
    UpdateAndRenderNode(root_);
}

// ---- CoverNodeSet ----------------------------------------------------------

void CoverNodeSet::LoadManager(const std::string& list) {
    // Only the flags are cleared; Load overwrites a slot's old contents when the slot is taken
    // again.
    for (bool& u : used_) u = false;
    Lua::StackValue managers = CoverNodeScript.GetGlobal("managers");
    // A list the data lacks leaves the set empty.
    Lua::StackValue pairs = managers.IsTable() ? managers[list] : managers;
    if (!pairs.IsTable()) return;
    for (int i = 1; i <= kSlotCount; ++i) {
        Lua::StackValue pair = pairs[i];
        if (!pair.IsTable()) break;
        Add(pair[1].ToString(), pair[2].ToString());
    }
}

void CoverNodeSet::Add(const std::string& group, const std::string& entry) {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s]) continue;
        slots_[s].Load(group, entry);
        // Set after Load, so a Load that throws leaves the slot free.
        used_[s] = true;
        return;
    }
}

void CoverNodeSet::Update() {
    int limit = kSlotCount;  // no hint up: no limit
    for (int s = 0; s < kSlotCount; ++s) {
        if (!used_[s] || !slots_[s].IsShown()) continue;
        slots_[s].Update();
        // With slot 5 up, slots 0 to 4 are tested below and 6 to 49 wait, even if slot 5 has just
        // begun to leave.
        limit = s;
    }
    // The lower slot wins: while a hint is up, the hidden slots above it wait;
    // touching a lower slot's shape dismisses the hint that is up.
    for (int s = 0; s < limit; ++s) {
        if (!used_[s] || slots_[s].IsShown()) continue;
        if (!slots_[s].Update()) continue;
        for (int other = 0; other < kSlotCount; ++other) {
            // The others leave as soon as the shape is touched, before slot s has rested long
            // enough. Slot s itself is spared because it may have come up in this very update.
            if (other != s && used_[other] && slots_[other].IsShown()) slots_[other].Show(false);
        }
        return;
    }
}

void CoverNodeSet::Render() {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s]) slots_[s].Render();
    }
}

int CoverNodeSet::Find(const std::string& group, const std::string& entry) const {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s] && slots_[s].GetGroup() == group && slots_[s].GetEntry() == entry) return s;
    }
    return -1;
}

void CoverNodeSet::SetEnabled(CoverNode& node, bool on) {
    node.enabled_ = on;
    // The flags are dropped without an effect. Switching on changes none of them, so a hint
    // enabled again waits its full rest time.
    if (!on) node.shown_ = node.hovering_ = node.visible_ = false;
}

void CoverNodeSet::Enable(const std::string& group, const std::string& entry, bool on) {
    const int s = Find(group, entry);
    if (s >= 0) SetEnabled(slots_[s], on);
}

void CoverNodeSet::SetIntersect(const std::string& group, const std::string& entry, const std::string& name) {
    const int s = Find(group, entry);
    // An unknown pair is ignored. A hint that is up leaves at its next update if the mouse is not
    // on the new shape.
    if (s >= 0) slots_[s].SetIntersect(name);
}

void CoverNodeSet::EnableAll(bool on) {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s]) SetEnabled(slots_[s], on);
    }
}

void CoverNodeSet::HideAll() {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s]) slots_[s].Hide();
    }
}

// Bypasses the one-hint rule. At the next update, the enabled hints whose shape is not under the
// mouse begin to leave.
void CoverNodeSet::ShowAll(bool on) {
    for (int s = 0; s < kSlotCount; ++s) {
        if (used_[s]) slots_[s].Show(on);
    }
}

int CoverNodeSet::UsedCount() const {
    int n = 0;
    for (bool u : used_) n += u ? 1 : 0;
    return n;
}

}  // namespace game
