// Apollo's scene: a landscape with mountains, poplars, a gate, a statue on
// a pillar, a girl, sheep, a raven, trees, stones, grass and bushes under
// drifting clouds. Seven hiddens are scripted.
#include "game/minigames/hidden_object_scene.h"
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;

}  // namespace

// The table is read by position, and its first two entries are both lists of names, so swapping
// them would still compile. The first lists the scene's nodes. The second repeats a subset of it,
// and each node that a script brings in with Show appears there. Names tie the lists and scripts
// together as plain strings, so a renamed node must change wherever it is spelled. CloudRow and
// "effectc_clouds_1" go together: the scenes here without a cloud row pass nullptr in that place.
// The entries after the scripts are left out and take their defaults.
const SceneDef kApolloScene = {
    "apollo",
    {"w_apollo_back", "w_apollo_bush_flowers", "w_apollo_fir", "w_apollo_gate", "w_apollo_grass_1",
     "w_apollo_grass_2", "w_apollo_moun", "w_apollo_near", "w_apollo_crow_sit", "w_apollo_crow_fly_1",
     "w_apollo_crow_fly_2", "w_apollo_crow_fly_3", "w_apollo_fly_1", "w_apollo_fly_2", "w_apollo_petal_1",
     "w_apollo_ray_1", "w_apollo_ray_2", "w_apollo_tree_leaf_ps_1", "w_apollo_girl_1_1", "w_apollo_girl_1_2",
     "w_apollo_girl_2", "w_apollo_girl_3", "w_apollo_pillar_stand", "w_apollo_pillar_pillar",
     "w_apollo_pillar_light", "w_apollo_statue_empty", "w_apollo_statue_full", "w_apollo_statue_light",
     "w_apollo_poplar_1", "w_apollo_poplar_2", "w_apollo_poplar_3", "w_apollo_poplar_4", "w_apollo_poplar_5",
     "w_apollo_sheep_1_1", "w_apollo_sheep_1_2", "w_apollo_sheep_1_3", "w_apollo_sheep_2_1", "w_apollo_sheep_2_2",
     "w_apollo_sheep_2_3", "w_apollo_stone", "w_apollo_stone_lira", "w_apollo_tree_1", "w_apollo_tree_2",
     "w_apollo_bush", "w_apollo_stone_1", "w_apollo_stone_2"},
    {"w_apollo_crow_fly_1", "w_apollo_crow_fly_2", "w_apollo_crow_fly_3", "w_apollo_girl_1_2",
     "w_apollo_statue_full", "w_apollo_statue_light", "w_apollo_sheep_2_1", "w_apollo_sheep_2_2",
     "w_apollo_sheep_2_3", "w_apollo_stone_lira"},
    "effectc_clouds_1",
    nullptr,
    {
        N("w_apollo_back"), CloudRow(), N("w_apollo_moun"),
        P(3, 6), P(5, 6),
        N("w_apollo_poplar_1"), N("w_apollo_poplar_2"), N("w_apollo_poplar_3"), N("w_apollo_poplar_4"),
        N("w_apollo_poplar_5"), N("w_apollo_gate"), N("w_apollo_ray_1"), N("w_apollo_statue_empty"),
        N("w_apollo_statue_full"), N("w_apollo_pillar_pillar"), N("w_apollo_pillar_light"),
        N("w_apollo_pillar_stand"),
        C(5), P(3, 3), P(3, 4), N("w_apollo_near"), P(4, 1),
        N("w_apollo_sheep_1_3"), N("w_apollo_sheep_2_3"), N("w_apollo_girl_3"), P(5, 3), P(2, 1),
        N("w_apollo_statue_light"),
        N("w_apollo_sheep_1_2"), N("w_apollo_sheep_2_2"), N("w_apollo_sheep_1_1"), N("w_apollo_sheep_2_1"), C(3),
        N("w_apollo_fir"), C(4), P(5, 1),
        N("w_apollo_crow_sit"), N("w_apollo_crow_fly_1"), N("w_apollo_crow_fly_2"), N("w_apollo_crow_fly_3"),
        N("w_apollo_tree_1"), N("w_apollo_girl_1_1"), N("w_apollo_girl_1_2"), P(3, 1), C(2), N("w_apollo_girl_2"),
        P(4, 4),
        N("w_apollo_tree_1"), N("w_apollo_tree_2"), P(1, 3), P(1, 4), P(2, 4), P(3, 5), P(5, 4),
        N("w_apollo_tree_leaf_ps_1"), N("w_apollo_bush_flowers"), N("w_apollo_petal_1"), P(1, 2),
        N("w_apollo_stone"), P(1, 1), N("w_apollo_stone_1"), N("w_apollo_stone_2"), N("w_apollo_stone_lira"),
        P(5, 5), C(1),
        N("w_apollo_grass_2"), N("w_apollo_grass_1"), P(2, 2), N("w_apollo_bush"), P(2, 5), P(4, 3),
        N("w_apollo_fly_1"), N("w_apollo_fly_2"), N("w_apollo_ray_2"),
    },
    {
        {"slot",
         {{1500,
           {Show("w_apollo_stone_lira"), Fx("w_apollo_stone_lira", "w_apollo_fx_seal_app"),
            Pool("w_apollo_fx_slot_1"), Sound("w_apollo_slot")}},
          {1500,
           {Show("w_apollo_statue_full"), Show("w_apollo_statue_light"),
            Fx("w_apollo_statue_empty", "w_apollo_fx_statue_dis"),
            Fx("w_apollo_statue_full", "w_apollo_fx_statue_app"),
            Fx("w_apollo_statue_light", "w_apollo_fx_statue_app"), Pool("w_apollo_fx_slot_2")}},
          {1000, {Release(), PartFx(2, 1, "w_apollo_part_spy_2_1")}},
          {0, {}}}},
        {"girl",
         {{500,
           {Show("w_apollo_girl_1_2"), Fx("w_apollo_girl_1_2", "w_apollo_fx_girl_1_2_app"),
            Fx("w_apollo_girl_1_1", "w_apollo_fx_girl_1_2_dis"), Sound("w_apollo_girl")}},
          {500, {Release()}},
          {0, {}}}},
        {"sheep",
         {{300,
           {Show("w_apollo_sheep_2_1"), Show("w_apollo_sheep_2_2"), Show("w_apollo_sheep_2_3"),
            Fx("w_apollo_sheep_2_1", "w_apollo_fx_sheep_app"), Fx("w_apollo_sheep_2_2", "w_apollo_fx_sheep_app"),
            Fx("w_apollo_sheep_2_3", "w_apollo_fx_sheep_app"), Fx("w_apollo_sheep_1_1", "w_apollo_fx_sheep_dis"),
            Fx("w_apollo_sheep_1_2", "w_apollo_fx_sheep_dis"), Fx("w_apollo_sheep_1_3", "w_apollo_fx_sheep_dis"),
            Sound("w_apollo_sheep")}},
          {700, {Release()}},
          {0, {}}}},
        {"raven",
         {{300,
           {Show("w_apollo_crow_fly_1"), Fx("w_apollo_crow_sit", "w_apollo_fx_raven_sit_dis"),
            Fx("w_apollo_crow_fly_1", "w_apollo_crow_fly_1"), Sound("w_apollo_raven")}},
          {1000, {Release()}},
          {0, {}}}},
        {"lira",
         {{2000, {Release(), Sound("w_apollo_lira_1"), Pool("w_apollo_fx_strings")}},
          {500, {Pool("w_apollo_fx_med"), Sound("w_apollo_lira_2")}},
          {0, {}}}},
        {"bush",
         {{1000, {Fx("w_apollo_bush", "w_artemis_twig_fall"), Pool("w_apollo_fx_bush"), Sound("w_boreas_shrub")}},
          {1400, {Release()}},
          {0, {}}}},
        {"stone",
         {{200, {Fx("w_apollo_stone_1", "w_apollo_fx_stone_1"), Sound("w_apollo_stone")}},
          {1200, {Release()}},
          {0, {}}}},
    },
};

}  // namespace game
