// The nine emitter shapes. They differ only in the place of birth: the base
// position, a line segment, a filled or hollow rectangle or ellipse, a
// triangle, a filled polygon or a polygon's outline. Points of the line,
// triangle and polygons are relative to the system and ignore the base
// position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_emitters.h"

namespace tern_engine {

// Implements the shape-independent virtuals for a shape class.
template <class Derived>
class EmitterShape : public Emitter {
public:
    std::shared_ptr<Emitter> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string GetTypeName() const override { return Derived::kTypeName; }
    std::string SaveToLua() const override { return OpenLua() + SaveKeysToLua() + SaveShapeToLua() + "}"; }

protected:
    virtual std::string SaveShapeToLua() const { return {}; }
};

class PointEmitter : public EmitterShape<PointEmitter> {
public:
    static constexpr const char* kTypeName = "point";
    void Spawn(Particle* const* particles, int count) const override;
};

class LineEmitter : public EmitterShape<LineEmitter> {
public:
    static constexpr const char* kTypeName = "line";
    void Spawn(Particle* const* particles, int count) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

protected:
    void LoadShape(const Lua::StackValue& table) override;
    std::string SaveShapeToLua() const override;
};

class RectEmitter : public EmitterShape<RectEmitter> {
public:
    static constexpr const char* kTypeName = "rect";
    void Spawn(Particle* const* particles, int count) const override;
};

class RectBorderEmitter : public EmitterShape<RectBorderEmitter> {
public:
    static constexpr const char* kTypeName = "rect_border";
    void Spawn(Particle* const* particles, int count) const override;
};

class EllipseEmitter : public EmitterShape<EllipseEmitter> {
public:
    static constexpr const char* kTypeName = "ellipse";
    void Spawn(Particle* const* particles, int count) const override;
};

class EllipseBorderEmitter : public EmitterShape<EllipseBorderEmitter> {
public:
    static constexpr const char* kTypeName = "ellipse_border";
    void Spawn(Particle* const* particles, int count) const override;
};

class TriangleEmitter : public EmitterShape<TriangleEmitter> {
public:
    static constexpr const char* kTypeName = "triangle";
    void Spawn(Particle* const* particles, int count) const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;

protected:
    void LoadShape(const Lua::StackValue& table) override;
    std::string SaveShapeToLua() const override;
};

// A filled polygon: points drawn in its bounding box until one falls inside.
class PolyEmitter : public EmitterShape<PolyEmitter> {
public:
    static constexpr const char* kTypeName = "poly";
    // Tries before a polygon that encloses (almost) no area gives up and
    // takes the last point of its box.
    static constexpr int kMaxTries = 64;

    void Spawn(Particle* const* particles, int count) const override;
    void SetVertices(const std::vector<hgeVector>& vertices);
    const std::vector<hgeVector>& GetVertices() const { return vertices_; }
    // Crossing parity over the closed outline; false with fewer than 2 vertices.
    bool Contains(float x, float y) const;

protected:
    void LoadShape(const Lua::StackValue& table) override;
    std::string SaveShapeToLua() const override;

private:
    std::vector<hgeVector> vertices_;
    float min_x_ = 0, min_y_ = 0, max_x_ = 1, max_y_ = 1;
};

// A polygon's closed outline, points spread evenly by length.
class PolyBorderEmitter : public EmitterShape<PolyBorderEmitter> {
public:
    static constexpr const char* kTypeName = "poly_border";

    void Spawn(Particle* const* particles, int count) const override;
    void SetVertices(const std::vector<hgeVector>& vertices);
    const std::vector<hgeVector>& GetVertices() const { return vertices_; }
    float GetPerimeter() const { return perimeter_; }
    // The point at distance a along the outline, in the emitter's own rule.
    hgeVector PointAlong(float a) const;

protected:
    void LoadShape(const Lua::StackValue& table) override;
    std::string SaveShapeToLua() const override;

private:
    std::vector<hgeVector> vertices_;
    std::vector<float> edge_lengths_;
    float perimeter_ = 0;
};

}  // namespace tern_engine
