// A man's 30 quest slots: filled from his own list at every refresh and by
// the game's commands, each tied to a building's state, and the choice of
// the next quest by weight: 101 to 198 run once, lowest first; the first
// 100 is his default; any other weight takes part in a weighted draw.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_buildings.h"
#include "game/city/city_man.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kManScript = 1;    // m_man
const int kQuestScript = 2;  // m_quest

}  // namespace

// Takes the first unused slot, which may be one that StopQuest gave up. If the quest's term cannot
// be read, the slot stays unused and the quest is dropped; with all slots in use the call does
// nothing. It does not start the quest: that waits for ChooseQuest.
void CityMan::AddQuest(const std::string& quest_name, int weight) {
    for (int i = 0; i < kSlots; ++i) {
        if (slot_used[i]) continue;
        slot_quest[i] = quest_name;
        slot_weight[i] = weight;
        slot_used[i] = ReadSlotTerm(i);
        return;
    }
}

// Expects slot_quest to be set for this slot. Without a building name the old slot_term_state
// stays, which does no harm because IsQuestEnabled looks at slot_has_term first.
void CityMan::ReadQuestTerm(int slot) {
    Lua::StackValue term = MapScripts[kQuestScript].GetGlobal(slot_quest[slot]).GetField("term");
    slot_term_build[slot] = term.GetIndex(1).ToString();
    slot_has_term[slot] = !slot_term_build[slot].empty();
    if (slot_has_term[slot]) slot_term_state[slot] = term.GetIndex(2).ToBool();
}

// A quest that m_quest.lua lacks, or one without a term, is left out with
// an error line instead of ending the game.
bool CityMan::ReadSlotTerm(int slot) {
    try {
        ReadQuestTerm(slot);
    } catch (const Lua::Error&) {
        LogFormat(LOG_ERROR, "city_men", __LINE__,
                  boost::format("m_quest: quest [%1%] of man [%2%] has no term (%3%); it is left out") %
                      slot_quest[slot] % name % Lua::LastErrorContext());
        return false;
    }
    // Called for what it stores, not for its answer: ChooseQuest reads slot_enabled. A disabled
    // quest still keeps its slot.
    IsQuestEnabled(slot);
    return true;
}

// A slot without a building is enabled. Otherwise the building's state must equal the wanted one:
// a term with false enables the quest while the building is not built. The stored flag is only as
// fresh as the last call.
bool CityMan::IsQuestEnabled(int slot) {
    bool enabled = true;
    if (slot_has_term[slot] && !slot_term_build[slot].empty() && slot_term_build[slot] != "empty")
        enabled = CityBuildings.IsBuilt(slot_term_build[slot]) == slot_term_state[slot];
    slot_enabled[slot] = enabled;
    return enabled;
}

// Decides live again, then rebuilds the slots from the man's table. It neither moves him nor
// chooses a quest; Reset does both after it.
void CityMan::Refresh() {
    live = true;
    for (int t = 0; t < term_count && t < kTerms; ++t) {
        // Every condition must hold, so the first that fails settles it. With no conditions the
        // man stays live.
        if (CityBuildings.IsBuilt(term_build[t]) != term_state[t]) {
            live = false;
            break;
        }
    }
    // Empties all slots, so quests that came through AddQuest are lost here and only those of the
    // table return.
    for (bool& used : slot_used) used = false;
    halted = false;
    Lua::StackValue quests = MapScripts[kManScript].GetGlobal(name).GetField("quests");
    quest_count = quests.IsTable() ? quests.Length() : 0;
    if (quest_count > kSlots) {
        LogFormat(LOG_WARNING, "city_men", __LINE__,
                  boost::format("m_man: man [%1%] lists %2% quests, only %3% are read") % name % quest_count % kSlots);
        quest_count = kSlots;
    }
    for (int k = 0; k < quest_count; ++k) {
        Lua::StackValue entry = quests.GetIndex(k + 1);
        // The name must be in the slot before ReadSlotTerm, which looks the quest up by slot
        // number. Lua counts from 1, so slot 0 takes entry 1.
        slot_quest[k] = entry.GetIndex(1).ToString();
        slot_weight[k] = entry.GetIndex(2).ToInt();
        slot_used[k] = ReadSlotTerm(k);
    }
    ShowIcon(0, "empty", 1000);
    ShowIcon(0, "empty", 1000);
    ShowBalloon("empty", "full", -1);
    ShowBalloon("empty", "full", -1);
    cover_hover = cover_waited = false;
    cover_elapsed = cover_side = 0;
    for (auto& text : cover_nodes) {
        if (text) text->StartFX("noalpha");
    }
    cover_shown = false;
}

// With yes there is no condition left and Refresh makes the man live. With no he gets a single
// one, that build_landscape is built. Either way Refresh also refills his slots, but no new quest
// is chosen.
void CityMan::SetLive(bool yes) {
    if (yes) {
        term_count = 0;
    } else {
        term_build[0] = "build_landscape";
        term_state[0] = true;
        term_count = 1;
    }
    Refresh();
}

void CityMan::StopQuest() {
    // A quest above 100 gives up its slot and cannot be chosen again until the slot is refilled.
    // One of weight 40, or the default 100, keeps its slot and may come back.
    if (quest_running && quest_weight > 100) slot_used[quest_slot] = false;
    if (icon_shown) ShowIcon(0, "empty", 0);
    if (balloon_shown) ShowBalloon("empty", "full", -1);
}

void CityMan::ChooseQuest() {
    int chosen = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!slot_used[i] || !slot_enabled[i]) continue;
        const int w = slot_weight[i];
        // The strict comparison keeps the earlier slot on a tie: weights 150, 120 and 120 in slots
        // 0 to 2 choose slot 1.
        if (w > 100 && w < 199 && (chosen < 0 || w < slot_weight[chosen])) chosen = i;
    }
    // Runs only when no weight from 101 to 198 was found. An enabled default therefore ends the
    // search, and the draw below happens only without one.
    for (int i = 0; chosen < 0 && i < kSlots; ++i) {
        if (slot_used[i] && slot_enabled[i] && slot_weight[i] == 100) chosen = i;
    }
    if (chosen < 0) {
        long long total = 0;
        for (int i = 0; i < kSlots; ++i) {
            if (slot_used[i] && slot_enabled[i]) total += slot_weight[i];
        }
        if (total > 0) {
            const int r = RandomInRange(0, static_cast<int>(total));
            long long running = 0;
            for (int i = 0; i < kSlots; ++i) {
                if (!slot_used[i] || !slot_enabled[i]) continue;
                running += slot_weight[i];
                // Each quest owns a stretch as long as its weight. With weights 30 and 50 a draw
                // of 29 takes the first and 30 the second; a weight of 0 has no stretch and is not
                // drawn.
                if (r < running) {
                    chosen = i;
                    break;
                }
            }
        }
    }
    if (chosen >= 0) StartQuest(chosen);
}

// The slots are refilled first because ChooseQuest picks from them, and the man is moved before
// his quest starts. Live is not tested, so a man who is not shown gets a quest as well.
void CityMan::Reset() {
    term_count = loaded_term_count;
    Refresh();
    const float x = static_cast<float>(RandomInRange(static_cast<int>(start_rect.x1), static_cast<int>(start_rect.x2)));
    const float y = static_cast<float>(RandomInRange(static_cast<int>(start_rect.y1), static_cast<int>(start_rect.y2)));
    PlaceAt(x, y);
    StopQuest();
    ChooseQuest();
    free_node_mode = 0;
    free_node = NodeFactory::Instance().CreateNode("empty");
}

}  // namespace game
