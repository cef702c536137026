// Heracles's scene: far mountains, town and trees under drifting clouds,
// pillars, two fountains, stands of apples and gold, a medal slot, grass,
// bushes and the hero's figure behind a cover. Nine hiddens are scripted;
// three holders take the nodes that "slot", "jug1" and "jug2" create.
#include "game/minigames/hidden_object_scene.h"
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;

// "cup" and "pot": a stand fills, then its hollow shows; the gold takes the
// apples' FX.
SceneScript Stand(const char* hidden, const char* full, const char* hole, const char* fx_1, const char* fx_2,
                  const char* sound) {
    // All six parameters are plain strings, so a swapped pair compiles and shows up only in the
    // game. For "cup", the step of 1000 shows w_heracles_apples_full and the step of 700 shows
    // w_heracles_apples_hole and releases. Nothing hides the full node again; the hollow appears
    // over it because the drawing order lists it directly after. The names of the two appearing FX
    // are fixed here, so changing one changes both stands.
    return {hidden,
            {{1000, {Show(full), Fx(full, "w_heracles_apples_full_app"), Pool(fx_1), Sound(sound)}},
             {700, {Show(hole), Fx(hole, "w_heracles_apples_hole_app"), Pool(fx_2), Release()}},
             {0, {}}}};
}

// "statue" and "obelisk": the hero takes a weapon and a fountain starts;
// the club and the second fountain take the sword's and the first's FX.
SceneScript Fountain(const char* hidden, const char* weapon, const char* fountain, const char* empty,
                     const char* pool, const char* sound) {
    // The filled fountain appears in the same step as the empty one fades, so one passes into the
    // other without a gap. For "statue" that is w_heracles_foun_1 over w_heracles_foun_1_empty,
    // with the sword arriving at the same moment. The pooled FX waits for the second step, and
    // Release comes only in the third, after steps of 900 and 1500, or 2400 together. The empty
    // node gets its fading FX and no Hide.
    return {hidden,
            {{900,
              {Show(weapon), Show(fountain), Fx(weapon, "w_heracles_her_sword_app"),
               Fx(fountain, "w_heracles_foun_1_app"), Fx(empty, "w_heracles_foun_1_dis"), Sound(sound)}},
             {1500, {Pool(pool)}},
             {300, {Release()}},
             {0, {}}}};
}

}  // namespace

