// Loading, drawing, solving and the completion show of the picture board.
#include "game/minigames/picture_board.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

// Builds one picture from its Lua table, draws it and plays its completion show. Load makes the
// nodes for each part and fills z_order, the list of loose parts that Render draws from and the
// input code edits. A placed part is out of that list and is drawn through its place node instead.
// After a win the screen calls StartCompletion once, then UpdateCompletion each frame until the
// second effect has been added to the screen's completion_pool.
PictureBoardModule PictureBoard;

namespace {

NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

hgeVector Vec(const Lua::StackValue& v) {
    hgeVector out;
    Lua::ReadVector(out, v);
    return out;
}

}  // namespace

// The kind becomes part of the boost format string, so it must not contain a percent sign. Index 0
// with "part_" gives prefix + "part_01"; index 9 gives prefix + "part_10".
std::string PictureBoardModule::PartNodeName(const char* kind, int index) const {
    const int n = index + 1;
    const std::string format = std::string("%1%") + kind + (n < 10 ? "0%2%" : "%2%");
    return (boost::format(format) % prefix % n).str();
}

void PictureBoardModule::Load(const std::string& variant) {
    loaded = true;
    variant_name = variant;
    Lua::StackValue table = GameScript.GetGlobal(variant);
    prefix = table["prist_name"].ToString();
    back = Make(prefix + "back");
    full = Make(prefix + "full");
    back_pos = Vec(table["back_pos"]);
    // The back and the full picture share one position, so the full one covers the back exactly
    // when StartCompletion shows it.
    back->SetPosition(back_pos.x, back_pos.y, true);
    full->SetPosition(back_pos.x, back_pos.y, true);
    full->SetVisible(false);
    Lua::StackValue common = GameScript.GetGlobal("p_common");
    part_rest = Vec(common["crash_part_spos"]);
    part_lift = Vec(common["crash_part_epos"]);
    shadow_rest = Vec(common["crash_shadow_spos"]);
    shadow_lift = Vec(common["crash_shadow_epos"]);
    place_distance = common["crash_min_len_for_place"].ToInt();
    part_count = table["num_parts"].ToInt();
    if (part_count > kPictureParts) {
        // More parts than the board holds: the rest of the picture stays out.
        LogFormat(LOG_WARNING, "picture_game", __LINE__,
                  boost::format("picture [%1%] has %2% parts; the first %3% are used") % variant % part_count %
                      kPictureParts);
        part_count = kPictureParts;
    }
    // A negative count would reach z_count and the loops below; zero just leaves the board without
    // parts.
    if (part_count < 0) part_count = 0;
    Lua::StackValue info = table["parts_info"];
    for (int i = 0; i < part_count; ++i) {
        PicturePart& p = parts[i];
        // The board is one global object reused for each picture, so flags from the previous one
        // must be cleared here.
        p.placed = false;
        p.root = Make("empty");
        p.part = Make(PartNodeName("part_", i));
        p.shadow = Make(PartNodeName("shadow_", i));
        // Part and shadow sit at offsets inside root. Lifting moves only these two, so root's
        // position stays the part's true place on the board.
        p.part->SetPosition(part_rest.x, part_rest.y, true);
        p.shadow->SetPosition(shadow_rest.x, shadow_rest.y, true);
        p.root->AddChild(p.part, false);
        p.root->AddChild(p.shadow, false);
        p.place = Make(PartNodeName("place_", i));
        // Table keys carry no leading zero: the first part is "part_1" here, while its node name
        // ends in "part_01".
        Lua::StackValue entry = info[(boost::format("part_%1%") % (i + 1)).str()];
        p.start_pos = Vec(entry["start_pos"]);
        p.place_pos = Vec(entry["place_pos"]);
        p.root->SetPosition(p.start_pos.x, p.start_pos.y, true);
        p.place->SetPosition(p.place_pos.x, p.place_pos.y, true);
        p.hovered = false;
    }
    z_count = part_count;
    // Part 0 starts on top, since z_order runs from topmost to lowest.
    for (int i = 0; i < part_count; ++i) z_order[i] = i;
    holding = completion_started = release_pending = false;
}

void PictureBoardModule::Render() {
    if (!loaded) return;
    UpdateAndRenderNode(back);
    for (int i = 0; i < part_count; ++i) {
        if (parts[i].placed) UpdateAndRenderNode(parts[i].place);
    }
    // Drawn from the end of the list so that z_order[0] comes last and lies on top, matching the
    // order in which Hover searches.
    for (int k = z_count - 1; k >= 0; --k) UpdateAndRenderNode(parts[z_order[k]].root);
    UpdateAndRenderNode(full);
    // The held part was taken out of z_order, so it is drawn separately, above everything else on
    // the board. Drop measures from the root position set here.
    if (holding) {
        const hgeVector mouse = GetMousePos();
        parts[held_part].root->SetPosition(mouse.x, mouse.y, false);
        UpdateAndRenderNode(parts[held_part].root);
    }
}

void PictureBoardModule::Solve() {
    if (!loaded) return;
    for (int i = 0; i < part_count; ++i) parts[i].placed = true;
    // Emptying the list stops the loose roots from being drawn; the placed flags make Render show
    // the place nodes instead.
    z_count = 0;
    PictureGame.Win();
}

void PictureBoardModule::StartCompletion() {
    if (!loaded) return;
    full->SetVisible(true);
    full->StartFX("p_full_app");
    for (int i = 0; i < part_count; ++i) {
        if (parts[i].placed) parts[i].place->StartFX("p_parts_dis");
    }
    PictureGame.completion_pool.AddByName(prefix + "complete_1", "");
    completion_started = true;
    second_completion_added = 0;
    completion_timer.Start(1000);
}

void PictureBoardModule::UpdateCompletion() {
    // The timer is polled only between StartCompletion and the second effect, so that effect is
    // added once.
    if (!loaded || !completion_started || second_completion_added) return;
    if (!completion_timer.Update()) return;
    second_completion_added = 1;
    PictureGame.completion_pool.AddByName(prefix + "complete_2", "");
}

void PictureBoardModule::UnloadGroups() {
    for (const char* group : {"501", "502", "503", "504", "505", "506", "507", "508"}) UnloadResourceGroup(group);
}

}  // namespace game
