// Artemis' glade: water and a waterfall, light rays and dust, trees,
// hunters with dogs, a deer, a statue, a disk, a jug, a stone and a twig.
// The waterfall sounds from the scene's building until the level is left.
// Eight hiddens are scripted; fourteen holders take what their events make.
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;

// The water of "favn" starts its flow as each piece is made.
const char kFlow[] = "w_artemis_favn_pool1";

}  // namespace

// Fourteen names begin with "=". They are the holders, and they carry the sign in both the node
// list and the drawing order, while the Create that fills one gives the name without it:
// Create("w_artemis_hunters_run") belongs to "=w_artemis_hunters_run". Each holder has exactly one
// Create in the scripts, so a new piece needs three entries that agree. The five names in the
// second list are ordinary nodes instead, and each is brought in by one Show.
const SceneDef kArtemisScene = {
    "artemis",
    {"w_artemis_back", "w_artemis_bank_near", "w_artemis_dogs", "w_artemis_hunters", "=w_artemis_hunters_run",
     "w_artemis_dust_1", "w_artemis_dust_2", "w_artemis_dust_3", "w_artemis_leaves_shadow", "w_artemis_ray_1",
     "w_artemis_ray_2", "w_artemis_ray_3", "w_artemis_ray_4", "w_artemis_ray_5", "w_artemis_ray_6",
     "w_artemis_righttree", "w_artemis_statue_main", "=w_artemis_statue_shine", "w_artemis_trash", "w_artemis_jug",
     "w_artemis_jug_flash", "w_artemis_tree", "w_artemis_deer", "w_artemis_water_grass_shadow",
     "w_artemis_water_main", "w_artemis_water_other_shadow", "w_artemis_waterfall_back", "w_artemis_waterfall_main",
     "w_artemis_stone1", "w_artemis_stone1_dust", "=w_artemis_stone1_fly1_dust", "=w_artemis_stone1_fly2_dust",
     "w_artemis_disk_cover1", "w_artemis_disk_cover2", "w_artemis_disk_empty", "w_artemis_disk_full",
     "=w_artemis_disk_ef_1", "=w_artemis_disk_ef_2", "w_artemis_favn_pipe", "=w_artemis_favn_pool1",
     "=w_artemis_favn_pool2", "=w_artemis_favn_pool3", "=w_artemis_favn_stream1", "=w_artemis_favn_stream2",
     "=w_artemis_favn_stream3", "w_artemis_statue_full", "w_artemis_twig_full", "w_artemis_twig_empty",
     "=w_artemis_twig_fall_leaf", "=w_artemis_hole_work"},
    {"w_artemis_dogs", "w_artemis_disk_full", "w_artemis_favn_pipe", "w_artemis_statue_full", "w_artemis_twig_empty"},
    nullptr,
    "w_artemis_waterfall",
    {
        N("w_artemis_water_main"), N("w_artemis_water_other_shadow"), N("w_artemis_water_grass_shadow"),
        N("w_artemis_back"),
        P(2, 1), P(1, 2), P(1, 3), P(3, 4), P(3, 5), P(4, 7), P(5, 7),
        N("w_artemis_favn_pipe"), N("=w_artemis_favn_pool1"), N("=w_artemis_favn_pool2"),
        N("=w_artemis_favn_pool3"), N("=w_artemis_favn_stream1"), N("=w_artemis_favn_stream2"),
        N("=w_artemis_favn_stream3"), C(4), P(4, 8), P(5, 1),
        N("w_artemis_ray_4"), N("w_artemis_hunters"), N("w_artemis_dogs"), N("=w_artemis_hunters_run"), C(1),
        N("w_artemis_leaves_shadow"), N("w_artemis_ray_3"), N("w_artemis_ray_2"), N("w_artemis_dust_2"),
        N("w_artemis_tree"),
        N("w_artemis_disk_empty"), N("w_artemis_disk_full"), N("w_artemis_disk_cover2"), N("w_artemis_disk_cover1"),
        N("=w_artemis_disk_ef_2"), N("=w_artemis_disk_ef_1"), C(3), P(5, 6), P(3, 6),
        N("w_artemis_dust_1"), N("w_artemis_dust_3"), P(4, 3), P(4, 4), N("w_artemis_statue_main"),
        N("w_artemis_statue_full"), N("=w_artemis_statue_shine"), P(2, 2), C(5),
        N("w_artemis_ray_1"), N("w_artemis_trash"), P(5, 2), N("w_artemis_jug"), N("w_artemis_jug_flash"), P(3, 2),
        P(3, 3), C(7), N("=w_artemis_hole_work"), C(2),
        N("w_artemis_deer"), P(3, 1), N("w_artemis_ray_5"), N("w_artemis_ray_6"), N("w_artemis_waterfall_back"),
        P(5, 5), N("w_artemis_waterfall_main"), N("w_artemis_bank_near"), P(1, 1), P(4, 5),
        N("=w_artemis_stone1_fly1_dust"), N("w_artemis_stone1_dust"), N("w_artemis_stone1"),
        N("=w_artemis_stone1_fly2_dust"), C(6),
        N("w_artemis_righttree"), N("w_artemis_twig_empty"), N("w_artemis_twig_full"),
        N("=w_artemis_twig_fall_leaf"), C(8), P(2, 3), P(2, 4), P(4, 2),
    },
    {
        {"hunters",
         {{2000,
           {Release(), Show("w_artemis_dogs"), Fx("w_artemis_dogs", "w_artemis_dogs_app"),
            Sound("w_artemis_hunters")}},
          {1300,
           {Fx("w_artemis_hunters", "w_artemis_hunters_dis"), Fx("w_artemis_dogs", "w_artemis_hunters_dis"),
            Create("w_artemis_hunters_run")}},
          {0, {}}}},
        {"hole",
         {{1700, {Create("w_artemis_hole_work"), Sound("w_artemis_hole")}},
          {0, {Release()}}}},
        {"disk",
         {{2500,
           {Create("w_artemis_disk_ef_1"), Show("w_artemis_disk_full"),
            Fx("w_artemis_disk_full", "w_artemis_disk_app"), Fx("w_artemis_disk_empty", "w_artemis_disk_dis"),
            Sound("w_artemis_disk")}},
          {1500, {Fx("w_artemis_disk_full", "w_artemis_disk_up"), Create("w_artemis_disk_ef_2")}},
          {0, {Release()}}}},
        {"favn",
         {{100,
           {Show("w_artemis_favn_pipe"), Fx("w_artemis_favn_pipe", "w_artemis_favn_pipe_app"),
            Sound("w_artemis_favn")}},
          {700, {Create("w_artemis_favn_pool1", kFlow)}},
          {700, {Create("w_artemis_favn_stream1", kFlow), Create("w_artemis_favn_stream2", kFlow)}},
          {700, {Create("w_artemis_favn_pool2", kFlow)}},
          {900, {Create("w_artemis_favn_stream3", kFlow)}},
          {100, {Create("w_artemis_favn_pool3", kFlow)}},
          {0, {Release()}}}},
        {"statue",
         {{1500,
           {Create("w_artemis_statue_shine"), Show("w_artemis_statue_full"),
            Fx("w_artemis_statue_full", "w_artemis_favn_pipe_app"), Sound("w_artemis_statue")}},
          {3000, {Release()}},
          {0, {}}}},
        {"jug",
         {{200,
           {Fx("w_artemis_jug", "w_artemis_jug_fall"), Hide("w_artemis_jug_flash"), Release(),
            Sound("w_artemis_jug")}},
          {0, {}}}},
        {"stone",
         {{1700,
           {Fx("w_artemis_stone1", "w_artemis_stone_fall"), Create("w_artemis_stone1_fly1_dust"),
            Hide("w_artemis_stone1_dust"), Release(), Sound("w_artemis_stone")}},
          {100, {Create("w_artemis_stone1_fly2_dust")}},
          {0, {}}}},
        {"twig",
         {{3000,
           {Show("w_artemis_twig_empty"), Fx("w_artemis_twig_full", "w_artemis_twig_fall"),
            Fx("w_artemis_twig_empty", "w_artemis_twig_fall2"), Create("w_artemis_twig_fall_leaf"), Release(),
            Sound("w_artemis_twig")}},
          {0, {}}}},
    },
};

}  // namespace game
