#include "engine/tern_later_descriptors.h"

#include <string>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_texture.h"

namespace tern_engine {

namespace {

const char* const kListName = "descriptors_later";
// How many files of the list have run.
int g_done = 0;

int ListLength() {
    Lua::StackValue list = Lua::GetEngineState()->GetGlobal(kListName);
    return list.IsTable() ? list.Length() : 0;
}

}  // namespace

void DeferDescriptors() {
    Lua::GetEngineState()->DoString("defer_descriptors = true");
    g_done = 0;
}

int LaterDescriptorsLeft() {
    const int left = ListLength() - g_done;
    return left > 0 ? left : 0;
}

void LoadLaterDescriptors(int files) {
    if (LaterDescriptorsLeft() == 0) return;
    for (int i = 0; i < files && LaterDescriptorsLeft() > 0; ++i) {
        ++g_done;
        const std::string path = Lua::GetEngineState()->GetGlobal(kListName).GetIndex(g_done).ToString();
        // DoFile has logged why; what the file would have described is
        // missing, and says so where it is asked for.
        if (Lua::GetEngineState()->DoFile(path) != 0) {
            Log(LOG_ERROR, "tern_later_descriptors", __LINE__, "descriptor file " + path + " did not run");
        }
    }
    if (LaterDescriptorsLeft() > 0) return;
    LoadTextureTable();
    ParticleSystemManager::AddNewTemplates();
}

}  // namespace tern_engine
