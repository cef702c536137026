/*
 * Makes animation modules from descriptor tables: the name key selects a creator in the text or
 * the mesh registry, and the new module then loads itself from the same table. RegisterFXModules
 * has to run before modules are created, since a name not yet registered yields an empty pointer.
 */
#include "engine/tern_fx_modules.h"

#include "engine/tern_lua.h"
#include "engine/tern_mesh_modules.h"
#include "engine/tern_text_modules.h"

namespace tern_engine {

namespace {

ModulePtr CreateModule(const ModuleRegistry& registry, const Lua::StackValue& descriptor) {
    std::string name;
    Lua::ReadString(name, descriptor["name"]);
    const ModuleCreator create = registry.Find(name);
    if (!create) return ModulePtr();
    ModulePtr module = create();
    module->Load(descriptor);
    return module;
}

}  // namespace

ModuleCreator ModuleRegistry::Find(const std::string& name) const {
    auto it = creators_.find(name);
    return it == creators_.end() ? nullptr : it->second;
}

ModuleRegistry& GetTextModuleRegistry() {
    // Constructed on the first call, so registration does not depend on the order of static
    // initialisation.
    static ModuleRegistry registry;
    return registry;
}

ModuleRegistry& GetMeshModuleRegistry() {
    static ModuleRegistry registry;
    return registry;
}

void RegisterFXModules() {
    RegisterMeshModules(GetMeshModuleRegistry());
    RegisterTextModules(GetTextModuleRegistry());
}

ModulePtr CreateTextModule(const Lua::StackValue& descriptor) {
    return CreateModule(GetTextModuleRegistry(), descriptor);
}

ModulePtr CreateMeshModule(const Lua::StackValue& descriptor) {
    return CreateModule(GetMeshModuleRegistry(), descriptor);
}

}  // namespace tern_engine
