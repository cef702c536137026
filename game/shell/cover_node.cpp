#include "game/shell/cover_node.h"

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/shell/hit_shapes.h"

namespace game {

using namespace tern_engine;

Lua::State CoverNodeScript;

namespace {

const char* const kQuadrantKeys[CoverNode::kQuadrantCount] = {"left_up", "right_up", "right_down", "left_down"};

// An entry's own key, else the group's default for it.
Lua::StackValue EntryOrDefault(const Lua::StackValue& group, const Lua::StackValue& entry, const char* key,
                               const char* default_key) {
    Lua::StackValue v = entry[key];
    return v.IsNil() ? group[default_key] : v;
}

bool EffectFinished(const NodePtr& node) {
    const std::shared_ptr<FX>& fx = node ? node->GetFX() : nullptr;
    return !fx || fx->IsFinished();
}

}  // namespace

void LoadCoverNodes() {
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
    root_ = factory.CreateNode("noimage");
    holder_ = factory.CreateNode("noimage");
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
    if (shown_ || !holder_) return;
    hovering_ = false;
    shown_ = true;
    visible_ = true;

    const hgeVector mouse = GetMousePos();
    const float half_w = static_cast<float>(EngineConfig.screen_width / 2);
    const float half_h = static_cast<float>(EngineConfig.screen_heigth / 2);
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
    for (int q = 0; q < kQuadrantCount; ++q) {
        if (!tests[q]) continue;
        window_ = NodeFactory::Instance().CreateNode(window_names_[q]);
        window_->SetPosition(hotspots_[q].x, hotspots_[q].y, true);
    }
    window_->AddChild(content_, false);
    window_->AddChild(spare_, false);
    holder_->AddChild(window_, false);
    holder_->StartFX(fx_app_);
    PlaySound(sound_app_name_, -1000);
}

void CoverNode::BeginLeaving() {
    holder_->StartFX(fx_dis_);
    shown_ = false;
    hovering_ = false;
    PlaySound(sound_dis_name_, -1000);
}

void CoverNode::Hide() {
    shown_ = false;
    visible_ = false;
}

bool CoverNode::Update() {
    if (!enabled_) return false;
    const bool on_shape = IsMouseInShape(intersect_group_, intersect_, kNoPlacement, kNoPlacement);
    if (on_shape) {
        if (!shown_ && !hovering_) {
            hovering_ = true;
            hover_ms_ = 0;
        }
    } else {
        if (shown_) BeginLeaving();
        hovering_ = false;
    }
    if (visible_ && !shown_ && EffectFinished(holder_)) {
        hovering_ = shown_ = visible_ = false;
    }
    if (hovering_) {
        hover_ms_ += GetFrameDeltaMs();
        if (hover_ms_ > ttime_) Show(true);
    }
    return on_shape;
}

void CoverNode::Render() {
    if (!enabled_ || !visible_ || !root_) return;
    if (shown_) {
        const hgeVector mouse = GetMousePos();
        root_->SetPosition(mouse.x, mouse.y, true);
    }
    UpdateAndRenderNode(root_);
}

// ---- CoverNodeSet ----------------------------------------------------------

void CoverNodeSet::LoadManager(const std::string& list) {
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
        used_[s] = true;
        return;
    }
}

void CoverNodeSet::Update() {
    int limit = kSlotCount;  // no hint up: no limit
    for (int s = 0; s < kSlotCount; ++s) {
        if (!used_[s] || !slots_[s].IsShown()) continue;
        slots_[s].Update();
        limit = s;
    }
    // The lower slot wins: while a hint is up, the hidden slots above it wait;
    // touching a lower slot's shape dismisses the hint that is up.
    for (int s = 0; s < limit; ++s) {
        if (!used_[s] || slots_[s].IsShown()) continue;
        if (!slots_[s].Update()) continue;
        for (int other = 0; other < kSlotCount; ++other) {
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
    if (!on) node.shown_ = node.hovering_ = node.visible_ = false;
}

void CoverNodeSet::Enable(const std::string& group, const std::string& entry, bool on) {
    const int s = Find(group, entry);
    if (s >= 0) SetEnabled(slots_[s], on);
}

void CoverNodeSet::SetIntersect(const std::string& group, const std::string& entry, const std::string& name) {
    const int s = Find(group, entry);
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
