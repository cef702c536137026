// Zeus's scene: a temple and its shine under a band of scrolling clouds and
// drifting clouds, far mountains and a far god, a rainbow, a gate, a medal
// slot, a seal, cloto, femida with her weights, gefest with two pillars,
// women, a rune stone, a piece that falls and a road. Seven hiddens are
// scripted; three holders take the nodes that "cloto", "pillar" and "fall"
// create.
#include "game/minigames/hidden_object_scene.h"
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;
using A = SceneAction;

// Gefest's two poses take turns: one appears while the other fades.
std::vector<A> SwapTo(const char* shown, const char* faded) {
    // Both effects belong to one step, so the poses cross over together. The result fills a step's
    // whole action list, which is why sounds and pools in "gefest" have steps of their own.
    // Nothing here shows a node: the first step of "gefest" must already have shown both poses.
    // That step brings in w_zeus_gefest_3, so the first swap must name w_zeus_gefest_2 as shown,
    // and the calls must then alternate. With five swaps the order is 2, 3, 2, 3, 2, leaving
    // w_zeus_gefest_2 in view at the end.
    return {Fx(shown, "w_zeus_gefest_app"), Fx(faded, "w_zeus_gefest_dis")};
}

}  // namespace

// Each holder has its own draw row, so a node put into it takes that depth: "holder 1" comes right
// after w_zeus_cloto_1, which its new node replaces. Fill must come before an Fx on the same
// holder, as in "cloto". Release does not end a script: "seal" still starts two pools after it,
// and "gefest" makes one more swap. The closing steps of "cloto", "gefest" and "fall" hide the old
// node only after its effect has had the earlier steps to play; hiding it sooner would cut that
// effect off. Fields after the last string keep their defaults.
const SceneDef kZeusScene = {
    "zeus",
    {"w_zeus_back", "w_zeus_land", "w_zeus_temple", "w_zeus_tree1", "w_zeus_trees", "w_zeus_mounfar_1",
     "w_zeus_mounfar_2", "w_zeus_mounfar_3", "w_zeus_mounnear", "w_zeus_mslot", "w_zeus_rainbow", "w_zeus_women",
     "w_zeus_runo_stone", "w_zeus_cloto_1", "holder 1", "w_zeus_cloudnear", "w_zeus_fargod", "w_zeus_femida",
     "w_zeus_femida_weights_2_1", "w_zeus_fire", "w_zeus_gate_flash", "w_zeus_gefest_1", "w_zeus_gefest_1_land",
     "w_zeus_gefest_1_pillar_1", "w_zeus_gefest_1_pillar_2", "w_zeus_gefest_2", "w_zeus_gefest_3", "w_zeus_fall",
     "w_zeus_fly_1", "w_zeus_fly_2", "w_zeus_fog_1", "w_zeus_fog_2", "w_zeus_pattern", "w_zeus_ray_1",
     "w_zeus_ray_2", "w_zeus_road_cover", "w_zeus_seal", "holder 2", "holder 3", "w_zeus_fx_templeshine"},
    {"w_zeus_femida_weights_2_1", "w_zeus_gefest_2", "w_zeus_gefest_3", "w_zeus_pattern", "w_zeus_seal"},
    "effectc_clouds_3",
    nullptr,
    {
        N("w_zeus_back"), Sky(), N("w_zeus_fx_templeshine"), N("w_zeus_temple"), P(1, 1),
        CloudRow(), N("w_zeus_mounfar_1"), N("w_zeus_mounfar_2"),
        N("w_zeus_mounfar_3"), N("w_zeus_fargod"), P(2, 5), N("w_zeus_land"), N("w_zeus_rainbow"),
        N("w_zeus_gate_flash"), N("w_zeus_mslot"), C(5),
        P(3, 4), N("w_zeus_seal"), N("w_zeus_fire"), P(3, 3), N("w_zeus_tree1"), N("w_zeus_mounnear"),
        N("w_zeus_ray_1"), N("w_zeus_cloto_1"),
        N("holder 1"), C(2), P(3, 1), P(5, 4), P(5, 5), N("w_zeus_fly_1"), N("w_zeus_femida"),
        N("w_zeus_femida_weights_2_1"),
        C(3), P(3, 5), P(2, 6), P(5, 6), P(5, 7), P(4, 1), P(4, 3), N("w_zeus_women"),
        P(2, 2), N("holder 3"), N("w_zeus_fall"), P(2, 7), N("w_zeus_fog_2"), N("w_zeus_runo_stone"), C(1),
        N("w_zeus_pattern"),
        P(2, 1), N("w_zeus_fly_2"), N("w_zeus_gefest_1_pillar_2"), N("w_zeus_gefest_1"), N("w_zeus_gefest_2"),
        N("w_zeus_gefest_3"), C(4), N("w_zeus_fog_1"),
        N("w_zeus_gefest_1_land"), P(2, 3), N("holder 2"), N("w_zeus_gefest_1_pillar_1"), P(1, 2), P(4, 2), P(5, 1),
        N("w_zeus_road_cover"),
        N("w_zeus_trees"), N("w_zeus_ray_2"), N("w_zeus_cloudnear"),
    },
    {
        {"pattern",
         {{500, {Show("w_zeus_pattern"), Fx("w_zeus_pattern", "w_zeus_pattern_place")}},
          {1000, {Sound("w_zeus_pattern_place"), Pool("w_zeus_fx_pattern_amber"), Pool("w_zeus_fx_pattern_bolt")}},
          {1000, {Release()}},
          {0, {}}}},
        {"cloto",
         {{900,
           {Fill("holder 1", "w_zeus_cloto_2"), Fx("holder 1", "w_zeus_cloto_app"),
            Fx("w_zeus_cloto_1", "w_zeus_cloto_dis")}},
          {2500, {Pool("w_zeus_fx_cloto_1"), Sound("w_zeus_cloto")}},
          {500, {Pool("w_zeus_fx_cloto_2")}},
          {200, {Release()}},
          {0, {Hide("w_zeus_cloto_1")}}}},
        {"femida",
         {{500, {Show("w_zeus_femida_weights_2_1"), Fx("w_zeus_femida_weights_2_1", "w_zeus_femida_weights_app")}},
          {600, {Sound("w_zeus_femida_weights"), Pool("w_zeus_fx_femida")}},
          {600, {Release()}},
          {0, {}}}},
        {"gefest",
         {{1000,
           {Show("w_zeus_gefest_2"), Show("w_zeus_gefest_3"), Fx("w_zeus_gefest_2", "noalpha"),
            Fx("w_zeus_gefest_3", "w_zeus_gefest_fast_app"), Fx("w_zeus_gefest_1", "w_zeus_gefest_fast_dis")}},
          {1500, SwapTo("w_zeus_gefest_2", "w_zeus_gefest_3")},
          {400, SwapTo("w_zeus_gefest_3", "w_zeus_gefest_2")},
          {1000, {Sound("w_zeus_gefest"), Pool("w_zeus_fx_gefest_1")}},
          {1500, SwapTo("w_zeus_gefest_2", "w_zeus_gefest_3")},
          {400, SwapTo("w_zeus_gefest_3", "w_zeus_gefest_2")},
          {600, {Sound("w_zeus_gefest"), Pool("w_zeus_fx_gefest_1"), Release()}},
          {500, SwapTo("w_zeus_gefest_2", "w_zeus_gefest_3")},
          {0, {Hide("w_zeus_gefest_1")}}}},
        {"seal",
         {{1500,
           {Show("w_zeus_seal"), Fx("w_zeus_seal", "w_zeus_seal_app"), Sound("w_zeus_seal"), Pool("w_zeus_fx_med_1"),
            Release()}},
          {1400, {Pool("w_zeus_fx_med_2")}},
          {100, {Pool("w_zeus_fx_med_3")}},
          {0, {}}}},
        {"pillar",
         {{1000,
           {Fx("w_zeus_gefest_1_pillar_1", "w_zeus_pillar_move"), Fill("holder 2", "w_zeus_fx_pillar_move"),
            Sound("w_zeus_pillar_move"), Release()}},
          {0, {}}}},
        {"fall",
         {{1500,
           {Fx("w_zeus_fall", "w_zeus_fx_fall_destroy_1"), Sound("w_zeus_fall_move"),
            Fill("holder 3", "w_zeus_fx_fall_destroy"), Release()}},
          {0, {Hide("w_zeus_fall")}}}},
    },
    nullptr,
    "effectw_bcloud",
};

}  // namespace game
