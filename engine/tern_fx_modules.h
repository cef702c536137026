// Animation modules: small objects a node asks once per frame to re-shape
// what it draws (the letters of a text node, the vertices of a mesh node).
// Made by name from two registries, loaded from the "algorithm" table of a
// node descriptor, and written back as one Lua table constructor.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/tern_fx_params.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}
class Node;

// The editable parameters of a module.
using CFXModuleParams = EditableParams;

class CFXMotionModule : public CFXModuleParams {
public:
    ~CFXMotionModule() override = default;

    virtual std::string SaveToLua() const = 0;
    virtual std::string GetName() const = 0;
    // Reads the module's keys from its "algorithm" table.
    virtual void Load(const Lua::StackValue& descriptor) {}
    virtual void ResetTime() { time_ = 0; }
    // Advances the clock by dt seconds, then re-shapes the node.
    virtual void Update(Node* node, float dt) = 0;
    virtual bool IsFinished() const { return false; }
    // A new module of the same kind with every field copied, clock included.
    virtual std::shared_ptr<CFXMotionModule> Clone() const = 0;

    float GetTime() const { return time_; }

protected:
    float time_ = 0;  // seconds
};

typedef std::shared_ptr<CFXMotionModule> ModulePtr;
typedef ModulePtr (*ModuleCreator)();

// Module names and their creators.
class ModuleRegistry {
public:
    ModuleRegistry() : creators_(100) {}
    // A name registered twice keeps its first creator.
    void Register(const std::string& name, ModuleCreator creator) { creators_.emplace(name, creator); }
    // Null for an unknown name.
    ModuleCreator Find(const std::string& name) const;

private:
    std::unordered_map<std::string, ModuleCreator> creators_;
};

ModuleRegistry& GetTextModuleRegistry();
ModuleRegistry& GetMeshModuleRegistry();

// Engine start-up: the mesh modules, then the text modules.
void RegisterFXModules();

// The module the descriptor's "name" names in that registry, loaded from the
// same descriptor; empty, without a message, for an unknown name.
ModulePtr CreateTextModule(const Lua::StackValue& descriptor);
ModulePtr CreateMeshModule(const Lua::StackValue& descriptor);

}  // namespace tern_engine
