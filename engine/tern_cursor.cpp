/*
 * Keeps one process-wide stack of cursors and shows its back entry, either as a scene node under a
 * common root or as a system pointer. A push by name resolves the Lua descriptor and goes through
 * PushCursorEntry; push and pop both swap the root's child and let Show pick the form. InitCursors
 * must run first: until it has made the root, pushes, pops and updates leave the state alone.
 * UpdateCursor then carries the root along with the mouse.
 */
#include "engine/tern_cursor.h"

#include <deque>
#include <unordered_map>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_scene_registry.h"

namespace tern_engine {

namespace {

const char* const kSource = "tern_cursor";
const int kCursorLayer = 10000;
const int kHiddenPointer = 0;
// The game pushes its frame cursor on every change of name and never pops
// it, so the oldest entries are let go past this depth. Covers and
// uncovers of GUI elements nest far less deeply.
const size_t kMaxStackDepth = 32;

// Both forms are kept for each entry, so a pop can restore either without reading the Lua table
// again.
struct CursorEntry {
    NodePtr node;
    int id;
    bool force_custom;
};

struct CursorState {
    std::unordered_map<std::string, int> system_ids;
    NodePtr root;
    std::deque<CursorEntry> stack;
};

CursorState& State() {
    static CursorState state;
    return state;
}

void SetPointer(int id) {
    if (HGE* hge = GetHge()) hge->Cursor_SetSystem(id);
}

void SetHideMouse(bool hide) {
    if (HGE* hge = GetHge()) hge->System_SetState(HGE_HIDEMOUSE, hide);
}

// Needs a root, which the callers check. The configuration is applied first and force_custom then
// overrides it: with custom_cursor off and force_custom on, the root ends visible, the pointer id
// is 0 and the mouse is hidden.
void Show(int id, bool force_custom) {
    const NodePtr& root = State().root;
    if (EngineConfig.custom_cursor) {
        root->SetVisible(true);
        SetPointer(kHiddenPointer);
    } else {
        root->SetVisible(false);
        SetPointer(id);
    }
    SetHideMouse(EngineConfig.custom_cursor);
    if (force_custom) {
        root->SetVisible(true);
        SetPointer(kHiddenPointer);
        SetHideMouse(true);
    }
}

void Attach(const NodePtr& node) {
    const NodePtr& root = State().root;
    root->AddChild(node, true);
    root->SetLayer(kCursorLayer, true);
}

}  // namespace

void InitCursors() {
    CursorState& s = State();
    // Started anew: a root of an earlier start leaves the scene.
    if (s.root) SceneRegistry::Instance().Remove(s.root, true, true);
    // Wiping the names too keeps the registrations below from meeting their own earlier entries
    // and warning for each one.
    s = CursorState();
    s.root = NodeFactory::Instance().CreatePlainNode();
    const std::pair<const char*, int> names[] = {
        {"appstarting", 32650}, {"arrow", 32512},    {"cross", 32515},  {"hand", 32649},   {"help", 32651},
        {"ibeam", 32513},       {"no", 32648},       {"sizeall", 32646}, {"sizenesw", 32643}, {"sizens", 32645},
        {"sizenwse", 32642},    {"sizewe", 32644},   {"uparrow", 32516}, {"wait", 32514},
    };
    for (const auto& n : names) RegisterSystemCursorIcon(n.first, n.second);
}

void RegisterSystemCursorIcon(const std::string& name, int id) {
    if (State().system_ids.emplace(name, id).second) return;
    LogFormat(LOG_WARNING, kSource, __LINE__,
              boost::format("RegisterSystemCursorIcon : cursor [%1%] already registerd") % name);
}

void PushCursor(const std::string& name) {
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("CURSOR");
    if (d.IsTable()) d = d[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("cursor descriptor [%1%] not found") % name);
        return;
    }
    const std::string node_name = d["node"].ToString();
    const std::string icon = d["system_icon"].ToString();
    const bool force_custom = d["force_custom"].ToBool();
    const auto it = State().system_ids.find(icon);
    // An unregistered icon name falls back to the arrow rather than failing the push.
    const int id = it == State().system_ids.end() ? kArrowCursorId : it->second;
    PushCursorEntry(NodeFactory::Instance().CreateNode(node_name), force_custom, id);
}

void PushCursorEntry(const NodePtr& node, bool force_custom, int id) {
    CursorState& s = State();
    if (!s.root) return;
    s.root->RemoveAllChildren(true);
    Attach(node);
    s.stack.push_back({node, id, force_custom});
    // Trimming takes the front, so the entry just pushed stays current: a 33rd entry drops the
    // oldest.
    if (s.stack.size() > kMaxStackDepth) s.stack.pop_front();
    Show(id, force_custom);
}

void PopCursor() {
    CursorState& s = State();
    if (!s.root || s.stack.size() < 2) return;
    s.root->RemoveAllChildren(true);
    s.stack.pop_back();
    // Taken after pop_back, so this is the entry below; it may differ in force_custom, hence the
    // full Show.
    const CursorEntry& top = s.stack.back();
    Attach(top.node);
    Show(top.id, top.force_custom);
}

void UpdateCursor() {
    CursorState& s = State();
    if (!s.root) return;
    const hgeVector mouse = GetMousePos();
    s.root->SetPosition(mouse.x, mouse.y, true);
    // Checked on every update, so a root that has just been created enters the scene here as well.
    if (!s.root->IsRegistered()) SceneRegistry::Instance().Add(s.root, true, true);
    if (UsesSystemCursor()) SetPointer(s.stack.empty() ? kArrowCursorId : s.stack.back().id);
}

// The stack is left untouched. Without store the configuration keeps its old choice, and the next
// push or pop returns to it through Show.
void SetSystemCursor(bool use_system, bool store, int id) {
    CursorState& s = State();
    if (s.root) s.root->SetVisible(!use_system);
    SetPointer(use_system ? id : kHiddenPointer);
    SetHideMouse(!use_system);
    if (store) EngineConfig.custom_cursor = !use_system;
}

bool UsesSystemCursor() {
    const CursorState& s = State();
    return !EngineConfig.custom_cursor && (s.stack.empty() || !s.stack.back().force_custom);
}

const NodePtr& GetCursorRoot() { return State().root; }

size_t GetCursorStackDepth() { return State().stack.size(); }

}  // namespace tern_engine
