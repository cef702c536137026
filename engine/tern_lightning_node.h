// The lightning node (node type 7): a procedural bolt between two screen
// points. Loading builds a jagged chain of quads from the start to the end;
// each frame two travelling waves make the chain writhe sideways, and the
// bolt fades in from start to end, stays, fades out the same way and then
// stays invisible. Drawn in absolute screen coordinates with one sprite
// stretched over every segment: the node's own position, angle, scale and
// colour are not used.
#pragma once

#include <memory>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_sprite.h"

namespace tern_engine {

// One quad of the chain: P0 and P3 on the + side, P1 and P2 on the - side,
// start corners first.
struct LightningSegment {
    hgeVector p0, p1, p2, p3;
    ColorRGBA color[4];
};

class LightningNode : public Node {
public:
    enum State { kAppearing = 0, kStaying = 1, kFading = 2, kDone = 3 };
    // The chain ends after this many regular segments, however short they are.
    static constexpr int kMaxSegments = 1001;

    LightningNode();

    int GetType() const override { return kLightningNodeType; }
    NodePtr Clone() const override;
    void LoadProperties(const Lua::StackValue& descriptor) override { Load(descriptor); }
    void OnUpdate() override { Update(); }
    void OnRender() override { Render(); }

    // Reads the keys, converts the angles to radians, resets the clock and
    // builds the bolt.
    void Load(const Lua::StackValue& descriptor);
    // Builds the chain from start to end; empty when they coincide.
    void Generate();
    void Update(float dt = -1);
    void Render();

    int GetState() const { return state_; }
    float GetTime() const { return time_; }
    const std::vector<LightningSegment>& GetSegments() const { return segments_; }
    const std::vector<hgeVector>& GetOffsets() const { return offsets_; }

    float segment_length = 0;
    float segment_width = 0;  // half the bolt's width
    float shape_amplitude = 0;  // radians, the built-in bend
    float shape_freq = 0;  // radians per bolt length
    float shape_phase = 0;  // radians, of the second wave
    float delta_angle = 0;  // radians, jitter of each step
    float alfa1 = 0;  // alpha change per second of the fades
    float alfa2 = 0;  // fade delay from one segment to the next, seconds
    float amplitude = 0, frequency = 0, velocity = 0;  // first wave: pixels, rad/s, s per segment
    float amplitude2 = 0, frequency2 = 0, velocity2 = 0;  // second wave
    hgeVector start, end;  // screen pixels
    float stay_time = 0;  // time since load at which the fade begins

protected:
    LightningNode(const LightningNode& other) = default;

private:
    // Alphas of one fade step; fading counts down from 1.
    void SetAlphas(float t, bool fading);

    int state_ = kAppearing;
    float time_ = 0;
    float fade_time_ = 0;
    std::vector<LightningSegment> segments_;
    std::vector<hgeVector> offsets_;
    SpritePtr sprite_;
};

// The node factory's creator for type 7.
NodePtr CreateLightningNode();

}  // namespace tern_engine
