// Ares' scene: a castle hall with pillars, candles, fire and dust, Ares,
// Fobos, Demos and Cerber, a lava flare copied from one of twenty models
// every few seconds and sunshine on the backdrop now and then. Seven
// hiddens are scripted.
#include "engine/tern_node.h"
#include "game/minigames/hidden_object_game.h"
#include "game/minigames/scene_table_words.h"
#include "game/shell/random_geometry.h"

namespace game {

namespace {

using namespace scene_words;

// Must equal the number of w_ares_fx_lava_ names in the table below, since Ambient draws its pick
// from this count and never counts the names itself. Adding or removing a model means changing
// both.
const int kLavaModels = 20;
// Slots in block.timers, shared by StartTimers and Ambient. They must differ, or one timer would
// overwrite the other's wait.
const int kLavaTimer = 0, kSunshineTimer = 1;
// One spelling serves the node list, the drawing order and the lookup in Ambient, so the three
// can't drift apart. Nothing but Ambient puts a flare here, so the first one appears only after
// the first lava wait has run out.
const char kLavaHolder[] = "=w_ares_lava";

// Gives both timers their first wait. After that Ambient restarts each one whenever it fires, so
// the ranges here and there should be changed together.
void StartTimers(SceneBlock& block) {
    block.timers[kLavaTimer].StartRandom(3000, 5000);
    // The length is drawn here and handed to Start, whereas the lava timer takes its two bounds
    // directly. Both waits differ from round to round, which keeps the lava and the sunshine from
    // falling into step.
    block.timers[kSunshineTimer].Start(RandomInRange(6000, 12000));
}

// One flare at a time: a fresh copy of a random model takes the holder.
void Ambient(HiddenObjectGameModule&, const SceneDef& def, SceneBlock& block) {
    // The two timers are tested in separate ifs, so sunshine and a new flare can both come in the
    // same call.
    if (block.timers[kSunshineTimer].Update()) {
        // Restarted before the node is looked up, so a missing node costs one flash of sunshine
        // and the cycle goes on.
        block.timers[kSunshineTimer].Start(RandomInRange(6000, 12000));
        const tern_engine::NodePtr sunshine = block.Node(def, "w_ares_back_sunshine");
        if (sunshine) sunshine->StartFX("w_ares_back_sunshine");
    }
    if (block.timers[kLavaTimer].Update()) {
        // The pick is an offset from the first model, not a model number: 0 stands for
        // w_ares_fx_lava_1 and 4 for w_ares_fx_lava_5.
        const int pick = RandomInRange(0, kLavaModels);
        // Looked up by name at each firing, so nodes may be added ahead of the models without
        // touching this code. Only the first model is searched for, so the others must follow it
        // in the node list in one unbroken run. With w_ares_fx_lava_1 at position 27, counted from
        // 0, a pick of 4 reaches position 31, which is w_ares_fx_lava_5.
        const int first = block.IndexOf(def, "w_ares_fx_lava_1");
        const int holder = block.IndexOf(def, kLavaHolder);
        // A negative index means the name was not found, and then the holder keeps what it has.
        // The model is cloned rather than moved, so it stays in its own place and can be picked
        // again later. Assigning over the holder lets go of the previous flare, which is why
        // flares never pile up.
        if (holder >= 0 && first >= 0) block.nodes[holder] = block.nodes[first + pick]->CloneTree(true);
        // Outside the lookup test, so the lava timer goes on even when no copy was made.
        block.timers[kLavaTimer].StartRandom(3000, 5000);
    }
}

}  // namespace

// The two nullptr entries after the scripts only hold their places, so that StartTimers and
// Ambient land in the right fields. The lava holder is drawn straight after w_ares_back, which
// keeps each flare behind the castle and the figures. The seven names in the second list are each
// shown by exactly one script: "fire" brings in both w_ares_fire_2 and w_ares_candles_2, and
// "ares" both w_ares_ares_2 and w_ares_iron. "fobos" and "demos" have no Show, because those
// figures go without a replacement.
const SceneDef kAresScene = {
    "ares",
    {"w_ares_back", "w_ares_back_sunshine", "w_ares_ares_1", "w_ares_ares_2", "w_ares_candles_1", "w_ares_candles_2",
     "w_ares_castle", "w_ares_demos", "w_ares_fobos", "w_ares_iron", "w_ares_fabric_cover", "w_ares_global_light",
     "w_ares_stone_cover", "w_ares_cerber_1", "w_ares_cerber_2", "w_ares_dust_1", "w_ares_dust_2", "w_ares_fire_1",
     "w_ares_fire_2", "w_ares_pillar_cover_1", "w_ares_pillar_cover_2", "w_ares_pillar_cover_3",
     "w_ares_pillar_cover_4", "w_ares_pillar_cover_5", "w_ares_pillar_light_1", "w_ares_pillar_light_2", kLavaHolder,
     // The lava models, never drawn themselves.
     "w_ares_fx_lava_1", "w_ares_fx_lava_2", "w_ares_fx_lava_3", "w_ares_fx_lava_4", "w_ares_fx_lava_5",
     "w_ares_fx_lava_6", "w_ares_fx_lava_7", "w_ares_fx_lava_8", "w_ares_fx_lava_9", "w_ares_fx_lava_10",
     "w_ares_fx_lava_11", "w_ares_fx_lava_12", "w_ares_fx_lava_13", "w_ares_fx_lava_14", "w_ares_fx_lava_15",
     "w_ares_fx_lava_16", "w_ares_fx_lava_17", "w_ares_fx_lava_18", "w_ares_fx_lava_19", "w_ares_fx_lava_20"},
    {"w_ares_ares_2", "w_ares_candles_2", "w_ares_iron", "w_ares_fabric_cover", "w_ares_stone_cover",
     "w_ares_cerber_2", "w_ares_fire_2"},
    nullptr,
    nullptr,
    {
        N("w_ares_back"), N(kLavaHolder), N("w_ares_back_sunshine"), P(2, 1), P(4, 1),
        N("w_ares_castle"), N("w_ares_pillar_light_1"), N("w_ares_pillar_light_2"), N("w_ares_stone_cover"),
        N("w_ares_pillar_cover_1"), N("w_ares_pillar_cover_2"), N("w_ares_pillar_cover_3"),
        P(4, 2), P(4, 3), P(4, 4), N("w_ares_pillar_cover_4"), P(1, 2), P(1, 5), N("w_ares_pillar_cover_5"),
        P(5, 2), P(5, 3), P(5, 4),
        N("w_ares_ares_1"), N("w_ares_ares_2"), N("w_ares_iron"), C(5), P(2, 3), P(3, 4),
        N("w_ares_dust_1"), N("w_ares_dust_2"), N("w_ares_candles_1"), N("w_ares_candles_2"), P(5, 1),
        N("w_ares_fire_1"), N("w_ares_fire_2"), C(4),
        N("w_ares_demos"), C(3), P(3, 3), P(1, 4), N("w_ares_fabric_cover"), P(3, 1),
        N("w_ares_cerber_1"), N("w_ares_cerber_2"), C(2), P(1, 6), N("w_ares_fobos"), C(1), P(1, 3), P(5, 5),
        N("w_ares_global_light"),
    },
    {
        {"fobos",
         {{1000, {Fx("w_ares_fobos", "w_ares_fobos_dis"), Pool("w_ares_fx_fobos"), Sound("w_ares_fobos")}},
          {300, {Release()}},
          {0, {}}}},
        {"cerber",
         {{3000, {Pool("w_ares_fx_cerber"), Sound("w_ares_cerber")}},
          {400,
           {Fx("w_ares_cerber_1", "w_ares_cerber_dis"), Show("w_ares_cerber_2"),
            Fx("w_ares_cerber_2", "w_ares_cerber_app")}},
          {1000, {Release()}},
          {0, {}}}},
        {"demos",
         {{1000, {Fx("w_ares_demos", "w_ares_demos_dis"), Pool("w_ares_fx_demos"), Sound("w_ares_demos")}},
          {300, {Release()}},
          {0, {}}}},
        {"fire",
         {{2000, {Pool("w_ares_fx_fire"), Sound("w_ares_fire")}},
          {700,
           {Show("w_ares_fire_2"), Show("w_ares_candles_2"), Fx("w_ares_fire_1", "w_ares_fire_dis"),
            Fx("w_ares_fire_2", "w_ares_fire_app"), Fx("w_ares_candles_1", "w_ares_fire_dis"),
            Fx("w_ares_candles_2", "w_ares_fire_app")}},
          {2500, {Release()}},
          {0, {}}}},
        {"ares",
         {{2000,
           {Show("w_ares_ares_2"), Show("w_ares_iron"), Fx("w_ares_ares_1", "w_ares_ares_dis"),
            Fx("w_ares_ares_2", "w_ares_ares_app"), Fx("w_ares_iron", "w_ares_ares_app"), Pool("w_ares_fx_ares"),
            Sound("w_ares_ares"), Release()}},
          {0, {}}}},
        {"stone",
         {{300,
           {Show("w_ares_stone_cover"), Fx("w_ares_stone_cover", "w_ares_stone_app"), Sound("w_ares_stone"),
            Pool("w_ares_stone_destroy"), Release()}},
          {0, {}}}},
        {"fabric",
         {{300, {Show("w_ares_fabric_cover"), Fx("w_ares_fabric_cover", "w_ares_fabric_app"), Release()}},
          {0, {}}}},
    },
    nullptr,
    nullptr,
    StartTimers,
    Ambient,
};

}  // namespace game