// The second list and the scripts match one to one: its eleven names are each shown by exactly one
// script. Stand and Fountain account for eight of them, two for each call, and "slot", "hole" and
// "twig" for the rest. A node passed to either helper to be shown therefore needs its entry in
// that list as well as in the node list and the drawing order.
const SceneDef kHeraclesScene = {
    "heracles",
    {"w_heracles_back", "w_heracles_bush_1", "w_heracles_bush_leaf_1", "w_heracles_cover_near",
     "w_heracles_far_moun", "w_heracles_far_town", "w_heracles_far_tree", "w_heracles_fly_1", "w_heracles_fly_2",
     "w_heracles_foun_1", "w_heracles_foun_2", "w_heracles_grass_1", "w_heracles_grass_2",
     "w_heracles_grass_cover_1", "w_heracles_grass_cover_2", "w_heracles_her_bush", "w_heracles_her_club",
     "w_heracles_her_cover", "w_heracles_her_hand", "w_heracles_her_main", "w_heracles_her_sword",
     "w_heracles_herb_full", "w_heracles_med_slot", "w_heracles_med_full", "w_heracles_med_shadow",
     "w_heracles_pillar_far", "w_heracles_pillar_near", "w_heracles_ray_1", "w_heracles_ray_2",
     "w_heracles_shadow_1", "w_heracles_shadow_2", "w_heracles_shadow_3", "w_heracles_tree_leaf_1",
     "w_heracles_tree_leaf_ps_1", "w_heracles_apples_full", "w_heracles_apples_hole", "w_heracles_apples_stand",
     "w_heracles_gold_full", "w_heracles_gold_hole", "w_heracles_gold_stand", "w_heracles_gold_shadow",
     "w_heracles_foun_1_empty", "w_heracles_foun_2_empty", "w_heracles_hole_1", "w_heracles_hole_2",
     "w_heracles_jug_1", "w_heracles_jug_2", "w_heracles_herb_move", "holder 1", "holder 2", "holder 3"},
    {"w_heracles_apples_hole", "w_heracles_apples_full", "w_heracles_foun_1", "w_heracles_foun_2",
     "w_heracles_gold_hole", "w_heracles_gold_full", "w_heracles_her_club", "w_heracles_her_sword",
     "w_heracles_herb_move", "w_heracles_hole_2", "w_heracles_med_full"},
    "effectc_clouds_1",
    nullptr,
    {
        N("w_heracles_back"), CloudRow(), N("w_heracles_grass_1"), N("w_heracles_cover_near"),
        N("w_heracles_far_moun"), N("w_heracles_far_town"), N("w_heracles_far_tree"), P(5, 2),
        N("w_heracles_jug_2"), N("holder 3"), N("w_heracles_pillar_far"), P(2, 5), P(4, 3), N("w_heracles_bush_1"),
        P(2, 8), P(1, 6),
        N("w_heracles_grass_2"), N("w_heracles_fly_2"), N("w_heracles_her_bush"), P(2, 3), N("w_heracles_bush_leaf_1"),
        N("w_heracles_foun_1_empty"), N("w_heracles_foun_1"), P(2, 7),
        P(3, 5), P(4, 1), N("w_heracles_foun_2_empty"), N("w_heracles_foun_2"), P(5, 1), P(4, 4), P(5, 6),
        N("w_heracles_tree_leaf_1"),
        P(1, 2), P(1, 3), N("w_heracles_tree_leaf_ps_1"), N("w_heracles_ray_1"), N("w_heracles_fly_1"), P(1, 7),
        N("w_heracles_her_main"), N("w_heracles_her_cover"),
        N("w_heracles_her_club"), N("w_heracles_her_sword"), N("w_heracles_her_hand"), P(2, 4), P(2, 6), P(3, 3),
        P(5, 5), C(3),
        C(4), N("w_heracles_grass_cover_1"), N("w_heracles_med_slot"), N("holder 1"), N("w_heracles_med_full"),
        N("w_heracles_med_shadow"), C(5), N("w_heracles_hole_1"),
        N("w_heracles_hole_2"), P(4, 2), P(1, 4), P(3, 4), N("w_heracles_shadow_1"), P(2, 2),
        N("w_heracles_herb_full"), N("w_heracles_herb_move"),
        N("w_heracles_gold_shadow"), N("w_heracles_gold_stand"), C(2), N("w_heracles_gold_full"),
        N("w_heracles_gold_hole"), P(3, 1), N("w_heracles_apples_stand"), C(1),
        N("w_heracles_apples_full"), N("w_heracles_apples_hole"), P(2, 1), N("w_heracles_grass_cover_2"),
        N("w_heracles_shadow_2"), N("w_heracles_shadow_3"), N("w_heracles_ray_2"), P(1, 5),
        N("w_heracles_pillar_near"), P(1, 1), P(2, 9), N("w_heracles_jug_1"), N("holder 2"),
    },
    {
        Stand("cup", "w_heracles_apples_full", "w_heracles_apples_hole", "w_heracles_fx_apples_1",
              "w_heracles_fx_apples_2", "w_heracles_cup"),
        Stand("pot", "w_heracles_gold_full", "w_heracles_gold_hole", "w_heracles_fx_coins_1", "w_heracles_fx_coins_2",
              "w_heracles_pot"),
        Fountain("statue", "w_heracles_her_sword", "w_heracles_foun_1", "w_heracles_foun_1_empty",
                 "w_heracles_fx_foun_1", "w_heracles_statue"),
        Fountain("obelisk", "w_heracles_her_club", "w_heracles_foun_2", "w_heracles_foun_2_empty",
                 "w_heracles_fx_foun_2", "w_heracles_obelisk"),
        {"slot",
         {{1500,
           {Show("w_heracles_med_full"), Fx("w_heracles_med_full", "w_heracles_med_app"),
            Fill("holder 1", "w_heracles_fx_slot"), Sound("w_heracles_slot"), Release()}},
          {1500, {Fx("w_heracles_her_cover", "w_heracles_her_cover_dis")}},
          {200, {Pool("w_heracles_fx_medreveal")}},
          {0, {}}}},
        {"hole",
         {{1500,
           {Show("w_heracles_hole_2"), Fx("w_heracles_hole_1", "w_heracles_hole_dis"),
            Fx("w_heracles_hole_2", "w_heracles_hole_app"), Pool("w_heracles_fx_hole"), Sound("w_heracles_hole")}},
          {300, {Release()}},
          {0, {}}}},
        {"twig",
         {{200,
           {Show("w_heracles_herb_move"), Fx("w_heracles_herb_move", "w_heracles_herb_app"),
            Fx("w_heracles_herb_full", "w_heracles_herb_dis"), Sound("w_heracles_twig")}},
          {300, {Release()}},
          {0, {}}}},
        {"jug1",
         {{100, {Fx("w_heracles_jug_1", "w_heracles_jug_1"), Sound("w_heracles_jug1")}},
          {500, {Release()}},
          {0, {Fill("holder 2", "w_heracles_fx_jug1")}}}},
        {"jug2",
         {{100, {Fx("w_heracles_jug_2", "w_heracles_jug_2"), Sound("w_heracles_jug2")}},
          {600, {Release()}},
          {400, {Fill("holder 3", "w_heracles_fx_jug2")}},
          {0, {}}}},
    },
};

}  // namespace game
