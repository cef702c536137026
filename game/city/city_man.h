// One inhabitant of the city map: a townsman, an animal or a spectator who
// stands, walks, speaks in balloons, shows status icons and acts out the
// weighted quests of m_quest.lua. The records live in one array of 500
// built before start-up; the manager (city_men.h) says how many are in use
// and is the only way the rest of the game reaches them. Loading is in
// city_man_load.cpp, the quest slots and their choice in
// city_man_slots.cpp, the actions in city_man_actions.cpp, the balloon in
// city_man_balloon.cpp and the per-frame life in city_man_life.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_fx.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"
#include "game/shell/countdown.h"
#include "game/shell/scene_rect.h"

namespace game {

struct CityMan {
    static constexpr int kTerms = 10;
    static constexpr int kSlots = 30;
    static constexpr int kRepeats = 10;
    static constexpr int kRects = 10;
    static constexpr int kPages = 50;
    static constexpr int kLines = 5;
    static constexpr int kCoverRestMs = 500;
    static constexpr int kCoverHideMs = 250;
    static constexpr int kIconRollMs = 2000;

    // Identity and look.
    bool live = false;
    bool free = false;
    std::string name, display_name, type, stype, face_node, snd_click;
    bool fixed_layer = false;
    int layer = 0;
    bool mood_good = false;
    SceneRect start_rect;
    int no_sicon = 0;

    // Live condition.
    int term_count = 0;
    int loaded_term_count = 0;
    std::string term_build[kTerms];
    bool term_state[kTerms] = {};

    // Quest slots.
    int quest_count = 0;
    bool slot_used[kSlots] = {};
    bool slot_enabled[kSlots] = {};
    bool slot_has_term[kSlots] = {};
    std::string slot_quest[kSlots];
    int slot_weight[kSlots] = {};
    std::string slot_term_build[kSlots];
    bool slot_term_state[kSlots] = {};

    // Nodes and icon.
    tern_engine::NodePtr body[2];
    tern_engine::NodePtr shadow;
    tern_engine::NodePtr free_node;
    int free_node_mode = 0;
    bool icon_shown = false;
    int icon_kind = 0;
    std::string icon_name, icon_node_name;
    int icon_time = 0, icon_elapsed = 0, icon_slot = 0;
    tern_engine::NodePtr icon_root, icon_main;
    tern_engine::NodePtr icon_nodes[2];

    // General status.
    std::string general_icon;
    int general_icon_time = 0;
    int general_icon_chance = 0;
    std::string general_text;

    // Current quest and repeats.
    bool quest_running = false;
    std::string quest, quest_stextall;
    int quest_weight = 0, quest_slot = 0;
    int action = 0, action_count = 0;
    int repeat_count = 0;
    int repeat_from[kRepeats] = {}, repeat_to[kRepeats] = {}, repeat_min[kRepeats] = {}, repeat_max[kRepeats] = {},
        repeat_times[kRepeats] = {};
    bool repeating = false;
    int repeat_done = 0, repeat_index = 0;

    // Current action.
    std::string action_kind;
    int action_time = 0, anim_time = 0, action_elapsed = 0;
    std::string action_fx;
    tern_engine::FX motion;
    std::string body_node_name[2];
    int facing = 0;
    int dirx = 0;
    SceneRect dest_rect;
    SceneRect rnd_rects[kRects];
    bool action_status = false;
    std::string action_status_text;
    int action_status_chance = 0;
    bool action_icon = false;
    std::string action_icon_name;
    int action_icon_time = 0, action_icon_chance = 0, action_icon_rolls = 0, action_icon_rolled = 0,
        action_icon_elapsed = 0;

    // Speech balloon.
    bool balloon_shown = false;
    int balloon_slot = 0;
    tern_engine::NodePtr balloon_root;
    tern_engine::NodePtr balloon_slots[2];
    std::string balloon_wtype;
    int balloon_time = 0, balloon_elapsed = 0;
    std::string balloon_text;
    int balloon_max_lines = 0;
    std::string balloon_text_node, balloon_title_node, balloon_window, balloon_face_name;
    int balloon_face_pos[2] = {};
    std::string balloon_back_name;
    int balloon_back_pos[2] = {}, balloon_text_pos[2] = {}, balloon_title_pos[2] = {};
    std::shared_ptr<tern_engine::TextNode> balloon_title_nodes[2], balloon_text_nodes[2];
    tern_engine::NodePtr balloon_face_nodes[2], balloon_back_nodes[2];
    SceneRect balloon_box;  // the back's box from the man, while shown

    // Cover (hover) text.
    bool cover_hover = false, cover_waited = false;
    int cover_elapsed = 0, cover_side = 0;
    tern_engine::NodePtr cover_root;
    std::shared_ptr<tern_engine::TextNode> cover_nodes[2];
    Countdown cover_hide;
    bool cover_shown = false;

    // The current quest's text group.
    bool dtext_none = false;
    int dtext_line = 0;
    bool has_dtext = false;
    int dtext_page_count = 0;
    int dtext_line_count[kPages] = {};
    std::string dtext_lines[kPages][kLines];
    int dtext_page = 0;

    // The man stands still: his quest data was faulty (until a restart or
    // refresh), or his quest ended with nothing to choose (he tries again
    // each frame).
    bool halted = false;
    bool waiting_choice = false;

    // Loading (city_man_load.cpp). Throws Lua::Error on a missing table.
    void Load(const std::string& table_name);

    // Quest slots and choice (city_man_slots.cpp).
    void AddQuest(const std::string& quest_name, int weight);
    void ReadQuestTerm(int slot);
    bool IsQuestEnabled(int slot);
    void Refresh();
    void SetLive(bool yes);
    void StopQuest();
    void ChooseQuest();
    void Reset();

    // Quest actions (city_man_actions.cpp).
    void StartQuest(int slot);
    void BeginAction();
    void StepAction();

    // Balloon (city_man_balloon.cpp).
    void ShowBalloon(const std::string& text, const std::string& wtype, int time_ms);

    // Per-frame life (city_man_life.cpp).
    void Update();
    void Render();
    void RenderAction();
    void Input();
    void ShowIcon(int kind, const std::string& icon, int time_ms);
    void SetGeneralStatus(const std::string& icon, int chance, const std::string& text, bool good);

    // The position of the body he faces with; (0, 0) before loading.
    tern_engine::hgeVector Position() const;
    // Both bodies to (x, y).
    void PlaceAt(float x, float y);

private:
    bool ReadSlotTerm(int slot);
    void SwitchBodies(const std::string& node, bool place);
    void PushLikeMan(const tern_engine::NodePtr& node);
    // Runs a quest step; a data fault stops the man with an error line.
    template <typename Step>
    void Guarded(const char* what, Step step);
};

}  // namespace game
