// The city's other inhabitants as far as the scene, the buildings and the
// save points reach them: the townsfolk, the disaster sequencer, the olive
// tree and the treasures (the guide and the disasters have their own
// headers). For now each keeps only what a caller can see (the men's live
// list and the quests given to them) and does nothing on screen.
#pragma once

#include <string>
#include <vector>

#include "game/city/city_crash.h"
#include "game/city/city_guide.h"
#include "game/city/city_olive.h"
#include "game/city/city_treasures.h"

namespace game {


// The townsfolk: a list of names, each live or not, with the quests given
// to them.
struct CityMenModule {
    struct Man {
        std::string name;
        std::string stype;  // status type, part of his status text names
        bool live = true;
        std::vector<std::string> quests;
        std::string status_icon, status_text;
        bool status_good = true;
        float x = 0, y = 0;
    };
    void Load() {}
    void RefreshAll() {}
    void ResetAll() {}
    void Input() {}
    void Update() {}
    void Render() {}
    void RenderCoverTexts() {}
    int CountShownIcons() const { return 0; }
    void CloseBalloonsExcept(const std::string&) {}
    bool IsManFree(const std::string& name) const;
    void AddQuestToMan(const std::string& name, const std::string& quest, int ver);
    void RestartLiveMan(const std::string&) {}
    // The treasures' hint man: shown or not, placed, sent on his way.
    void SetManLive(const std::string& name, bool live);
    void PlaceMan(const std::string& name, float x, float y);
    void RestartMan(const std::string& name) { noted.push_back("RestartMan " + name); }
    // A building script sends a man on a quest at once.
    void StopManQuest(const std::string& name) { noted.push_back("StopQuest " + name); }
    void ChooseManQuest(const std::string& name) { noted.push_back("ChooseQuest " + name); }
    Man* Find(const std::string& name);

    std::vector<Man> men;
    std::vector<std::string> noted;
};
extern CityMenModule CityMen;


// Kept for the screens that already call them.
void EdipOnEvent(const std::string& event, int value);
void OliveSetReady();
bool IsAnyCrashActive();

}  // namespace game
