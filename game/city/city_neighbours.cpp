#include "game/city/city_neighbours.h"

namespace game {

CityMenModule CityMen;

CityMenModule::Man* CityMenModule::Find(const std::string& name) {
    for (Man& man : men) {
        if (man.name == name) return &man;
    }
    return nullptr;
}

bool CityMenModule::IsManFree(const std::string& name) const {
    for (const Man& man : men) {
        if (man.name == name) return man.live && man.quests.empty();
    }
    return false;
}

void CityMenModule::AddQuestToMan(const std::string& name, const std::string& quest, int) {
    if (Man* man = Find(name)) man->quests.push_back(quest);
}

void CityMenModule::SetManLive(const std::string& name, bool live) {
    if (Man* man = Find(name)) man->live = live;
}

void CityMenModule::PlaceMan(const std::string& name, float x, float y) {
    if (Man* man = Find(name)) man->x = x, man->y = y;
}

void EdipOnEvent(const std::string& event, int value) { CityGuide.OnEvent(event, value); }
void OliveSetReady() { CityOlive.SetReady(); }
bool IsAnyCrashActive() { return CityCrash.IsAnyActive(); }

}  // namespace game
