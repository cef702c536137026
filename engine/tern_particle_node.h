// The scene-graph node of a particle effect (node type 3): it runs one
// system made on a PS template, feeds it the node's world transform, and can
// die when the effect is over. Game code starts an effect with Restart and
// ends it with Stop.
#pragma once

#include <memory>

#include "engine/tern_node.h"
#include "engine/tern_particle_system.h"

namespace tern_engine {

class ParticleSystemNode : public Node {
public:
    ParticleSystemNode() = default;

    int GetType() const override { return kParticleSystemNodeType; }
    // A copy with a system of its own, in the same state.
    NodePtr Clone() const override;
    // "ps_file" (a PS name), "die_with_ps_stop", "live_until_all_particles_die".
    void LoadProperties(const Lua::StackValue& descriptor) override;
    // With live_until_all_particles_die the emitters stop and the node
    // lives until its last particle is gone; otherwise it dies at once.
    void Kill() override;
    void OnUpdate() override;
    void OnRender() override;

    // Restarts the effect at the next drawing; false without a system.
    bool Restart();
    // Ends the emission; with kill_particles the live particles go too.
    void Stop(bool kill_particles);

    const std::shared_ptr<ParticleSystem>& GetSystem() const { return system_; }
    void SetSystem(const std::shared_ptr<ParticleSystem>& system) { system_ = system; }
    bool IsRestartPending() const { return restart_pending_; }

protected:
    ParticleSystemNode(const ParticleSystemNode& other);

private:
    bool die_with_ps_stop_ = false;
    bool live_until_all_particles_die_ = false;
    bool restart_pending_ = false;
    std::shared_ptr<ParticleSystem> system_;
};

// The node factory's creator for type 3.
NodePtr CreateParticleSystemNode();

}  // namespace tern_engine
