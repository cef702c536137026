/*
 * Loads the men listed in different_man and passes each frame's work and the game's commands on to
 * them. All loops run up to count, which grows only after a man has loaded whole. Frame work skips
 * men who are not live, while refreshing and resetting visit them too, since that is where live is
 * decided. Commands by name do nothing for an unknown name, and some of them also need the man to
 * be live.
 */
#include "game/city/city_men.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

CityMenModule CityMen;
RecordsOnUse<CityMan, CityMenModule::kMaxMen> CityManArray;

namespace {

const int kManScript = 1;  // m_man

}  // namespace

// Stops at the first man who fails, so the loaded men have no gaps: if the fifth entry fails, i is
// 4, count stays 4 and the entries after him are not tried.
void CityMenModule::Load() {
    count = 0;
    Lua::StackValue list = MapScripts[kManScript].GetGlobal("different_man");
    int n = list.IsTable() ? list.Length() : 0;
    if (n > kMaxMen) {
        LogFormat(LOG_WARNING, "city_men", __LINE__,
                  boost::format("m_man: different_man names %1% men, only %2% are loaded") % n % kMaxMen);
        n = kMaxMen;
    }
    for (int i = 0; i < n; ++i) {
        std::string name;
        try {
            name = list.GetIndex(i + 1).ToString();
            CityManArray[i].Load(name);
        } catch (const Lua::Error&) {
            LogFormat(LOG_ERROR, "city_men", __LINE__,
                      boost::format("m_man: man [%1%] cannot be loaded (%2%); the %3% men before him are kept") %
                          name % Lua::LastErrorContext() % i);
            // Refresh may already have set live before the error came, so it is taken back here.
            CityManArray[i].live = false;
            return;
        }
        // Raised only now, so a quest that starts inside Load cannot find this man by name, nor
        // those after him.
        count = i + 1;
    }
}

// Men who are not live are included on purpose: a changed building may make them live again, and
// Refresh is what notices it.
void CityMenModule::RefreshAll() {
    for (int i = 0; i < count; ++i) CityManArray[i].Refresh();
}

void CityMenModule::ResetAll() {
    for (int i = 0; i < count; ++i) CityManArray[i].Reset();
}

void CityMenModule::Input() {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live) CityManArray[i].Input();
    }
}

void CityMenModule::Update() {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live) CityManArray[i].Update();
    }
}

void CityMenModule::Render() {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live) CityManArray[i].Render();
    }
}

// A pass of its own, so the city can draw balloons after everything else. The root is drawn
// whether or not balloon_shown is set.
void CityMenModule::RenderBalloons() {
    for (int i = 0; i < count; ++i) {
        const CityMan& m = CityManArray[i];
        if (m.live && m.balloon_root) UpdateAndRenderNode(m.balloon_root);
    }
}

void CityMenModule::RenderCoverTexts() {
    for (int i = 0; i < count; ++i) {
        const CityMan& m = CityManArray[i];
        if (m.live && m.cover_shown && m.cover_root) UpdateAndRenderNode(m.cover_root);
    }
}

// StopQuest has to come before ChooseQuest. A running quest of weight 110 would otherwise keep its
// slot and could be chosen again at once.
void CityMenModule::RestartAll() {
    for (int i = 0; i < count; ++i) {
        CityMan& m = CityManArray[i];
        if (!m.live) continue;
        m.StopQuest();
        m.ChooseQuest();
    }
}

// Only icons of kind 1 count towards the limit that CanShowManIcon tests.
int CityMenModule::CountShownIcons() const {
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const CityMan& m = CityManArray[i];
        if (m.live && m.icon_shown && m.icon_kind == 1) ++shown;
    }
    return shown;
}

// Passes over a man of that name who is not live and looks further, unlike TryFindIndex, which
// stops at the first match. The pointer refers to the shared record, not to a copy; null means no
// live man was found.
CityMan* CityMenModule::FindLive(const std::string& name) {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live && CityManArray[i].name == name) return &CityManArray[i];
    }
    return nullptr;
}

int CityMenModule::TryFindIndex(const std::string& name) const {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].name == name) return i;
    }
    return -1;
}

// An unknown name gives 0, which is also the first man's index. Use TryFindIndex where the two
// must be told apart.
int CityMenModule::FindIndex(const std::string& name) const {
    const int i = TryFindIndex(name);
    return i < 0 ? 0 : i;
}

void CityMenModule::RestartLiveMan(const std::string& name) {
    if (CityMan* m = FindLive(name)) {
        m->StopQuest();
        m->ChooseQuest();
    }
}

// Looks only at the first man of that name and gives up if he is not live; RestartLiveMan would go
// on to a later one.
void CityMenModule::RestartMan(const std::string& name) {
    const int i = TryFindIndex(name);
    if (i < 0 || !CityManArray[i].live) return;
    CityManArray[i].StopQuest();
    CityManArray[i].ChooseQuest();
}

// False may mean busy, not live or unknown; the caller cannot tell which.
bool CityMenModule::IsManFree(const std::string& name) const {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live && CityManArray[i].name == name) return CityManArray[i].free;
    }
    return false;
}

// Does not ask for a live man, or nobody could be brought back.
void CityMenModule::SetManLive(const std::string& name, bool yes) {
    const int i = TryFindIndex(name);
    if (i >= 0) CityManArray[i].SetLive(yes);
}

// The quest only joins the man's slots; what he is doing now goes on until something calls
// ChooseQuest. The next Refresh removes it again.
void CityMenModule::AddQuestToMan(const std::string& name, const std::string& quest, int weight) {
    const int i = TryFindIndex(name);
    if (i >= 0 && CityManArray[i].live) CityManArray[i].AddQuest(quest, weight);
}

void CityMenModule::AddQuestToAll(const std::string& quest, int weight) {
    for (int i = 0; i < count; ++i) {
        if (CityManArray[i].live) CityManArray[i].AddQuest(quest, weight);
    }
}

// Spares the named man and anyone whose action_kind is qa_dtext, so a stray click does not close
// those balloons.
void CityMenModule::CloseBalloonsExcept(const std::string& name) {
    for (int i = 0; i < count; ++i) {
        CityMan& m = CityManArray[i];
        if (m.live && m.balloon_shown && m.name != name && m.action_kind != "qa_dtext")
            m.ShowBalloon("empty", "full", -1);
    }
}

// Works on men who are not live as well, so one can be put in place before he appears.
void CityMenModule::PlaceMan(const std::string& name, float x, float y) {
    const int i = TryFindIndex(name);
    if (i >= 0) CityManArray[i].PlaceAt(x, y);
}

// Ends the quest without choosing another; ChooseManQuest is the second half, and unlike
// RestartMan neither asks whether he is live.
void CityMenModule::StopManQuest(const std::string& name) {
    const int i = TryFindIndex(name);
    if (i >= 0) CityManArray[i].StopQuest();
}

void CityMenModule::ChooseManQuest(const std::string& name) {
    const int i = TryFindIndex(name);
    if (i >= 0) CityManArray[i].ChooseQuest();
}

}  // namespace game
