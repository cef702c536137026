// Particle-system templates: the entries of the Lua table PS, each a list
// of emitters, a list of affectors and three settings, loaded once at
// start-up and kept by name. Particle nodes ask for new systems by name;
// an unknown name falls back to an empty default template.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_affectors.h"
#include "engine/tern_emitters.h"
#include "engine/tern_particle_system.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}

// Start-up: fill the emitter and affector factories with their type names.
void RegisterEmitterShapes();
void RegisterAffectors();

class ParticleSystemTemplate {
public:
    // Reads move_particles, rotation_type, scaling_type and appends the
    // emitters and affectors. An entry of unknown type is skipped, and so
    // is every entry past the 20th of its list; `name` is for the log.
    void Load(const Lua::StackValue& descriptor, const std::string& name = std::string());

    // False when the list is full.
    bool AddEmitter(const EmitterPtr& emitter);
    bool AddAffector(const AffectorPtr& affector);

    int GetEmitterCount() const { return emitter_count_; }
    const EmitterPtr& GetEmitter(int i) const { return emitters_[i]; }
    int GetAffectorCount() const { return affector_count_; }
    const AffectorPtr& GetAffector(int i) const { return affectors_[i]; }

    // How the owner's scales and angle act: 0 not at all; 1 on each
    // particle's offset once, at birth; 2 on every sprite when drawn; 3 on
    // every sprite and offset when drawn.
    int scaling_type = 3;
    int rotation_type = 0;
    // Live particles move along when the system moves.
    bool move_particles = false;

private:
    EmitterPtr emitters_[kMaxEmitters];
    int emitter_count_ = 0;
    AffectorPtr affectors_[kMaxAffectors];
    int affector_count_ = 0;
};

typedef std::shared_ptr<ParticleSystemTemplate> ParticleSystemTemplatePtr;

namespace ParticleSystemManager {

// The default template, then one template per key of PS. A missing PS or
// a malformed entry is logged and skipped.
void LoadTemplates();
// Templates for the keys of PS that have none yet: entries descriptor files
// added after LoadTemplates.
void AddNewTemplates();
// Drops every template (shut-down); systems keep theirs alive.
void Clear();
ParticleSystemTemplatePtr NewTemplate();
// A new template loaded from PS[name]; shape errors raise Lua::Error.
ParticleSystemTemplatePtr CreateTemplate(const std::string& name);
// False, keeping the old one, when the name is taken.
bool AddTemplate(const std::string& name, const ParticleSystemTemplatePtr& t);
// The template of that name, or the default one after a Warning.
ParticleSystemTemplatePtr GetTemplate(const std::string& name);
std::shared_ptr<ParticleSystem> NewSystem();
std::shared_ptr<ParticleSystem> CreateSystem(const std::string& name);

}  // namespace ParticleSystemManager
}  // namespace tern_engine
