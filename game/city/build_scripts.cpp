// The hand-written scenes behind the buildings' event names: a boat leaves
// the shipyard, an octopus rises in the port, a window lights up. Each row
// below is keyed by building and event name and says what happens to the
// script slot (timed, phased or once), what its start does and how its
// nodes are drawn. Phased rows step on in build_scripts_phased.cpp.
#include <functional>
#include <vector>

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_building.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/shell/draw_queue.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// An event enters through RunEventScript, which claims a free slot, looks its row up with FindRow
// and runs the row's start action. From then on RunEventEffects advances the slot's clock and its
// phase step, and RenderEventScripts queues the slot's nodes in the way the row's draw list says.
// Both skip a slot that isn't active, so the active flag decides whether a script lives. Effects
// put in the shared pool and delayed sounds are handed over at the start and don't depend on the
// slot afterwards.
const int kOnce = 0;
const int kPhased = -1;
// The draw markers are negative so that they can't be mistaken for a layer, which the rows give as
// a positive number such as 214 or 626.
const int kByY = -1;
const int kTop = -2;

// One start of a script in one slot, with the actions the rows use.
struct ScriptRun {
    // Lives on the stack of RunEventScript for the length of one start call. Anything that has to
    // run later must copy what it needs and not hold on to this object. RunEventScript fills it by
    // position, so the building has to stay the first member and the slot the second.
    CityBuilding& b;
    int slot;

    // Returns a reference into the slot, so assigning to it replaces the node that
    // RenderEventScripts will draw at position k.
    NodePtr& NodeAt(int k) { return b.script_slots.script_nodes[slot][k]; }
    void Node(int k, const std::string& name) { NodeAt(k) = NodeFactory::Instance().CreateNode(name); }
    // Look node n, or null when the current look is shorter: the action is skipped.
    NodePtr LookNode(int n) const {
        // The rows use fixed look indexes for all variants of a building, so the range check here
        // is what lets a row name a node that the present look doesn't have.
        return (n >= 0 && n < b.look.count) ? b.look.nodes[n] : NodePtr();
    }
    void Look(int n, const std::string& fx) {
        if (NodePtr node = LookNode(n)) node->StartFX(fx);
    }
    void Hide(int n) {
        if (NodePtr node = LookNode(n)) node->SetVisible(false);
    }
    void Show(int n) {
        if (NodePtr node = LookNode(n)) node->SetVisible(true);
    }
    void MoveLook(int n, float x, float y) {
        if (NodePtr node = LookNode(n)) node->SetPosition(x, y, true);
    }
    void Sound(const std::string& name) { PlaySound(name, -1000); }
    void SoundAfter(const std::string& name, int ms) {
        // The name is captured by value because the call runs after this ScriptRun and the
        // caller's string are gone.
        CityMap.delayed_calls.Add([name]() { PlaySound(name, -1000); }, ms);
    }
    // For effects that must outlive the start of a kOnce row: such a row never makes its slot
    // active, so a node kept in the slot wouldn't be drawn. The result is an id, which the pool's
    // Find turns into a slot number.
    int Pool(const std::string& name) { return CityMap.layer19_pool.AddByName(name, ""); }
    // StepPhasedScript polls this timer, for timed rows as well as phased ones. In a timed row it
    // has to be shorter than the row's duration, since the step stops running once the slot is
    // off: the shipyard repair uses 13000 of 23500 ms.
    void Timer(int ms) { b.script_slots.script_timer[slot].Start(ms); }
    // Reads the mouse once, at the start of the script, so the node stays where the click was and
    // doesn't follow the pointer.
    static void AtMouse(const NodePtr& node) {
        if (!node) return;
        const hgeVector mouse = GetMousePos();
        node->SetPosition(mouse.x, mouse.y, true);
    }
    // Picks by look variant: 1 takes the second name, 2 the third, and 0 or any other value falls
    // back to the first.
    const char* V(const char* a, const char* c2, const char* c3) const {
        return b.variant == 1 ? c2 : (b.variant == 2 ? c3 : a);
    }
    void GuideQuest(const std::string& quest) { CityGuide.RunQuest(quest); }
};

// One row serves every pairing of its buildings with its events. The draw list runs parallel to
// the slot's nodes and also sets how many of them are drawn, so a row that makes nodes but leaves
// the list empty shows none of them. It must not be longer than the node array of a slot; the
// longest here is the stadium's, with 13 entries.
struct ScriptRow {
    std::vector<std::string> buildings;
    std::vector<std::string> events;
    int kind;  // a duration in ms above 0, kOnce or kPhased
    std::function<void(ScriptRun&)> start;
    std::vector<int> draw;  // for nodes 0, 1, ...: kByY, kTop or a layer
};

