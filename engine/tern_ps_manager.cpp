#include "engine/tern_ps_manager.h"
namespace tern_engine {
void RegisterEmitterShapes() {}
void RegisterAffectors() {}
namespace ParticleSystemManager {
void LoadTemplates() {}
void Clear() {}
}  // namespace ParticleSystemManager
}  // namespace tern_engine
