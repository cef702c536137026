/*
 * Runs one particle system through the node's frame hooks: the update advances the simulation and
 * decides whether the node is finished, the drawing places it and carries out a requested restart.
 * A restart is only a flag until then, so stopping must also clear it.
 */
#include "engine/tern_particle_node.h"

#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"

namespace tern_engine {

// The system is copied in depth: two nodes sharing one would each advance it every frame.
ParticleSystemNode::ParticleSystemNode(const ParticleSystemNode& other)
    : Node(other),
      die_with_ps_stop_(other.die_with_ps_stop_),
      live_until_all_particles_die_(other.live_until_all_particles_die_),
      restart_pending_(other.restart_pending_),
      system_(other.system_ ? std::make_shared<ParticleSystem>(*other.system_) : nullptr) {}

// The copy constructor is protected, out of reach of std::make_shared, hence the plain new.
NodePtr ParticleSystemNode::Clone() const { return NodePtr(new ParticleSystemNode(*this)); }

void ParticleSystemNode::LoadProperties(const Lua::StackValue& d) {
    const std::string name = d["ps_file"].ToString();
    die_with_ps_stop_ = d["die_with_ps_stop"].ToBool();
    live_until_all_particles_die_ = d["live_until_all_particles_die"].ToBool();
    system_ = ParticleSystemManager::CreateSystem(name);
    // A loaded effect thus starts by itself at its first drawing.
    if (system_) restart_pending_ = true;
}

void ParticleSystemNode::Kill() {
    if (!live_until_all_particles_die_) {
        Node::Kill();
        return;
    }
    die_with_ps_stop_ = true;
    if (system_) {
        system_->Stop(false);
        // Otherwise the next drawing would start the emitters again.
        restart_pending_ = false;
    }
}

void ParticleSystemNode::OnUpdate() {
    if (!system_) return;
    // Update precedes world composition, so these are the values composed in the previous frame.
    system_->SetTransform(world_.angle, world_.hscale, world_.vscale);
    system_->Update();
    // Both tests are needed: stopped emitters may leave particles in flight, and an active one may
    // have none between births.
    if (die_with_ps_stop_ && !system_->AnyEmitterActive() && system_->GetLiveCount() == 0) Node::Kill();
}

void ParticleSystemNode::OnRender() {
    if (!system_) return;
    // Placed before a pending restart, so the emitters begin at the node's place.
    system_->SetPosition(world_.x, world_.y);
    if (restart_pending_) {
        // Drops the live particles, so this frame draws none; births begin with the next update.
        system_->Restart();
        restart_pending_ = false;
    }
    system_->Render(world_.x, world_.y, world_.angle, world_.hscale, world_.vscale, world_.color.r, world_.color.g,
                    world_.color.b, world_.color.a);
}

bool ParticleSystemNode::Restart() {
    if (!system_) return false;
    restart_pending_ = true;
    return true;
}

void ParticleSystemNode::Stop(bool kill_particles) {
    if (!system_) return;
    system_->Stop(kill_particles);
    restart_pending_ = false;
}

NodePtr CreateParticleSystemNode() { return std::make_shared<ParticleSystemNode>(); }

}  // namespace tern_engine