// Simple timed rows: nodes made in order, then sounds (a delay of 0 plays at once).
struct Sounds {
    // Being wrapped in a struct is why the rows write three opening braces: one for Sounds, one
    // for the vector and one for the first pair.
    std::vector<std::pair<std::string, int>> list;
};
// Builds a start action from plain data. Rows either store the result or, when they need extra
// steps, call it on the spot with their own run.
std::function<void(ScriptRun&)> Make(std::vector<std::string> nodes, Sounds sounds = {}) {
    // Both lists are copied into the closure, because the rows keep it for the rest of the program
    // while the arguments here end with the call.
    return [nodes, sounds](ScriptRun& r) {
        for (size_t k = 0; k < nodes.size(); ++k) r.Node(static_cast<int>(k), nodes[k]);
        for (const auto& s : sounds.list) {
            if (s.second > 0) {
                r.SoundAfter(s.first, s.second);
            } else {
                r.Sound(s.first);
            }
        }
    };
}

// The house lights: event, look node and whether it is lit after a look rebuild.
struct Light {
    const char* event;
    int look;
    bool on;
};
// A light's position in this table is also its index in house_light_on, so reordering or adding
// entries affects the saved flags as well as the loops that count to 19. For example,
// cbe_house21_light is entry 7 and works on look node 4.
const Light kLights[19] = {
    {"cbe_house11_light", 5, true},  {"cbe_house12_light", 7, true},  {"cbe_house13_light", 9, false},
    {"cbe_house14_light", 11, false}, {"cbe_house15_light", 13, true}, {"cbe_house16_light", 15, false},
    {"cbe_house17_light", 17, true}, {"cbe_house21_light", 4, true},  {"cbe_house22_light", 6, true},
    {"cbe_house23_light", 8, false}, {"cbe_house24_light", 10, false}, {"cbe_house25_light", 12, true},
    {"cbe_house26_light", 14, false}, {"cbe_house31_light", 3, true}, {"cbe_house32_light", 5, true},
    {"cbe_house33_light", 7, false}, {"cbe_house34_light", 9, false}, {"cbe_house35_light", 11, true},
    {"cbe_house36_light", 13, false},
};

// The forum pillars: destroy and restore looks a, b; toggle looks for variant 0; toggle look otherwise.
struct Pillar {
    int a, b, c0, d0, c12;
};
// Pillar 1 fades between look nodes 1 and 2 when destroyed or restored. Its toggle swaps nodes 2
// and 3 in variant 0, and only fades node 2 in the other variants.
const Pillar kPillars[4] = {{1, 2, 2, 3, 2}, {3, 4, 5, 6, 4}, {5, 6, 8, 9, 6}, {7, 8, 11, 12, 8}};

// Puts n in place of %1%, so "cue_pillar%1%_destroy" with 3 gives cue_pillar3_destroy. The format
// must contain that mark, since boost::format throws when it is given an argument it has no place
// for.
std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

