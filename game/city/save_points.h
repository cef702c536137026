// Save points: named states of the story in the city-map script
// m_event_main. Nothing of the city's living state is stored; applying a
// save point resets the city and replays the save point's events (the
// inhabitants' quest commands, the disaster commands, the guide's event,
// the city's status, the buildings' event chances and maybe a reel). The
// profile keeps only the name. "restored" re-applies the profile's own
// save point without the commands and the reel.
#pragma once

#include <string>
#include <vector>

#include "game/profiles/save_point_name.h"

namespace game {

struct PlayerProfile;

// The last name given to ApplySavePoint other than "restored", before any
// fallback to "default".
extern std::string LastSavePointName;

// A save point named a reel that starts when the map screen opens.
extern bool PendingReelSet;
extern std::string PendingReelName;

// A broken save point (no events, no "default", no chapter entry) is
// logged as one Error naming it; the profile's save point and the reset
// city then stay as they are.
void ApplySavePoint(const std::string& name);

// Everything saving and loading the city calls outside itself, so tests
// can record the calls. The defaults reach the real city and engine.
class SavePointSeam {
public:
    virtual ~SavePointSeam() = default;
    virtual void ResetCity();
    virtual bool IsBuilt(const std::string& building);
    virtual void ClearEventChances();
    virtual void SetEventChance(const std::string& building, int chance);
    // The live inhabitants' names, in the men's order.
    virtual std::vector<std::string> LiveMen();
    virtual void AddQuestToMan(const std::string& man, const std::string& quest, int ver);
    virtual void RestartLiveMan(const std::string& man);
    virtual void AddQuestToAll(const std::string& quest, int ver);
    virtual void RestartAll();
    virtual void ManStopAndChoose(const std::string& man);
    virtual void RestartMan(const std::string& man);
    virtual void SetManLive(const std::string& man, bool live);
    virtual void ResetCrash();
    virtual void QueueCrashCommand(const std::string& name, const std::string& command, int tout);
    virtual void ApplyGuideEvent(const std::string& name);
    virtual void ApplyGeneralStatus(const std::string& name);
    virtual bool IsMapScreenActive();
    virtual void StartReel(const std::string& reel);
    // The map loading's steps.
    // Each loads its group over calls within `ms` a call, and is true once
    // the group is loaded.
    virtual bool LoadResourceGroupWithin(const std::string& group, double ms);
    virtual bool LoadSoundGroupWithin(int group, double ms);
    virtual void LoadCity();
    virtual void Sleep(int ms);
};

// Null puts the defaults back.
void SetSavePointSeam(SavePointSeam* seam);
SavePointSeam& CurrentSavePointSeam();

}  // namespace game
