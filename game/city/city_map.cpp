#include "game/city/city_map.h"

#include "engine/tern_node_factory.h"
#include "game/city/save_points.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

CityMapModule CityMap;
bool OliveReady = false;

void CityMapModule::Open() { ScreenOn(29); }
void CityMapModule::Close() { ScreenOff(29); }

void CityMapModule::Restart() {
    pending_save_point = false;
    pending_save_point_name.clear();
    OliveReady = false;
}

void CityMapModule::Load() { preview_ = NodeFactory::Instance().CreateNode("m_city_preview"); }

void CityMapModule::Input() {}

void CityMapModule::Update() {
    if (pending_save_point && pending_save_point_wait.Update()) {
        pending_save_point = false;
        ApplySavePoint(pending_save_point_name);
    }
}

void CityMapModule::Render() {
    if (!preview_) preview_ = NodeFactory::Instance().CreateNode("m_city_preview");
    UpdateAndRenderNode(preview_);
}

std::string CityMapModule::GetBuildShortName(const std::string& name) {
    static const std::string kPrefix = "build_";
    return name.compare(0, kPrefix.size(), kPrefix) == 0 ? name.substr(kPrefix.size()) : name;
}

void CityMapModule::ReadBuildsDone(std::vector<std::string>* done, std::vector<std::string>* not_done) const {
    done->clear();
    not_done->clear();
}

void EdipOnEvent(const std::string& event, int value) {}
void OliveSetReady() { OliveReady = true; }
bool IsAnyCrashActive() { return false; }

}  // namespace game
