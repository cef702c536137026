// The guide: the one character who walks the city map, rests at home,
// speaks in a balloon and acts out quests read from m_quest.lua. His
// settings are plain globals of m_edip.lua, his words live in the engine's
// texts.man_edip. Nothing of him is saved: a reset puts him back to his
// start state and lets him choose a quest again. Quests and their actions
// are in city_guide_quests.cpp, the balloon in city_guide_balloon.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_counter.h"
#include "engine/tern_fx.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"
#include "game/shell/scene_rect.h"

namespace game {

// Up to 50 quests to choose from; an entry takes part while it is used.
struct WeightedQuestList {
    static constexpr int kMax = 50;
    bool used[kMax] = {};
    std::string names[kMax];
    int weights[kMax] = {};
};

// Variants of a spoken text, each of up to 5 lines.
template <int N>
struct EdipTexts {
    static constexpr int kMax = N;
    static constexpr int kLines = 5;
    int count = 0;
    int lines[N] = {};
    std::string text[N][kLines];
};
using EdipTextGroup = EdipTexts<50>;
using EdipTextPool = EdipTexts<200>;

class CityGuideModule {
public:
    static constexpr int kMinRects = 10;
    static constexpr int kRings = 15;
    static constexpr int kRepeats = 10;
    static constexpr int kVariants = 50;
    static constexpr int kLines = 5;
    static constexpr int kStayCap = 9000000;
    static constexpr int kStayCapped = 90000000;

    void Load();
    void Reset();
    void Restart() { Reset(); }
    void Update();
    void Render();
    void RenderAction();
    void RenderCoverText();
    void RenderBalloon();
    int PickWeightedQuest();
    bool IsNotRecentPick(int category, int index) const;
    // The recent-pick rule: at most three draws, the third taken whatever it is.
    template <typename Draw>
    int PickAvoidingRecent(int category, Draw draw);
    void ClearPointQuests();
    // 0 (left) for a heading strictly between 90 and 270 degrees either way, else 1.
    static int FacingFor(float direction_radians);

    // Quests (city_guide_quests.cpp).
    void RunQuest(const std::string& quest);
    void StartQuest();
    void BeginAction();
    void StepAction();

    // Balloon (city_guide_balloon.cpp).
    void ShowBalloon(const std::string& text, const std::string& kind, int time);
    void StopQuest();

    // Behaviour (city_guide_behaviour.cpp). ChooseNext starts the next
    // quest; OnEvent answers a game event (`built` for a building's click:
    // set when it is restored); ApplyEvent takes a save point's edip event
    // of m_event_edip; Input is his hover text and click.
    void ChooseNext();
    void OnEvent(const std::string& event, int built);
    void ApplyEvent(const std::string& name);
    void Input();
    void ShowInstantText(const std::string& key);
    // The last event, instant text key and edip event asked for.
    std::string last_event, last_text, last_applied;
    static constexpr int kCoverRestMs = 500;

    // Identity and look.
    std::string display_name, type, face_node, snd_click;
    bool at_home = false;
    tern_engine::NodePtr sprite[2];
    tern_engine::NodePtr shadow;
    tern_engine::NodePtr extra_node;
    int extra_layer = 0;
    bool home_shown = false;
    tern_engine::NodePtr top_node, home_node;
    int minrect_count = 0;
    SceneRect minrect_rects[kMinRects];
    SceneRect start_rect;
    int ver_active = 0, ver_monolog = 0, ver_build = 0, ver_build_good = 0, ver_build_bad = 0, ver_idle = 0,
        ver_temp = 0;
    WeightedQuestList active_list, point_slots;
    bool point_own_texts[WeightedQuestList::kMax] = {};
    int point_own_text_count[WeightedQuestList::kMax] = {};
    std::string point_own_text_lines[WeightedQuestList::kMax][kLines];
    EdipTextPool monolog_pool, menu_pool, idle_pool, click_pool;
    std::string quest_for_temp, quest_for_restore;
    WeightedQuestList menu_list, idle_list, click_list, monolog_list, build_list, point_list;
    std::string quests_for_treasure, quests_for_bvariant;
    EdipTextGroup default_idle_texts, default_click_texts, default_menu_texts, default_monolog_texts;
    int default_ver[4] = {};
    int menu_ver_active = 0, menu_ver_monolog = 0;
    int default_active_count = 0;
    std::string default_active[WeightedQuestList::kMax];
    bool pick_used[WeightedQuestList::kMax] = {};
    int pick_weights[WeightedQuestList::kMax] = {};
    bool hover_on = false, cover_shown = false;
    int hover_elapsed = 0, cover_side = 0;
    tern_engine::NodePtr cover_root;
    std::shared_ptr<tern_engine::TextNode> cover_text[2];
    bool idle_expired = false;
    int idle_elapsed = 0, idle_time = 0;
    bool menu_open = false, menu_over_map = false;
    bool quest_chosen = false;
    std::string quest_name;
    bool own_texts = false;
    int own_text_count = 0;
    std::string own_text_lines[kLines];
    int recent_picks[kRings][3] = {};

