// The townsfolk as the rest of the game sees them: how many records of the
// array are in use, the whole-set loops the city scene runs each frame,
// and the by-name commands with which save points, reels, building events
// and treasures give a man work. A by-name command takes the first record
// with that exact name; some look only at live men, the others stop at
// the first name match even when that man is not live.
#pragma once

#include <string>

#include "game/city/city_man.h"
#include "game/shell/records_on_use.h"

namespace game {

class CityMenModule {
public:
    static constexpr int kMaxMen = 500;

    // m_man.lua's different_man, one record each; a faulty table stops the
    // loading with an error line, keeping the men loaded before it.
    void Load();
    void RefreshAll();
    void ResetAll();
    void Input();
    void Update();
    void Render();
    void RenderCoverTexts();
    // The speech balloons, last of the city: over its labels and sparkles.
    void RenderBalloons();
    void RestartAll();
    // Live men now showing their general status icon.
    int CountShownIcons() const;

    void RestartLiveMan(const std::string& name);
    void RestartMan(const std::string& name);
    bool IsManFree(const std::string& name) const;
    void SetManLive(const std::string& name, bool yes);
    // The first man of that name; 0 also when none has it.
    int FindIndex(const std::string& name) const;
    // The same, but -1 when no man has the name.
    int TryFindIndex(const std::string& name) const;
    void AddQuestToMan(const std::string& name, const std::string& quest, int weight);
    void AddQuestToAll(const std::string& quest, int weight);
    void CloseBalloonsExcept(const std::string& name);

    // For callers that reach one man directly: nothing for a name no man
    // has. PlaceMan moves him; the other two stop his quest or choose anew.
    void PlaceMan(const std::string& name, float x, float y);
    void StopManQuest(const std::string& name);
    void ChooseManQuest(const std::string& name);
    // The first live man of that name, or null.
    CityMan* FindLive(const std::string& name);

    int count = 0;
};

extern CityMenModule CityMen;
// Made as the men are loaded: the records past `count` cost nothing.
extern RecordsOnUse<CityMan, CityMenModule::kMaxMen> CityManArray;

}  // namespace game
