// The letter animations of text nodes: "move" slides letters in or out one
// after another, "zoom" swells and shrinks them one after another, "wave"
// bobs them up and down. Each frame a module hands every letter's glyph a
// whole new transform, so while it runs it owns the glyphs' offsets, scales,
// angle and colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_modules.h"
#include "engine/tern_node.h"

namespace tern_engine {

// The modules whose node is a TextNode.
class CFXTextModule : public CFXMotionModule {
public:
    // Advances the clock; when node is a text node, sets every letter's transform.
    void Update(Node* node, float dt) override;
    // The transform of letter index at the module's current time.
    virtual NodeTransform LetterTransform(int index) const = 0;
};

class CFXTextMoveModule : public CFXTextModule {
public:
    std::string SaveToLua() const override;
    std::string GetName() const override { return "move"; }
    // "dx", "dy", "mode", "delay", "velocity"
    void Load(const Lua::StackValue& descriptor) override;
    ModulePtr Clone() const override { return std::make_shared<CFXTextMoveModule>(*this); }
    NodeTransform LetterTransform(int index) const override;

    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

private:
    float dx_ = 0, dy_ = -300;  // pixels, the offset a letter comes from or goes to
    float delay_ = 0.2f;        // seconds between two letters' starts
    float velocity_ = 200;      // pixels per second
    int mode_ = 0;              // 0 slides in, anything else out
};

class CFXTextZoomModule : public CFXTextModule {
public:
    std::string SaveToLua() const override;
    std::string GetName() const override { return "zoom"; }
    // "scale", "velocity", "delay"
    void Load(const Lua::StackValue& descriptor) override;
    ModulePtr Clone() const override { return std::make_shared<CFXTextZoomModule>(*this); }
    NodeTransform LetterTransform(int index) const override;

    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

private:
    float scale_ = 3;      // the peak scale
    float delay_ = 0.5f;   // seconds between two letters' starts
    float velocity_ = 1;   // radians of the swell per second
};

class CFXTextWaveModule : public CFXTextModule {
public:
    std::string SaveToLua() const override;
    std::string GetName() const override { return "wave"; }
    // "amplitude", "frequency", "velocity"
    void Load(const Lua::StackValue& descriptor) override;
    ModulePtr Clone() const override { return std::make_shared<CFXTextWaveModule>(*this); }
    NodeTransform LetterTransform(int index) const override;

    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

private:
    float frequency_ = 5;   // radians per second
    float amplitude_ = 10;  // pixels
    float velocity_ = 200;  // phase offset per letter, in seconds of the clock
};

// Registers "wave", "zoom" and "move", in that order.
void RegisterTextModules(ModuleRegistry& registry);

}  // namespace tern_engine
