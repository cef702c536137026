// Particle-system templates. (Only the start-up and shut-down calls exist yet.)
#pragma once
namespace tern_engine {
void RegisterEmitterShapes();
void RegisterAffectors();
namespace ParticleSystemManager {
void LoadTemplates();
void Clear();
}  // namespace ParticleSystemManager
}  // namespace tern_engine