// Runs once, from FindRow. The start actions are only stored here; none of them runs until its
// event comes. When two rows fit the same building and event, the earlier one wins.
std::vector<ScriptRow> BuildRows() {
    std::vector<ScriptRow> rows;
    const auto add = [&rows](std::vector<std::string> buildings, std::vector<std::string> events, int kind,
                             std::function<void(ScriptRun&)> start, std::vector<int> draw = {}) {
        rows.push_back({std::move(buildings), std::move(events), kind, std::move(start), std::move(draw)});
    };
    // The shipyard.
    add({"build_yard"}, {"cue_boat"}, kPhased, [](ScriptRun& r) {
        // The sailing boat node shows for 6000 ms, then the phased step swaps in the returning one
        // for another 1600 ms, shows look node 1 again and frees the slot. Look node 1 is hidden
        // meanwhile so that the boat isn't seen twice.
        r.Timer(6000);
        r.Node(0, "m_b_yard_u_boat_dis");
        r.Hide(1);
    }, {kByY});
    add({"build_yard"}, {"cue_seefish"}, 22000, Make({"m_b_yard_u_cue_seefish_fishes"}), {kByY});
    add({"build_yard"}, {"cue_repair"}, 23500, [](ScriptRun& r) {
        r.Timer(13000);
        // The "empty" node holds place 1 until the step puts the octopus there at 13000 ms, the
        // same moment as its sound. Starting a script doesn't clear the slot's old nodes, so
        // without the placeholder a node left by an earlier script could be drawn in that place.
        Make({"m_fx_yard_u_repair", "empty"}, {{{"m_fx_yard_u_restore", 4500}, {"m_fx_yard_u_octopus", 13000},
                                                {"m_fx_yard_u_crash", 16000}}})(r);
    }, {kByY, kByY});
    add({"build_yard"}, {"cbe_fall"}, 4000, [](ScriptRun& r) {
        r.Node(0, r.V("m_b_yard_v1_boat1", "m_b_yard_v2_boat1", "m_b_yard_v3_boat1"));
        if (r.NodeAt(0)) r.NodeAt(0)->StartFX("m_b_yard_cbe_fall");
        // Look node 5 gives way to the falling boat in node 0. The step shows it again when the
        // 2700 ms timer runs out, well inside the 4000 ms of the row.
        r.Hide(5);
        r.Timer(2700);
    }, {kByY});
    add({"build_yard"}, {"cbe_shine"}, 25000, [](ScriptRun& r) {
        // The first of two waits: after 1000 ms the step fills node 1 and restarts the timer with
        // 3000 ms, so node 2 follows at about 4000 ms. Both places hold "empty" nodes until then.
        r.Timer(1000);
        Make({"m_fx_yard_b_shine_rays", "empty", "empty"}, {{{"m_fx_yard_b_shine", 500}}})(r);
    }, {kByY, kByY, kByY});
    // The house lights: any house takes all nineteen, on its own look nodes.
    {
        std::vector<std::string> events;
        for (const Light& light : kLights) events.push_back(light.event);
        add({"build_house1", "build_house2", "build_house3"}, events, kOnce, [](ScriptRun& r) {
            // RunEventScript stores the event name before it calls start, which is how one action
            // can serve nineteen events.
            const std::string& event = r.b.script_slots.script_event[r.slot];
            for (int i = 0; i < 19; ++i) {
                if (event != kLights[i].event) continue;
                // The flag tells what is lit now, so the effect is chosen from the old value and
                // the flag flipped afterwards. Entry 7 starts lit, so its first click plays the
                // "off" effect and the second the "on" effect.
                bool& on = r.b.script_state.house_light_on[i];
                r.Look(kLights[i].look, on ? "m_b_house_light_off" : "m_b_house_light_on");
                on = !on;
            }
        });
    }
    add({"build_river"}, {"cue_river_1"}, 2100, [](ScriptRun& r) {
        const int k = RandomInRange(0, 3);
        // The draw counts from 0 and the node names from 1, so k = 2 gives
        // m_b_river_u_cue_river_3.
        r.Node(0, Numbered("m_b_river_u_cue_river_%1%", k + 1));
        ScriptRun::AtMouse(r.NodeAt(0));
    }, {kByY});
    // The forum pillars.
    for (int n = 1; n <= 4; ++n) {
        // The pillar's numbers and n are copied into each closure, since the loop variables no
        // longer exist when the events arrive. Each turn adds three rows for its pillar: destroy,
        // restore and toggle.
        const Pillar p = kPillars[n - 1];
        add({"build_forum"}, {Numbered("cue_pillar%1%_destroy", n)}, kOnce, [p, n](ScriptRun& r) {
            r.Look(p.a, "m_fx_forum_pillar_destroy_dis");
            r.Look(p.b, "m_fx_forum_pillar_destroy_app");
            // The pillar's own effect goes to the pool because a kOnce row doesn't keep its slot.
            r.Pool(Numbered("m_fx_forum_pillar%1%_destroy", n));
            r.Sound("m_fx_forum_u_pillar");
        });
        add({"build_forum"}, {Numbered("cue_pillar%1%_restore", n)}, kOnce, [p, n](ScriptRun& r) {
            r.Look(p.a, Numbered("m_fx_forum_pillar%1%_restore_app", n));
            r.Look(p.b, Numbered("m_fx_forum_pillar%1%_restore_dis", n));
            r.Pool(Numbered("m_fx_forum_pillar%1%_restore", n));
            r.SoundAfter("m_fx_forum_u_pillar_restore", 4500);
        });
        add({"build_forum"}, {Numbered("cbe_pillar%1%", n)}, kOnce, [p, n](ScriptRun& r) {
            // True means that the first toggle node is showing. In variant 0 a click fades one
            // node out and the other in; in the other variants the single node fades out or back
            // in. The destroy and restore events don't touch this flag.
            bool& state = r.b.script_state.pillar_state[n - 1];
            if (r.b.variant == 0) {
                r.Look(p.c0, state ? "m_bvisual_dis" : "m_bvisual_app");
                r.Look(p.d0, state ? "m_bvisual_app" : "m_bvisual_dis");
            } else {
                r.Look(p.c12, state ? "m_bvisual_dis" : "m_bvisual_app");
            }
            state = !state;
        });
    }
    add({"build_forum"}, {"cbe_main"}, 3000, [](ScriptRun& r) {
        // Starts the salvo afresh: the step launches rocket number count and raises it up to four.
        // The flying flags are cleared too, so that pool ids of an earlier run aren't taken for
        // rockets that have just burst. With gaps of 200 to 400 ms the three pauses between
        // launches take up to about 1200 of the 3000 ms.
        r.b.script_state.forum_rocket_count = 0;
        for (bool& f : r.b.script_state.forum_rocket_flying) f = false;
    });
    add({"build_wind"}, {"cbe_main"}, 9000, [](ScriptRun& r) {
        // Same scheme as the forum, with ten rockets and gaps of 400 to 900 ms: nine pauses take
        // up to about 8100 of the 9000 ms. Bursts are made by the step, so a shorter duration
        // would cut off the last rockets.
        r.b.script_state.wind_rocket_count = 0;
        for (bool& f : r.b.script_state.wind_rocket_flying) f = false;
    });
    add({"build_lighthouse"}, {"cue_main"}, 7900, Make({"m_fx_lighthouse_u_light"}), {kTop});
    add({"build_lighthouse"}, {"cbe_main"}, kOnce, [](ScriptRun& r) {
        int& step = r.b.script_state.lighthouse_step;
        // Cycles through 0, 1 and 2, while the effects are numbered from 1. After a look reset the
        // step is 1, so the first click moves it to 2 and starts fire 3 and ray 3; the next wraps
        // to 0 and fire 1.
        step = step + 1 == 3 ? 0 : step + 1;
        r.Look(2, Numbered("m_fx_lighthouse_fire_%1%", step + 1));
        r.Look(3, Numbered("m_fx_lighthouse_ray_%1%", step + 1));
    });
    add({"build_academy"}, {"cue_main"}, kOnce, [](ScriptRun& r) {
        int& shown = r.b.script_state.academy_flag_shown;
        // The flag is flipped first, so the effect below is chosen from the new value: 0 makes the
        // flag disappear, 1 makes it appear.
        shown = shown == 1 ? 0 : 1;
        r.Look(4, shown == 0 ? "m_fx_academy_u_flag_dis" : "m_fx_academy_u_flag_app");
    });
    add({"build_academy"}, {"cbe_flag"}, 12000, [](ScriptRun& r) {
        r.Node(0, r.V("m_fx_academy_b_v1_flag", "m_fx_academy_b_v2_flag", "m_fx_academy_b_v3_flag"));
        r.SoundAfter("m_fx_academy_b_war", 500);
    }, {626});
    add({"build_garden"}, {"cbe_main"}, 33000, [](ScriptRun& r) {
        r.Node(0, r.V("m_fx_garden_v1_flowers", "m_fx_garden_v2_flowers", "m_fx_garden_v3_flowers"));
        r.SoundAfter("m_fx_garden_b_shine", 500);
        r.SoundAfter("m_fx_garden_b_birds", 4000);
    }, {kByY});
    add({"build_garden"}, {"cue_main"}, 14000, [](ScriptRun& r) {
        r.Node(0, "m_fx_garden_u_rain");
        // The rain also shakes look nodes 1 to 8; where a look has fewer nodes, the rest are
        // skipped.
        for (int n = 1; n <= 8; ++n) r.Look(n, "m_fx_garden_u_rain_tree");
        r.Sound("m_fx_garden_u_rain");
    }, {214});
    add({"build_port"}, {"cue_octopus1"}, 13000, Make({"m_fx_port_u_octopus1"}, {{{"m_fx_port_u_octopus", 500}}}),
        {kByY});
    add({"build_port"}, {"cue_octopus2"}, 13000, Make({"m_fx_port_u_octopus2"}, {{{"m_fx_port_u_octopus", 500}}}),
        {kByY});
    add({"build_port"}, {"cbe_titanicus"}, 62000, Make({"m_fx_port_b_titanicus"}), {75});
    add({"build_port"}, {"bbe_ship_1"}, kOnce, [](ScriptRun& r) {
        const float xs[3] = {10, 0, -5}, ys[3] = {-25, -30, -40};
        // The position arrays have three entries, so a variant outside 0 to 2 uses the first, just
        // as V does. Variant 2 puts this ship at (-5, -40).
        const int v = r.b.variant >= 0 && r.b.variant <= 2 ? r.b.variant : 0;
        r.MoveLook(2, xs[v], ys[v]);
        r.Look(2, "m_fx_port_b_ship_1");
    });
    add({"build_port"}, {"bbe_ship_2"}, kOnce, [](ScriptRun& r) {
        const float xs[3] = {70, 60, 45}, ys[3] = {-40, -40, -55};
        const int v = r.b.variant >= 0 && r.b.variant <= 2 ? r.b.variant : 0;
        r.MoveLook(3, xs[v], ys[v]);
        r.Look(3, "m_fx_port_b_ship_2");
    });
    add({"build_pottery"}, {"cue_main"}, 8000, Make({"m_fx_pottery_u_smoke"}), {kByY});
    add({"build_pottery"}, {"cbe_main"}, kOnce, [](ScriptRun& r) {
        int& shown = r.b.script_state.pottery_smoke_shown;
        shown = shown == 1 ? 0 : 1;
        r.Look(1, shown == 0 ? "m_fx_pottery_b_smoke_dis" : "m_fx_pottery_b_smoke_app");
    });
    add({"build_szeus"}, {"cue_destroy"}, 2500, [](ScriptRun& r) {
        r.Node(0, "m_fx_szeus_u_destroy");
        // Look nodes 0 and 1 get "app" effects here and the matching "dis" effects in cue_restore,
        // so the two events are a pair and changes to one need the same nodes in the other.
        r.Look(0, "m_fx_szeus_u_destroy_app2");
        r.Look(1, "m_fx_szeus_u_destroy_app");
        r.Sound("m_fx_szeus_u_destroy");
    }, {kByY});
    add({"build_szeus"}, {"cue_restore"}, 13000, [](ScriptRun& r) {
        r.Node(0, "m_fx_szeus_u_restore");
        r.Look(0, "m_fx_szeus_u_destroy_dis2");
        r.Look(1, "m_fx_szeus_u_destroy_dis");
        r.SoundAfter("m_fx_szeus_u_restore", 4000);
    }, {kByY});
    add({"build_szeus"}, {"cbe_light"}, 13000, [](ScriptRun& r) {
        r.Node(0, r.V("m_fx_szeus_b_light1", "m_fx_szeus_b_light2", "m_fx_szeus_b_light3"));
        r.Sound("m_fx_szeus_b_thunder");
    }, {kTop});
    add({"build_sathene"}, {"cue_light"}, 17000, Make({"m_fx_sathene_u_light"}, {{{"m_fx_sathene_u_shine", 2000}}}),
        {290});
    add({"build_sathene"}, {"cbe_flowers"}, 32000, [](ScriptRun& r) {
        r.Node(0, r.V("m_fx_sathene_b_light1", "m_fx_sathene_b_light2", "m_fx_sathene_b_light3"));
        r.SoundAfter("m_fx_sathene_u_shine", 500);
    }, {290});
    add({"build_wall"}, {"cue_debris"}, kOnce, [](ScriptRun& r) {
        // Pool gives an id, or a negative number on failure, and Find may fail in turn. Only a
        // valid slot number is used to move the debris to the mouse; the sound plays either way.
        const int id = r.Pool("m_fx_wall_u_debris");
        const int slot = id >= 0 ? CityMap.layer19_pool.Find(id) : -1;
        if (slot >= 0) ScriptRun::AtMouse(CityMap.layer19_pool.NodeInSlot(slot));
        r.Sound("m_fx_wall_u");
    });
    add({"build_wind"}, {"cue_main"}, 17000, Make({"m_fx_wind_u_fantom"}, {{{"m_fx_wind_u_mirage", 5000}}}), {kByY});
    add({"build_paladium"}, {"cue_main"}, 17000,
        Make({"m_fx_paladium_u_fantom"}, {{{"m_fx_paladium_u_mirage", 5000}}}), {kByY});
    add({"build_paladium"}, {"cbe_main"}, 20000,
        Make({"m_fx_paladium_b_v3_flag1", "m_fx_paladium_b_v3_ribbons1", "m_fx_paladium_b_v3_flag2",
              "m_fx_paladium_b_v3_ribbons2", "m_fx_paladium_b_v3_flag3", "m_fx_paladium_b_v3_ribbons3",
              "m_fx_paladium_b_v3_flag4", "m_fx_paladium_b_v3_ribbons4"},
             {{{"m_fx_paladium_b_cel", 500}}}),
        {621, 621, 595, 595, 552, 552, 510, 510});
    add({"build_stadium"}, {"cue_main"}, 30000,
        Make({"m_fx_stadium_u_fantom"}, {{{"m_fx_stadium_u_mirage", 7000}}}), {kByY});
    add({"build_stadium"}, {"cbe_main"}, 25000,
        Make({"m_fx_stadium_b_celeb1", "m_fx_stadium_b_ribbons1", "m_fx_stadium_b_ribbons2",
              "m_fx_stadium_b_ribbons3", "m_fx_stadium_b_ribbons4", "m_fx_stadium_b_ribbons5",
              "m_fx_stadium_b_ribbons6", "m_fx_stadium_b_torch1", "m_fx_stadium_b_torch2", "m_fx_stadium_b_torch3",
              "m_fx_stadium_b_torch4", "m_fx_stadium_b_torch5", "m_fx_stadium_b_torch6"},
             {{{"m_fx_stadium_b_slap", 500}}}),
        {434, 434, 434, 394, 410, 345, 364, 434, 434, 391, 350, 297, 285});
    add({"build_well"}, {"cue_foun1", "cue_foun2", "cue_foun3", "cue_foun4", "cue_foun5"}, kOnce, [](ScriptRun& r) {
        const std::string& event = r.b.script_slots.script_event[r.slot];
        // The last character of the event is the fountain's number, which works only for single
        // digits. For cue_foun3, n is 3, the flag is entry 2 and the look node is 7.
        const int n = event.back() - '0';
        int& shown = r.b.script_state.well_fountain_shown[n - 1];
        r.Look(n + 4, shown ? "m_fx_well_foun_dis" : "m_fx_well_foun_app");
        shown = shown ? 0 : 1;
    });
    add({"build_theatre"}, {"cue_main"}, 17000,
        Make({"m_fx_theatre_u_rays", "m_fx_theatre_u_fantom"}, {{{"m_fx_theatre_u_mirage", 3500}}}), {kByY, kByY});
    add({"build_theatre"}, {"cbe_main"}, 23000,
        Make({"m_fx_theatre_b_torch1", "m_fx_theatre_b_torch2", "m_fx_theatre_b_torch3", "m_fx_theatre_b_torch4",
              "m_fx_theatre_b_torch5", "m_fx_theatre_b_ribbons1", "m_fx_theatre_b_ribbons2"},
             {{{"m_fx_theatre_b_cel", 500}}}),
        {648, 648, 648, 577, 577, 648, 582});
    add({"build_wall"}, {"cbe_guard"}, 15000, Make({"m_fx_wall_1_guard"}, {{{"m_fx_wall_b_war", 500}}}), {kByY});
    add({"build_philosofy"}, {"cue_restore"}, 29000,
        Make({"m_fx_philosofy_u_build"}, {{{"m_fx_philosofy_restore", 3000}, {"m_fx_philosofy_crash", 12500}}}),
        {457});
    add({"build_philosofy"}, {"cbe_main"}, 21000,
        Make({"m_fx_philosofy_b_venok"}, {{{"m_fx_philosofy_b_shine", 500}}}), {455});
    add({"build_hospital"}, {"cue_grifon"}, kOnce, [](ScriptRun& r) {
        int& shown = r.b.script_state.hospital_griffin_shown;
        const bool appear = shown == 0;
        shown = appear ? 1 : 0;
        // The griffin and the flag take turns: when look node 3 appears, look node 2 disappears,
        // and the reverse. A second griffin effect of the same direction goes to the pool.
        r.Pool(appear ? "m_fx_hospital_u_grifon_app" : "m_fx_hospital_u_grifon_dis");
        r.Look(2, appear ? "m_fx_hospital_u_flag_dis" : "m_fx_hospital_u_flag_app");
        r.Look(3, appear ? "m_fx_hospital_u_grifon_app" : "m_fx_hospital_u_grifon_dis");
    });
    add({"build_hospital"}, {"cbe_main"}, 30000, Make({"m_fx_hospital_b_light"}, {{{"m_fx_hospital_b_shine", 500}}}),
        {kTop});
    add({"build_mill"}, {"cue_main"}, 13000, Make({"m_fx_mill_cyclop"}, {{{"m_fx_mill_u_cyclop", 700}}}), {538});
    add({"build_mill"}, {"cbe_main"}, kOnce, [](ScriptRun& r) {
        int& step = r.b.script_state.mill_fan_step;
        // Step s shows look node s + 3 and hides the one shown before. From the reset value 1 the
        // first click gives step 2, so node 5 appears and node 4 goes. The wrap to step 0 brings
        // back node 3, hides node 6 and uses the separate app2 and dis2 effects.
        step = step == 3 ? 0 : step + 1;
        const int shows[4] = {3, 4, 5, 6}, hides[4] = {6, 3, 4, 5};
        r.Look(shows[step], step == 0 ? "m_fx_mill_fan_app2" : "m_fx_mill_fan_app");
        r.Look(hides[step], step == 0 ? "m_fx_mill_fan_dis2" : "m_fx_mill_fan_dis");
    });
    add({"build_bridge"}, {"cue_main"}, 35000,
        Make({"m_fx_bridge_build"}, {{{"m_fx_bridge_b_restore", 3000}, {"m_fx_hospital_b_crash", 12000},
                                       {"m_fx_hospital_b_hydra1", 13000}, {"m_fx_hospital_b_hydra2", 16000},
                                       {"m_fx_hospital_b_hydra3", 19000}}}),
        {510});
    add({"build_bridge"}, {"cbe_main"}, 19000, Make({"b_fx_bridge_b_rainbow"}), {480});
    add({"build_ztemple"}, {"cue_main"}, 12700, [](ScriptRun& r) {
        int& shown = r.b.script_state.ztemple_harpy_shown;
        const bool appear = shown == 0;
        shown = appear ? 1 : 0;
        // The flight node and the effect on look node 6 both depend on the direction, and so does
        // the sound, which waits 1000 ms when the harpy appears and 100 ms when it leaves.
        r.Node(0, appear ? "m_fx_ztemple_garpia1" : "m_fx_ztemple_garpia2");
        r.Look(6, appear ? "m_fx_ztemple_garpia_app" : "m_fx_ztemple_garpia_dis");
        r.SoundAfter("m_fx_ztemple_u_garpia", appear ? 1000 : 100);
    }, {kTop});
    add({"build_ztemple"}, {"cbe_main"}, 10000,
        Make({"m_fx_ztemple_b_rain", "m_fx_ztemple_b_clouds", "m_fx_ztemple_b_lightning"}, {{{"m_fx_ztemple_b_rain", 0}}}),
        {kTop, kTop, kTop});
    add({"build_sheep"}, {"cue_sheeps"}, kOnce,
        Make({}, {{{"m_fx_sheep_u_me", 1000}, {"m_man_sheep_1", 2000}, {"m_man_sheep_1", 3000},
                   {"m_fx_sheep_u_me", 10000}, {"m_man_sheep_1", 12000}}}));
    add({"build_sheep"}, {"cbe_sheeps_1"}, kOnce,
        Make({}, {{{"m_fx_sheep_u_me", 0}, {"m_man_sheep_1", 1000}, {"m_man_sheep_1", 2500}}}));
    add({"build_stable"}, {"cue_rear"}, kOnce, [](ScriptRun& r) {
        for (int n = 1; n <= 4; ++n) {
            const std::string man = Numbered("man_stable_sim_u_%1%", n);
            // Each man's present quest is stopped before the click quest is added and a new choice
            // is made; choosing before adding would leave the click quest out of the choice.
            CityMen.StopManQuest(man);
            CityMen.AddQuestToMan(man, "q_stable_click", 101);
            CityMen.ChooseManQuest(man);
        }
        for (int t : {100, 500, 900}) r.SoundAfter("m_man_horse_1", t);
    });
    add({"build_stable"}, {"cbe_run"}, kOnce, [](ScriptRun& r) {
        for (int t : {100, 800, 1500}) r.SoundAfter("m_man_horse_1", t);
    });
    add({"build_parfenon"}, {"cue_main"}, 20000, [](ScriptRun& r) {
        // Make only returns an action, so it is called with r at once; the guide's quest then
        // follows in the same start.
        Make({"m_fx_parfenon_u_rays", "m_fx_parfenon_u_fantom"}, {{{"m_fx_parfenon_u_mirage", 3500}}})(r);
        r.GuideQuest("qe_click_parfenon_u_1");
    }, {kByY, kByY});
    add({"build_parfenon"}, {"cbe_main"}, 15000, [](ScriptRun& r) {
        Make({"m_fx_parfenon_b_light_a1", "m_fx_parfenon_b_light_a2"}, {{{"m_fx_parfenon_b_shine", 500}}})(r);
        r.GuideQuest("qe_click_parfenon_b_1");
    }, {135, 144});
    return rows;
}

