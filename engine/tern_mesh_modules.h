// The mesh modules that re-shape a distortion-mesh node every frame:
// "wave" sends shaded ripples out from the centre, "rect" pulses the image
// in and out most strongly along its middle lines, "twist" turns it about
// its centre more the farther out, "flag" runs a shaded travelling wave
// across it. Each sets the vertices it handles from their undistorted
// places every frame, scaled by an envelope with optional fade-in and
// fade-out; a border of vertices round the edge is left alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_modules.h"

namespace tern_engine {

class DistortionMeshNode;

// What every mesh module update works from.
struct MeshFrame {
    int rows, columns;
    float width, height;  // of the mesh, pixels
    float envelope;  // the amplitude with the fades applied
    // The handled vertices: first <= index < end, in both directions.
    int first_column, end_column, first_row, end_row;
};

class CFXMeshModule : public CFXMotionModule {
public:
    // Advances the clock; when node is a mesh node, re-shapes it.
    void Update(Node* node, float dt) override;

    // The amplitude at the module's current time.
    float Envelope() const;

    float frequency;  // radians per second
    float amplitude;
    float fade_in_time = -1;  // seconds; off unless the time is below it
    float fade_out_start = -1;  // seconds; off unless above 0
    float fade_out_time = -1;
    int border;  // rows and columns of vertices round the edge left alone; below 0 counts as 0

protected:
    CFXMeshModule(float frequency_, float amplitude_, int border_)
        : frequency(frequency_), amplitude(amplitude_), border(border_) {}

    virtual void Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const = 0;
};

// How a module field reads and writes. Lua and saved texts give seconds and
// radians; the parameter interface gives milliseconds and whole degrees.
enum class MeshFieldUnit { kPlain, kBorder, kSeconds, kDegrees };

template <class Module>
struct MeshField {
    const char* lua_key;
    const char* param_name;
    MeshFieldUnit unit;
    float Module::*value;  // null for the border
};

// Loading, editing, saving and cloning of a module from its list of fields,
// which gives the Lua keys, parameter names and saved keys in one order.
template <class Module>
class MeshModuleKind : public CFXMeshModule {
public:
    ModulePtr Clone() const override { return std::make_shared<Module>(static_cast<const Module&>(*this)); }
    // Numbers read 0 when missing; the fade keys only when they are numbers.
    void Load(const Lua::StackValue& descriptor) override;
    std::string SaveToLua() const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

protected:
    using CFXMeshModule::CFXMeshModule;
};

class CFXMeshWaveModule : public MeshModuleKind<CFXMeshWaveModule> {
public:
    CFXMeshWaveModule() : MeshModuleKind(5, 10, 1) {}
    std::string GetName() const override { return "wave"; }
    static const std::vector<MeshField<CFXMeshWaveModule>>& Fields();

    float velocity = 100;  // pixels per second the ripples travel; 0 pulses in place
    float darkness = 0.1f;  // shading of the crests

protected:
    void Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const override;
};

class CFXMeshRectModule : public MeshModuleKind<CFXMeshRectModule> {
public:
    CFXMeshRectModule() : MeshModuleKind(7, 0.4f, 0) {}
    std::string GetName() const override { return "rect"; }
    static const std::vector<MeshField<CFXMeshRectModule>>& Fields();

protected:
    void Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const override;
};

class CFXMeshTwistModule : public MeshModuleKind<CFXMeshTwistModule> {
public:
    CFXMeshTwistModule() : MeshModuleKind(5, 2, 0) {}
    std::string GetName() const override { return "twist"; }
    static const std::vector<MeshField<CFXMeshTwistModule>>& Fields();

    float twist = 0.003f;  // turn per pixel from the centre, before envelope and sine

protected:
    void Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const override;
};

class CFXMeshFlagModule : public MeshModuleKind<CFXMeshFlagModule> {
public:
    CFXMeshFlagModule() : MeshModuleKind(5, 10, 0) {}
    std::string GetName() const override { return "flag"; }
    static const std::vector<MeshField<CFXMeshFlagModule>>& Fields();

    float velocity = 200;  // 0 moves the whole cloth as one
    float darkness = 0.1f;
    float angle = 0;  // radians, the direction the wave runs

protected:
    void Reshape(DistortionMeshNode& mesh, const MeshFrame& f) const override;
};

// Registers "flag", "twist", "rect" and "wave", in that order.
void RegisterMeshModules(ModuleRegistry& registry);

}  // namespace tern_engine
