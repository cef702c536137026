// Perseus's scene: layered clouds and fog around a gorgon, the grai at
// their fire, germes with a sceptre, aphrodite, a warrior and a pair of
// aiding hands, with pillars, a wall that breaks, a stone and patches of
// scum. Ten hiddens are scripted; the motion comes from the nodes' own
// descriptors. The second hand is a child of the first and draws with it.
#include "game/minigames/hidden_object_scene.h"
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;
using A = SceneAction;

// A patch of scum fades; only the middle one bursts as well.
SceneScript Scum(const char* hidden, const char* node, bool burst) {
    // The first step is built as a vector because its length depends on burst: two actions without
    // it, three with it. The other two steps are the same for each patch.
    std::vector<A> first = {Fx(node, "w_perseus_scum_dis")};
    // Added between the fade and the sound, so the burst belongs to the same step and doesn't make
    // the script longer.
    if (burst) first.push_back(Pool("w_perseus_fx_scum"));
    first.push_back(Sound("w_perseus_scum"));
    // Release waits for the second step, after the 200 of the first. The script has no Show or
    // Hide, so the patch goes from view through its fading FX alone.
    return {hidden, {{200, first}, {300, {Release()}}, {0, {}}}};
}

}  // namespace

// The four nullptr entries after the scripts keep their places, so that the pair of hands lands in
// the last field. w_perseus_aid_hand_2 is in the node list, where "aid" can reach it by name, but
// is left out of the drawing order on purpose: it is drawn with its parent, and an entry of its
// own would draw it a second time. w_perseus_scum_4 has no script and simply stays as scenery.
const SceneDef kPerseusScene = {
    "perseus",
    {"w_perseus_back", "w_perseus_aid_1", "w_perseus_aid_hand_1", "w_perseus_aid_hand_2", "w_perseus_aphrodite_1",
     "w_perseus_break", "holder 1", "holder 2", "w_perseus_cloud_1", "w_perseus_cloud_2", "w_perseus_cloud_3",
     "w_perseus_cloud_4", "w_perseus_cloud_5", "w_perseus_cloud_6", "w_perseus_cloud_7", "w_perseus_cloud_8",
     "w_perseus_cloud_ps_1", "w_perseus_cloud_ps_2", "w_perseus_cloud_ps_3", "w_perseus_dark_fog_1",
     "w_perseus_fog_far", "w_perseus_fog_normal_1", "w_perseus_fog_normal_2", "w_perseus_fog_up",
     "w_perseus_germes_1", "w_perseus_germes_2", "w_perseus_germes_scepter", "w_perseus_gorgona_1",
     "w_perseus_gorgona_back", "w_perseus_grai_1", "w_perseus_grai_2", "w_perseus_grai_fire", "w_perseus_grai_fog",
     "w_perseus_near", "w_perseus_pillar_1", "w_perseus_pillar_far", "w_perseus_rays_1", "w_perseus_rays_2",
     "w_perseus_twig", "w_perseus_warrior", "w_perseus_decor", "w_perseus_scum_1", "w_perseus_scum_2",
     "w_perseus_scum_3", "w_perseus_scum_4", "w_perseus_pillar_break_1", "w_perseus_pillar_break_2", "holder 3",
     "w_perseus_stone"},
    {"w_perseus_break", "holder 1", "holder 2", "w_perseus_decor", "w_perseus_germes_2", "w_perseus_germes_scepter",
     "w_perseus_grai_2", "w_perseus_pillar_break_2", "w_perseus_stone"},
    nullptr,
    nullptr,
    {
        N("w_perseus_back"), N("w_perseus_gorgona_back"), N("w_perseus_gorgona_1"), C(5), N("w_perseus_dark_fog_1"),
        N("w_perseus_fog_far"), N("w_perseus_pillar_far"), N("w_perseus_pillar_break_1"),
        N("w_perseus_pillar_break_2"), P(1, 4), N("holder 3"), N("w_perseus_rays_2"), N("w_perseus_pillar_1"),
        N("w_perseus_twig"), P(4, 2), P(2, 4),
        P(4, 4), P(4, 6), N("w_perseus_warrior"), N("w_perseus_cloud_1"), N("w_perseus_cloud_6"),
        N("w_perseus_cloud_7"), N("w_perseus_cloud_8"), N("w_perseus_cloud_ps_1"),
        P(5, 4), N("w_perseus_aphrodite_1"), N("w_perseus_decor"), P(4, 5), C(4), N("w_perseus_cloud_5"),
        N("w_perseus_cloud_2"), N("w_perseus_cloud_4"),
        N("w_perseus_cloud_3"), N("w_perseus_cloud_ps_2"), N("w_perseus_cloud_ps_3"), N("w_perseus_aid_hand_1"),
        N("w_perseus_aid_1"), P(1, 6), P(2, 2), P(2, 5),
        P(3, 3), C(2), N("w_perseus_germes_1"), N("w_perseus_germes_2"), N("w_perseus_germes_scepter"), P(5, 3),
        P(4, 1), P(4, 3),
        P(1, 5), C(3), N("w_perseus_rays_1"), N("w_perseus_fog_normal_2"), N("holder 2"), P(2, 3),
        N("w_perseus_grai_1"), N("w_perseus_grai_2"),
        N("w_perseus_scum_4"), P(2, 1), N("w_perseus_grai_fog"), P(5, 1), N("w_perseus_scum_1"), P(1, 3),
        N("w_perseus_scum_2"), N("w_perseus_scum_3"),
        P(3, 2), N("w_perseus_grai_fire"), C(1), N("w_perseus_fog_up"), N("w_perseus_fog_normal_1"),
        N("w_perseus_break"), P(5, 2), N("holder 1"),
        P(1, 2), N("w_perseus_stone"), N("w_perseus_near"),
    },
    {
        {"grai",
         {{1000,
           {Show("w_perseus_grai_2"), Fx("w_perseus_grai_1", "w_perseus_grai_dis"),
            Fx("w_perseus_grai_2", "w_perseus_grai_app")}},
          {1100, {Pool("w_perseus_fx_grai"), Sound("w_perseus_grai")}},
          {300, {Release()}},
          {0, {}}}},
        {"aid",
         {{300, {Pool("w_perseus_fx_aid_1")}},
          {1600,
           {Fx("w_perseus_aid_hand_1", "w_perseus_aid_hand_1"), Fx("w_perseus_aid_hand_2", "w_perseus_aid_hand_2"),
            FxAtOrigin("w_perseus_back", "w_perseus_back_tremor"), Sound("w_perseus_aid")}},
          {100, {Pool("w_perseus_fx_aid_2")}},
          {500,
           {Show("w_perseus_break"), Fill("holder 1", "w_perseus_break_fog_1"),
            Fill("holder 2", "w_perseus_break_fog_2"), Show("w_perseus_stone"),
            Fx("w_perseus_break", "w_perseus_aid_break_app"), Fx("holder 1", "w_perseus_aid_break_app"),
            Fx("holder 2", "w_perseus_aid_break_app"), Fx("w_perseus_stone", "w_perseus_aid_break_app")}},
          {500, {Release()}},
          {0, {}}}},
        {"germes",
         {{1500,
           {Show("w_perseus_germes_2"), Show("w_perseus_germes_scepter"),
            Fx("w_perseus_germes_1", "w_perseus_germes_dis"), Fx("w_perseus_germes_2", "w_perseus_germes_app"),
            Fx("w_perseus_germes_scepter", "w_perseus_germes_scepter_app"), Sound("w_perseus_germes")}},
          {500, {Pool("w_perseus_fx_germes_1"), Release()}},
          {0, {}}}},
        {"aphrodite",
         {{2500,
           {Show("w_perseus_decor"), Fx("w_perseus_decor", "w_perseus_decor_app"), Pool("w_perseus_aphrodite_rays"),
            Sound("w_perseus_aphrodite")}},
          {300, {Release()}},
          {0, {}}}},
        {"medusa",
         {{700,
           {Fx("w_perseus_gorgona_1", "w_perseus_medusa_dis"), Pool("w_perseus_fx_meduse"), Sound("w_perseus_medusa"),
            Release()}},
          {1400, {}},
          {0, {}}}},
        {"pillar",
         {{500,
           {Show("w_perseus_pillar_break_2"), Fx("w_perseus_pillar_break_1", "w_perseus_pillar_break_dis"),
            Fx("w_perseus_pillar_break_2", "w_perseus_pillar_break_app"),
            Fill("holder 3", "w_perseus_pillar_break_destroy"), Sound("w_perseus_pillar")}},
          {300, {Release()}},
          {0, {}}}},
        {"stone",
         {{300, {Fx("w_perseus_stone", "w_perseus_stone_fall"), Sound("w_perseus_stone")}},
          {500, {Release()}},
          {0, {}}}},
        Scum("scum1", "w_perseus_scum_1", false),
        Scum("scum2", "w_perseus_scum_2", true),
        Scum("scum3", "w_perseus_scum_3", false),
    },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    {{"w_perseus_aid_hand_1", "w_perseus_aid_hand_2"}},
};

}  // namespace game
