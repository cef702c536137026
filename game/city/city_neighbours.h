// The city's other inhabitants as far as the scene, the buildings and the
// save points reach them: the guide, the townsfolk, the disaster sequencer,
// the olive tree and the treasures. For now each keeps only what a caller
// can see (the guide's last event, the queued disaster commands, the men's
// live list) and does nothing on screen.
#pragma once

#include <string>
#include <vector>

namespace game {

// The guide.
struct CityGuideModule {
    void Load() {}
    void Reset();
    void Restart() { Reset(); }
    void Input() {}
    void Update() {}
    void Render() {}
    void RenderCoverText() {}
    // A named game event with the building's built flag (0 or 1).
    void OnEvent(const std::string& event, int built);
    void RunQuest(const std::string& quest) { last_quest = quest; }
    void StopQuest() { last_quest.clear(); }
    void ChooseNext() {}
    void ClearPointQuests() {}
    void ShowInstantText(const std::string& key) { last_text = key; }
    void ApplyEvent(const std::string& name) { last_applied = name; }

    std::string last_event, last_quest, last_text, last_applied;
};
extern CityGuideModule CityGuide;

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
    Man* Find(const std::string& name);

    std::vector<Man> men;
};
extern CityMenModule CityMen;

// The disaster sequencer: commands queued by save points.
struct CityCrashModule {
    struct Command {
        std::string name, command;
        int tout = 0;
    };
    void Init() { Clear(); }
    void Clear() { queued.clear(); }
    void Reset() { queued.clear(); }
    void Update() {}
    void Render() {}
    void StopLoopSounds() {}
    void QueueCommand(const std::string& name, const std::string& command, int tout) {
        queued.push_back({name, command, tout});
    }
    bool IsAnyActive() const { return false; }

    std::vector<Command> queued;
};
extern CityCrashModule CityCrash;

// The olive tree and the chapter's treasures: not on the map yet.
struct CityOliveModule {
    void Load() {}
    void Reset() {}
    void RefreshLook() {}
    void Input() {}
    void Render() {}
    void RenderCoverText() {}
};
extern CityOliveModule CityOlive;

struct CityTreasuresModule {
    void Load() {}
    void Reset() {}
    void Init() {}
    void Input() {}
    void Render() {}
};
extern CityTreasuresModule CityTreasures;

// Kept for the screens that already call them.
void EdipOnEvent(const std::string& event, int value);
void OliveSetReady();
extern bool OliveReady;
bool IsAnyCrashActive();

}  // namespace game
