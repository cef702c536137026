// Poseidon's scene: a sea floor with far layers, light rays, plants and
// bubbles, a ship with an eye, a hatch, a statue with a trident, an octopus
// with a cage, a mermaid, a fish, a shell and a chest. Nine hiddens are
// scripted. The ship's eye animation waits hidden and still (inactive)
// until its script, so it starts from its first frame.
#include "game/minigames/hidden_object_scene.h"
#include "game/minigames/scene_table_words.h"

namespace game {

namespace {

using namespace scene_words;

// A plant sways aside, silently.
SceneScript Plant(const char* hidden, const char* node, const char* fx) {
    // The three steps are built by position: the first starts `fx` on `node`, the second holds
    // only the release, and the last has no actions. No sound, pool or Show is among them, so a
    // hidden that needs one must have its script written out in full, as "shell" does. The node
    // must not be one that waits hidden, because nothing here would make it appear. For example,
    // Plant("plant1", "w_poseidon_plant_7", ...) gives the hidden "plant1" the steps 300, 300 and
    // 0, with the effect running on w_poseidon_plant_7, which is in view from the start.
    return {hidden, {{300, {Fx(node, fx)}}, {300, {Release()}}, {0, {}}}};
}

}  // namespace

// Values are matched to fields by position, so the nulls and the empty list near the end must stay
// to keep the last list in place. Each name in the first list has one N row, and the rows follow
// draw order: moving one changes what covers what. Each name in the second list waits for a Show
// in some script; a name added there without a Show would stay unseen. The chest spans two
// scripts: "mermaid" shows w_poseidon_chest_close in its second step, and "chest" later starts an
// effect on that node while showing w_poseidon_chest_open. "chest" also releases within its only
// step.
const SceneDef kPoseidonScene = {
    "poseidon",
    {"w_poseidon_back", "w_poseidon_floor_1", "w_poseidon_floor_2", "w_poseidon_floor_3", "w_poseidon_floor_4",
     "w_poseidon_far_1", "w_poseidon_far_2", "w_poseidon_far_3", "w_poseidon_far_4", "w_poseidon_far_5",
     "w_poseidon_ray_1", "w_poseidon_ray_2", "w_poseidon_ray_3", "w_poseidon_ray_4", "w_poseidon_ray_5",
     "w_poseidon_plant_1", "w_poseidon_plant_2", "w_poseidon_plant_3", "w_poseidon_plant_4", "w_poseidon_plant_5",
     "w_poseidon_plant_6", "w_poseidon_plant_7", "w_poseidon_plant_8", "w_poseidon_bubbles_1",
     "w_poseidon_bubbles_2", "w_poseidon_bubbles_3", "w_poseidon_chest_close", "w_poseidon_chest_open",
     "w_poseidon_fish", "w_poseidon_flash", "w_poseidon_hatch_body", "w_poseidon_hatch_cover",
     "w_poseidon_hatch_destroy", "w_poseidon_mermaid", "w_poseidon_mermaid_part", "w_poseidon_octopus",
     "w_poseidon_pedestal", "w_poseidon_rearth_body", "w_poseidon_rearth_light", "w_poseidon_ship",
     "w_poseidon_statue", "w_poseidon_statue_trident_full", "w_poseidon_shell_close", "w_poseidon_shell_open",
     "w_poseidon_cage_1", "w_poseidon_cage_2", "w_poseidon_ship_eye_1", "w_poseidon_ship_eye_anim"},
    {"w_poseidon_chest_open", "w_poseidon_chest_close", "w_poseidon_hatch_destroy", "w_poseidon_mermaid",
     "w_poseidon_rearth_light", "w_poseidon_statue_trident_full", "w_poseidon_shell_open", "w_poseidon_cage_2",
     "w_poseidon_ship_eye_anim"},
    nullptr,
    nullptr,
    {
        N("w_poseidon_back"), N("w_poseidon_far_1"), N("w_poseidon_far_2"), N("w_poseidon_far_3"),
        N("w_poseidon_far_4"), P(3, 3), N("w_poseidon_flash"), N("w_poseidon_ray_1"),
        N("w_poseidon_ray_2"), N("w_poseidon_ray_3"), N("w_poseidon_far_5"), N("w_poseidon_floor_1"),
        N("w_poseidon_hatch_body"), N("w_poseidon_hatch_destroy"), N("w_poseidon_hatch_cover"), P(4, 2),
        P(4, 3), P(4, 4), P(1, 5), P(5, 7), N("w_poseidon_plant_8"), N("w_poseidon_bubbles_2"),
        N("w_poseidon_plant_1"), N("w_poseidon_ship"),
        N("w_poseidon_ship_eye_1"), N("w_poseidon_ship_eye_anim"), P(3, 4), P(1, 1), P(3, 1), N("w_poseidon_ray_4"),
        N("w_poseidon_fish"), N("w_poseidon_floor_4"),
        N("w_poseidon_shell_close"), N("w_poseidon_shell_open"), P(5, 2), C(2), C(1), N("w_poseidon_octopus"),
        P(1, 4), N("w_poseidon_cage_1"),
        N("w_poseidon_cage_2"), N("w_poseidon_ray_5"), P(4, 5), N("w_poseidon_statue_trident_full"),
        N("w_poseidon_statue"), C(3), P(3, 2), P(2, 3),
        P(2, 5), P(5, 3), N("w_poseidon_mermaid_part"), C(4), N("w_poseidon_mermaid"), N("w_poseidon_floor_3"),
        N("w_poseidon_plant_5"), N("w_poseidon_plant_6"),
        P(1, 3), N("w_poseidon_pedestal"), N("w_poseidon_chest_close"), C(5), N("w_poseidon_chest_open"),
        N("w_poseidon_plant_4"), N("w_poseidon_floor_2"), P(1, 2),
        N("w_poseidon_plant_3"), N("w_poseidon_plant_2"), N("w_poseidon_bubbles_3"), P(2, 2), P(5, 4),
        N("w_poseidon_plant_7"), P(2, 4), N("w_poseidon_rearth_body"),
        N("w_poseidon_rearth_light"), P(2, 1), P(5, 5), P(5, 6), N("w_poseidon_bubbles_1"),
    },
    {
        {"octopus",
         {{1000,
           {Show("w_poseidon_cage_2"), Show("w_poseidon_rearth_light"),
            Fx("w_poseidon_cage_2", "w_poseidon_cage_2_app"),
            Fx("w_poseidon_rearth_light", "w_poseidon_rearth_light_app"), Pool("w_poseidon_fx_cage_light"),
            Sound("w_poseidon_octopus_cage")}},
          {300, {Release()}},
          {0, {}}}},
        {"fish",
         {{100, {Pool("w_poseidon_fx_fish_1"), Sound("w_poseidon_fish_fire")}},
          {400, {Pool("w_poseidon_fx_fish_2")}},
          {100, {Fx("w_poseidon_fish", "w_poseidon_fish_fish_dis")}},
          {300, {Release()}},
          {0, {}}}},
        {"statue",
         {{200,
           {Show("w_poseidon_statue_trident_full"),
            Fx("w_poseidon_statue_trident_full", "w_poseidon_statue_trident_app"), Sound("w_poseidon_statue_fire")}},
          {1000, {Pool("w_poseidon_fx_statue_1"), Pool("w_poseidon_fx_statue_2")}},
          {1000,
           {Show("w_poseidon_hatch_destroy"), Fx("w_poseidon_hatch_destroy", "w_poseidon_statue_hatch_destroy_app"),
            Pool("w_poseidon_fx_statue_3")}},
          {300, {Release()}},
          {0, {}}}},
        {"mermaid",
         {{1000,
           {Show("w_poseidon_mermaid"), Fx("w_poseidon_mermaid", "w_poseidon_mermaid_full_app"),
            Fx("w_poseidon_mermaid_part", "w_poseidon_mermaid_part_dis"), Pool("w_poseidon_z_mermaid_mermaid_app"),
            Sound("w_poseidon_mermaid_app")}},
          {1000,
           {Show("w_poseidon_chest_close"), Fx("w_poseidon_chest_close", "w_poseidon_mermaid_chest_app"),
            Pool("w_poseidon_fx_chest"), Sound("w_poseidon_mermaid_app")}},
          {100, {}},
          {300, {Release()}},
          {0, {}}}},
        {"chest",
         {{0,
           {Show("w_poseidon_chest_open"), Fx("w_poseidon_chest_open", "w_poseidon_chest_open"),
            Fx("w_poseidon_chest_close", "w_poseidon_chest_close"), Pool("w_poseidon_fx_open_1"),
            Sound("w_poseidon_chest_open"), Release()}}}},
        Plant("plant1", "w_poseidon_plant_7", "w_poseidon_hidden_plant1_move"),
        Plant("plant2", "w_poseidon_plant_3", "w_poseidon_hidden_plant2_move"),
        {"shell",
         {{100,
           {Show("w_poseidon_shell_open"), Fx("w_poseidon_shell_open", "w_poseidon_shell_open"),
            Fx("w_poseidon_shell_close", "w_poseidon_shell_close"), Sound("w_poseidon_shell_open"),
            Pool("w_poseidon_z_shell_open")}},
          {300, {Release()}},
          {0, {}}}},
        {"eye",
         {{570,
           {Hide("w_poseidon_ship_eye_1"), Show("w_poseidon_ship_eye_anim"), Activate("w_poseidon_ship_eye_anim"),
            Pool("w_poseidon_fx_eye"), Sound("w_poseidon_eye")}},
          {300, {Release()}},
          {0, {}}}},
    },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    {},
    {"w_poseidon_ship_eye_anim"},
};

}  // namespace game
