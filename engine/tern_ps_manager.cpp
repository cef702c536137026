/*
 * Builds particle templates from the Lua table PS and keeps them by name in one process-wide
 * store, from which new systems draw their shared settings. Each key passes through
 * CreateTemplate, which loads it, and AddTemplate, which files it; CreateSystem later looks the
 * name up and attaches the result. LoadTemplates has to run before a lookup may miss, since the
 * fallback is null until then and again after Clear.
 */
#include "engine/tern_ps_manager.h"

#include <map>

#include "engine/tern_factory_lua.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace tern_engine {

namespace {

const char* const kSource = "tern_ps_manager";

struct Templates {
    ParticleSystemTemplatePtr fallback;
    std::map<std::string, ParticleSystemTemplatePtr> by_name;
};

Templates& State() {
    static Templates state;
    return state;
}

void LogTooMany(const std::string& name, const char* list, int given, int limit) {
    LogFormat(LOG_WARNING, kSource, __LINE__,
              boost::format("particle system template [%1%] has %2% %3%; only the first %4% are used") % name %
                  given % list % limit);
}

}  // namespace

// ---- template ------------------------------------------------------------------

bool ParticleSystemTemplate::AddEmitter(const EmitterPtr& emitter) {
    // A null pointer would be stored and counted like any other, which is why Load tests for one
    // first.
    if (emitter_count_ >= kMaxEmitters) return false;
    emitters_[emitter_count_++] = emitter;
    return true;
}

bool ParticleSystemTemplate::AddAffector(const AffectorPtr& affector) {
    if (affector_count_ >= kMaxAffectors) return false;
    affectors_[affector_count_++] = affector;
    return true;
}

// Appends to what the template already holds, so a second call adds to the lists. A rotation or
// scaling type that isn't a number keeps its earlier value.
void ParticleSystemTemplate::Load(const Lua::StackValue& d, const std::string& name) {
    move_particles = d["move_particles"].ToBool();
    Lua::StackValue rotation = d["rotation_type"];
    if (rotation.IsNumber()) rotation_type = rotation.ToInt();
    Lua::StackValue scaling = d["scaling_type"];
    if (scaling.IsNumber()) scaling_type = scaling.ToInt();

    // An unknown type has already logged its Error and yields nothing.
    Lua::StackValue emitters = d["emitters"];
    const int emitter_total = emitters.IsTable() ? emitters.Length() : 0;
    for (int i = 1; i <= emitter_total; ++i) {
        // Counts stored emitters, not list positions: of 22 entries whose first two are of unknown
        // type, the other 20 all fit and nothing is logged.
        if (emitter_count_ == kMaxEmitters) {
            LogTooMany(name, "emitters", emitter_total, kMaxEmitters);
            break;
        }
        EmitterPtr e = Factory<Emitter>::Instance().Create(emitters[i]);
        if (e) AddEmitter(e);
    }
    Lua::StackValue affectors = d["affectors"];
    const int affector_total = affectors.IsTable() ? affectors.Length() : 0;
    for (int i = 1; i <= affector_total; ++i) {
        if (affector_count_ == kMaxAffectors) {
            LogTooMany(name, "affectors", affector_total, kMaxAffectors);
            break;
        }
        AffectorPtr a = Factory<Affector>::Instance().Create(affectors[i]);
        if (a) AddAffector(a);
    }
}

// ---- manager -------------------------------------------------------------------

namespace ParticleSystemManager {

namespace {

void AddTemplates(bool only_new) {
    Lua::StackValue ps = Lua::GetEngineState()->GetGlobal("PS");
    if (!ps.IsTable()) {
        Log(LOG_ERROR, kSource, __LINE__, "particle system table [PS] not found");
        return;
    }
    for (const std::string& name : ps.Keys()) {
        // Skipping here keeps existing templates from being parsed again and from raising
        // AddTemplate's warning.
        if (only_new && State().by_name.count(name) != 0) continue;
        // One malformed entry costs that effect, not the start-up.
        try {
            // CreateTemplate finishes before the map is touched, so an entry that throws leaves
            // its name free and AddNewTemplates will try it again.
            AddTemplate(name, CreateTemplate(name));
        } catch (const Lua::Error&) {
            LogFormat(LOG_ERROR, kSource, __LINE__,
                      boost::format("particle system template [%1%] is malformed (%2%); skipped") % name %
                          Lua::LastErrorContext());
        }
    }
}

}  // namespace

void LoadTemplates() {
    // Made before PS is read, so a missing table still leaves lookups something to return.
    State().fallback = NewTemplate();
    AddTemplates(false);
}

void AddNewTemplates() { AddTemplates(true); }

void Clear() {
    State().by_name.clear();
    State().fallback.reset();
}

ParticleSystemTemplatePtr NewTemplate() { return std::make_shared<ParticleSystemTemplate>(); }

ParticleSystemTemplatePtr CreateTemplate(const std::string& name) {
    ParticleSystemTemplatePtr t = NewTemplate();
    t->Load(Lua::GetEngineState()->GetGlobal("PS")[name], name);
    return t;
}

// emplace leaves the map alone when the name is taken, so systems created before and after a
// refused call share one template.
bool AddTemplate(const std::string& name, const ParticleSystemTemplatePtr& t) {
    if (!State().by_name.emplace(name, t).second) {
        LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("particle system template [%1%] already exist") % name);
        return false;
    }
    return true;
}

ParticleSystemTemplatePtr GetTemplate(const std::string& name) {
    auto it = State().by_name.find(name);
    if (it != State().by_name.end()) return it->second;
    LogFormat(LOG_WARNING, kSource, __LINE__,
              boost::format("particle system template [%1%] not exist. using default") % name);
    // Nothing is stored under the missing name, so a template added later is found by the next
    // lookup.
    return State().fallback;
}

std::shared_ptr<ParticleSystem> NewSystem() { return std::make_shared<ParticleSystem>(); }

std::shared_ptr<ParticleSystem> CreateSystem(const std::string& name) {
    std::shared_ptr<ParticleSystem> system = NewSystem();
    system->SetTemplate(GetTemplate(name));
    return system;
}

}  // namespace ParticleSystemManager
}  // namespace tern_engine