    // The running quest and its current action.
    std::string quest_key;
    int action_index = 0, action_count = 0;
    int repeat_count = 0;
    int repeat_from[kRepeats] = {}, repeat_to[kRepeats] = {}, repeat_min[kRepeats] = {}, repeat_max[kRepeats] = {},
        repeat_times[kRepeats] = {};
    bool repeating = false;
    int repeat_done = 0, repeat_entry = 0;
    bool has_dtext = false;
    int dtext_variant_count = 0;
    int dtext_line_count[kVariants] = {};
    std::string dtext_lines[kVariants][kLines];
    int dtext_variant = 0, dtext_line = 0;
    bool dtext_done = false;
    std::string action_kind;
    int action_time = 0, stay_time = 0, action_elapsed = 0;
    std::string action_fx;
    tern_engine::FX mover;
    std::string sprite_names[2];
    int facing = 0;
    int dirx = 0;
    SceneRect dest_rect;
    int dest_rect_count = 0;
    SceneRect dest_rects[kMinRects];
    bool already_there = false;
    bool is_zzz = false;
    bool action_broken = false;  // the data lacks what the action needs: it ends at once

    // The balloon.
    bool balloon_open = false;
    int balloon_cur = 0;
    tern_engine::NodePtr balloon_root;
    tern_engine::NodePtr balloon_holders[2];
    std::string balloon_kind;
    int balloon_time = 0, balloon_elapsed = 0;
    std::string balloon_text;
    int balloon_max_lines = 0;
    std::string balloon_text_name, balloon_title_name, balloon_layout, balloon_face_name;
    int balloon_face_pos[2] = {};
    std::string balloon_back_name;
    int balloon_back_pos[2] = {}, balloon_text_pos[2] = {}, balloon_title_pos[2] = {};
    std::shared_ptr<tern_engine::TextNode> balloon_title_nodes[2], balloon_text_nodes[2];
    tern_engine::NodePtr balloon_face_nodes[2], balloon_back_nodes[2];
    std::string balloon_corner;  // the corner of the last opening, for the log and the tests
    SceneRect balloon_box;       // the back's box from the guide, while open
    bool warned_len_max = false;

    std::string behaviour;
    bool loaded = false;

    // The guide's position: that of the sprite he faces with.
    tern_engine::hgeVector Position() const;

private:
    // The quest drawn from a list by the weighted pick, avoiding the ring's
    // recent picks when `ring` is not -1; "qe_temp" when it finds none.
    std::string DrawQuest(const WeightedQuestList& list, int ring);
    template <int N>
    void TakeFromPool(const EdipTexts<N>& pool, int ring);
    // A variant of texts.man_edip[key] as the own text; false, with an
    // error line and no lines, when the key has no entry.
    bool TakeVariant(const std::string& key, int variant);
    bool TakeBuildText(bool good);
    bool ChoosePointQuest();
    void ChooseWeighted();
    void ChooseInMenu();
    void SplitBuildWeight();
    void FillActiveList(const tern_engine::Lua::StackValue& groups);
    void FillPool(EdipTextPool& pool, const EdipTextGroup& fallback, const std::string& list_name);
    int FillPointSlots(const tern_engine::Lua::StackValue& points);
    void StartWith(const std::string& quest, bool own);
    void MakeSprites(const std::string& node);
    bool ActionTable(tern_engine::Lua::StackValue* out);
    int ReadDestRects(const tern_engine::Lua::StackValue& action);
    void LoadMover();
};

template <typename Draw>
int CityGuideModule::PickAvoidingRecent(int category, Draw draw) {
    int pick = draw();
    for (int tries = 1; tries < 3 && !IsNotRecentPick(category, pick); ++tries) pick = draw();
    int* ring = recent_picks[category];
    ring[2] = ring[1];
    ring[1] = ring[0];
    ring[0] = pick;
    return pick;
}

extern CityGuideModule CityGuide;

}  // namespace game