// The building is checked first because names such as cue_main and cbe_main are shared by many
// buildings. The table is built on the first call and never changed, so a returned pointer stays
// valid. Null means that the building has no script for this event.
const ScriptRow* FindRow(const std::string& building, const std::string& event) {
    static const std::vector<ScriptRow> rows = BuildRows();
    for (const ScriptRow& row : rows) {
        bool building_matches = false;
        for (const std::string& b : row.buildings) building_matches = building_matches || b == building;
        if (!building_matches) continue;
        for (const std::string& e : row.events) {
            if (e == event) return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Sets the flags to match a freshly built look, so that the first click on each toggle plays the
// right direction. The academy flag and the pottery smoke start shown and first disappear; the
// griffin, harpy and fountains start hidden and first appear. Changing a starting value here
// without the look reverses that toggle.
void BuildScriptState::ResetForLook() {
    for (int& t : forum_click_toggle) t = 1;
    for (bool& p : pillar_state) p = true;
    for (int i = 0; i < 19; ++i) house_light_on[i] = kLights[i].on;
    yard_click_toggle_built = 0;
    yard_click_toggle_unbuilt = 0;
    lighthouse_step = 1;
    academy_flag_shown = 1;
    szeus_click_toggle = 0;
    for (int& f : well_fountain_shown) f = 0;
    hospital_griffin_shown = 0;
    ztemple_harpy_shown = 0;
    mill_fan_step = 1;
    pottery_smoke_shown = 1;
}

// Only clears the active flags, which is enough to stop stepping and drawing. Nodes stay in their
// slots until they are overwritten, and delayed sounds and pool effects that have already been
// handed over still run.
void CityBuilding::SwitchScriptsOff() {
    for (bool& active : script_slots.script_active) active = false;
}

// Takes the lowest free slot and drops the event when all are busy. It doesn't check whether the
// same event is already running, so one script can run in two slots at once and share the
// building's script_state.
void CityBuilding::RunEventScript(const std::string& event) {
    BuildScriptSlots& s = script_slots;
    int slot = -1;
    for (int i = 0; i < BuildScriptSlots::kSlots && slot < 0; ++i) {
        if (!s.script_active[i]) slot = i;
    }
    if (slot < 0) return;
    // These fields must be set before start runs, because some actions read the event name from
    // the slot and the phase step expects to begin at phase 0.
    s.script_event[slot] = event;
    s.script_phase[slot] = 0;
    s.script_timed[slot] = true;
    s.script_duration_ms[slot] = 0;
    s.script_elapsed_ms[slot] = 0;
    const ScriptRow* row = FindRow(name, event);
    // The slot hasn't been made active yet, so an event without a row leaves it free for the next
    // one.
    if (!row) return;
    ScriptRun run{*this, slot};
    row->start(run);
    // A kOnce row matches neither branch: its slot stays inactive and can be taken again at once.
    // A phased slot has no time limit and runs until its step clears the active flag.
    if (row->kind == kPhased) {
        s.script_active[slot] = true;
        s.script_timed[slot] = false;
    } else if (row->kind > 0) {
        s.script_active[slot] = true;
        s.script_duration_ms[slot] = row->kind;
    }
}

void CityBuilding::RunEventEffects() {
    BuildScriptSlots& s = script_slots;
    for (int i = 0; i < BuildScriptSlots::kSlots; ++i) {
        if (!s.script_active[i]) continue;
        if (s.script_timed[i]) {
            s.script_elapsed_ms[i] += GetFrameDeltaMs();
            // The script ends when its time goes past the duration, not when it reaches it: with
            // 4000 ms and frames of 16 ms, frame 250 gives exactly 4000 and the script ends on
            // frame 251.
            if (s.script_elapsed_ms[i] > s.script_duration_ms[i]) s.script_active[i] = false;
        }
        StepPhasedScript(i);
    }
}

void CityBuilding::RenderEventScripts() {
    BuildScriptSlots& s = script_slots;
    for (int i = 0; i < BuildScriptSlots::kSlots; ++i) {
        if (!s.script_active[i]) continue;
        // The row is found again from the stored event name each frame, so script_event must stay
        // unchanged while the slot is active.
        const ScriptRow* row = FindRow(name, s.script_event[i]);
        if (!row) continue;
        // Goes by the draw list and not by the nodes, so a node beyond the list is never queued.
        // Null nodes are skipped.
        for (size_t k = 0; k < row->draw.size(); ++k) {
            const NodePtr& node = s.script_nodes[i][k];
            if (!node) continue;
            if (row->draw[k] == kByY) {
                SceneDrawQueue.PushByY(node);
            } else if (row->draw[k] == kTop) {
                SceneDrawQueue.PushTop(node);
            } else {
                SceneDrawQueue.PushAtLayer(node, row->draw[k]);
            }
        }
    }
}

}  // namespace game
