/*
 * Places new particles on or inside geometric shapes, and reads, writes and edits the shapes' own
 * geometry. Spawn gets an array of particle pointers and, for each, picks a point, stores it and
 * then calls InitParticle. Geometry arrives from Lua through LoadShape, and SaveShapeToLua writes
 * it back under the same keys; the line and the triangle also expose their coordinates as named
 * text parameters. The polygons derive a box or edge lengths in SetVertices, which Spawn relies
 * on. RegisterEmitterShapes makes the shapes creatable by type name.
 */
#include "engine/tern_emitter_shapes.h"

#include <cmath>

#include "engine/tern_factory_lua.h"
#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {

const float kTwoPi = 6.2831855f;
// Tries of the filled ellipse before it settles for its centre; a miss is
// about one chance in five, so this bound is never met in practice.
const int kEllipseTries = 64;

void Place(Particle& p, float x, float y) {
    p.x = x;
    p.y = y;
}

std::vector<hgeVector> ReadVertices(const Lua::StackValue& t) {
    std::vector<hgeVector> vertices;
    Lua::StackValue list = t["vertices"];
    if (!list.IsTable()) return vertices;
    const int n = list.Length();
    vertices.resize(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) Lua::ReadVector(vertices[static_cast<size_t>(i)], list[i + 1]);
    return vertices;
}

// Each pair is followed by a comma, the last one too, which a Lua table constructor accepts.
std::string SaveVertices(const std::vector<hgeVector>& vertices) {
    std::string s = " vertices = { ";
    for (const hgeVector& v : vertices) s += FormatFloatPair(v.x, v.y) + ", ";
    return s + "};";
}

// The editable corner coordinates of a shape, by parameter name.
template <class Shape>
struct NamedField {
    const char* name;
    float Shape::*field;
};

template <class Shape, size_t N>
std::vector<std::string> FieldNames(const NamedField<Shape> (&fields)[N]) {
    std::vector<std::string> names;
    for (const NamedField<Shape>& f : fields) names.push_back(f.name);
    return names;
}

// Null for an unknown name, which GetParam answers with an empty string and SetParam ignores. A
// null member pointer differs from a pointer to a first field, so the callers can simply test it.
template <class Shape, size_t N>
float Shape::*FindField(const NamedField<Shape> (&fields)[N], const std::string& name) {
    for (const NamedField<Shape>& f : fields) {
        if (name == f.name) return f.field;
    }
    return nullptr;
}

const NamedField<LineEmitter> kLineFields[] = {
    {"x1", &LineEmitter::x1}, {"y1", &LineEmitter::y1}, {"x2", &LineEmitter::x2}, {"y2", &LineEmitter::y2}};

const NamedField<TriangleEmitter> kTriangleFields[] = {
    {"x1", &TriangleEmitter::x1}, {"y1", &TriangleEmitter::y1}, {"x2", &TriangleEmitter::x2},
    {"y2", &TriangleEmitter::y2}, {"x3", &TriangleEmitter::x3}, {"y3", &TriangleEmitter::y3}};

template <class Shape>
EmitterPtr Make() {
    return std::make_shared<Shape>();
}

}  // namespace

// ---- point, rectangles, ellipses -------------------------------------------

void PointEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        Place(*particles[i], position.x, position.y);
        InitParticle(*particles[i]);
    }
}

void RectEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        // Width and height are half extents: a width of 30 spans 60 units around position.x.
        const float dy = RandomFloat(-height, height);
        const float dx = RandomFloat(-width, width);
        Place(*particles[i], position.x + dx, position.y + dy);
        InitParticle(*particles[i]);
    }
}

void RectBorderEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        const float dx = RandomFloat(-width, width);
        const float dy = RandomFloat(-height, height);
        // Each side equally likely, whatever its length.
        const hgeVector sides[4] = {{-width, dy}, {width, dy}, {dx, -height}, {dx, height}};
        // With width 30 and height 10 the sides measure 60 and 20 but get a quarter of the
        // particles each on average, so the short ones look three times as dense.
        const hgeVector& d = sides[RandomInt(0, 3)];
        Place(*particles[i], position.x + d.x, position.y + d.y);
        InitParticle(*particles[i]);
    }
}

void EllipseEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        float a = 0, b = 0;
        for (int tries = 0; tries < kEllipseTries; ++tries) {
            a = RandomFloat(-1, 1);
            b = RandomFloat(-1, 1);
            if (a * a + b * b <= 1) break;
            // Clears the miss, so that running out of tries leaves the centre and not a point
            // outside.
            a = b = 0;
        }
        Place(*particles[i], position.x + a * width, position.y + b * height);
        InitParticle(*particles[i]);
    }
}

void EllipseBorderEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        // Even in angle, not in length: unless width equals height, points crowd near the ends of
        // the longer axis.
        const float t = RandomFloat(0, kTwoPi);
        Place(*particles[i], position.x + std::cos(t) * width, position.y + std::sin(t) * height);
        InitParticle(*particles[i]);
    }
}

// ---- line and triangle -------------------------------------------------------

void LineEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        const float u = RandomFloat(0, 1);
        // u is the weight of the first point: 1 gives (x1, y1), 0 gives (x2, y2), and 0.25 lies
        // three quarters of the way to the second.
        Place(*particles[i], u * x1 + (1 - u) * x2, u * y1 + (1 - u) * y2);
        InitParticle(*particles[i]);
    }
}

void LineEmitter::LoadShape(const Lua::StackValue& t) {
    hgeVector p1, p2;
    Lua::ReadVector(p1, t["p1"]);
    Lua::ReadVector(p2, t["p2"]);
    x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
}

std::string LineEmitter::SaveShapeToLua() const { return FormatLuaPair("p1", x1, y1) + FormatLuaPair("p2", x2, y2); }

std::vector<std::string> LineEmitter::GetParamNames() const { return FieldNames(kLineFields); }

std::string LineEmitter::GetParam(const std::string& name) const {
    float LineEmitter::*f = FindField(kLineFields, name);
    return f ? FloatToText(this->*f) : std::string();
}

void LineEmitter::SetParam(const std::string& name, const std::string& text) {
    float LineEmitter::*f = FindField(kLineFields, name);
    if (f) TextToFloat(text, this->*f);
}

void TriangleEmitter::Spawn(Particle* const* particles, int count) const {
    // The first corner and the two edges leaving it span a parallelogram, in which u and v are the
    // positions along those edges.
    const hgeVector p1(x1, y1), e2(x2 - x1, y2 - y1), e3(x3 - x1, y3 - y1);
    for (int i = 0; i < count; ++i) {
        float u = RandomFloat(0, 1);
        float v = RandomFloat(0, 1);
        // A sum above 1 lies in the half beyond the triangle's third side. Mirroring it keeps the
        // spread even without drawing again: 0.8 and 0.6 become 0.2 and 0.4.
        if (u + v > 1) {  // folded back into the triangle
            u = 1 - u;
            v = 1 - v;
        }
        const hgeVector at = p1 + e2 * u + e3 * v;
        Place(*particles[i], at.x, at.y);
        InitParticle(*particles[i]);
    }
}

void TriangleEmitter::LoadShape(const Lua::StackValue& t) {
    hgeVector p1, p2, p3;
    Lua::ReadVector(p1, t["p1"]);
    Lua::ReadVector(p2, t["p2"]);
    Lua::ReadVector(p3, t["p3"]);
    x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
}

std::string TriangleEmitter::SaveShapeToLua() const {
    return FormatLuaPair("p1", x1, y1) + FormatLuaPair("p2", x2, y2) + FormatLuaPair("p3", x3, y3);
}

std::vector<std::string> TriangleEmitter::GetParamNames() const { return FieldNames(kTriangleFields); }

std::string TriangleEmitter::GetParam(const std::string& name) const {
    float TriangleEmitter::*f = FindField(kTriangleFields, name);
    return f ? FloatToText(this->*f) : std::string();
}

void TriangleEmitter::SetParam(const std::string& name, const std::string& text) {
    float TriangleEmitter::*f = FindField(kTriangleFields, name);
    if (f) TextToFloat(text, this->*f);
}

// ---- polygons ----------------------------------------------------------------

void PolyEmitter::SetVertices(const std::vector<hgeVector>& vertices) {
    vertices_ = vertices;
    // Inverted until widened: a polygon without vertices keeps it so.
    min_x_ = min_y_ = 100000;
    max_x_ = max_y_ = -100000;
    for (const hgeVector& v : vertices_) {
        if (v.x < min_x_) min_x_ = v.x;
        if (v.y < min_y_) min_y_ = v.y;
        if (v.x > max_x_) max_x_ = v.x;
        if (v.y > max_y_) max_y_ = v.y;
    }
}

// Counts the outline's crossings with a ray from the point towards smaller x; an odd count means
// inside. In the square (0,0), (10,0), (10,10), (0,10) the point (4,5) meets only the edge at x =
// 0, with a cross product of 40, and is inside. With two vertices the one edge is walked both ways
// and cancels out, so the result is false.
bool PolyEmitter::Contains(float x, float y) const {
    const size_t n = vertices_.size();
    if (n < 2) return false;
    bool inside = false;
    hgeVector prev(vertices_[n - 1].x - x, vertices_[n - 1].y - y);
    for (size_t i = 0; i < n; ++i) {
        const hgeVector cur(vertices_[i].x - x, vertices_[i].y - y);
        // The sign of the cross product says on which side of the point the
        // edge meets the horizontal line through it.
        const float cross = prev.x * cur.y - prev.y * cur.x;
        // A y of zero counts with the positive side at both ends, so an outline passing through a
        // vertex exactly on the line is counted once, and a horizontal edge not at all.
        if (cur.y < 0 && prev.y >= 0) {
            if (cross > 0) inside = !inside;
        } else if (prev.y < 0 && cur.y >= 0) {
            if (cross < 0) inside = !inside;
        }
        prev = cur;
    }
    return inside;
}

void PolyEmitter::Spawn(Particle* const* particles, int count) const {
    // Fewer than three vertices enclose nothing, so the first draw from the box is taken; testing
    // would only use up every try.
    const bool test_inside = vertices_.size() >= 3;
    for (int i = 0; i < count; ++i) {
        float x = 0, y = 0;
        // Bounded: a polygon that encloses no area never says inside.
        for (int tries = 0; tries < kMaxTries; ++tries) {
            x = RandomFloat(min_x_, max_x_);
            y = RandomFloat(min_y_, max_y_);
            if (!test_inside || Contains(x, y)) break;
        }
        Place(*particles[i], x, y);
        InitParticle(*particles[i]);
    }
}

void PolyEmitter::LoadShape(const Lua::StackValue& t) { SetVertices(ReadVertices(t)); }

std::string PolyEmitter::SaveShapeToLua() const { return SaveVertices(vertices_); }

void PolyBorderEmitter::SetVertices(const std::vector<hgeVector>& vertices) {
    vertices_ = vertices;
    const size_t n = vertices_.size();
    edge_lengths_.assign(n, 0.0f);
    perimeter_ = 0;
    // Edge i runs from vertex i to the next one, the last edge back to vertex 0. For (0,0), (3,0),
    // (3,4) the lengths are 3, 4 and 5 and the perimeter is 12.
    for (size_t i = 0; i < n; ++i) {
        edge_lengths_[i] = (vertices_[(i + 1) % n] - vertices_[i]).Length();
        perimeter_ += edge_lengths_[i];
    }
}

// Steps over whole edges until the rest of a fits into one, then blends that edge's ends. In the
// triangle (0,0), (3,0), (3,4), a = 4 leaves 1 on the second edge, so t is 0.25 and the result
// (3,3). t weights the edge's start, so a growing a moves from the edge's end back to its start; a
// uniform a still spreads points evenly.
hgeVector PolyBorderEmitter::PointAlong(float a) const {
    const size_t n = vertices_.size();
    if (n == 0) return hgeVector(0, 0);
    size_t i = 0;
    // The bound on i keeps the walk on the last edge when rounding leaves a slightly above its
    // length.
    while (i + 1 < n && a > edge_lengths_[i]) {
        a -= edge_lengths_[i];
        ++i;
    }
    // An edge of length 0 has equal ends, so the weight hardly matters there; the test is for the
    // division.
    const float t = edge_lengths_[i] > 0 ? a / edge_lengths_[i] : a;
    return vertices_[i] * t + vertices_[(i + 1) % n] * (1 - t);
}

void PolyBorderEmitter::Spawn(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        const hgeVector at = PointAlong(RandomFloat(0, perimeter_));
        Place(*particles[i], at.x, at.y);
        InitParticle(*particles[i]);
    }
}

void PolyBorderEmitter::LoadShape(const Lua::StackValue& t) { SetVertices(ReadVertices(t)); }

std::string PolyBorderEmitter::SaveShapeToLua() const { return SaveVertices(vertices_); }

// ---- registration --------------------------------------------------------------

void RegisterEmitterShapes() {
    // Keyed by the kTypeName that GetTypeName also returns, so a shape's reported name leads back
    // to its own maker.
    Factory<Emitter>& f = Factory<Emitter>::Instance();
    f.Register(PointEmitter::kTypeName) = Make<PointEmitter>;
    f.Register(LineEmitter::kTypeName) = Make<LineEmitter>;
    f.Register(RectEmitter::kTypeName) = Make<RectEmitter>;
    f.Register(RectBorderEmitter::kTypeName) = Make<RectBorderEmitter>;
    f.Register(EllipseEmitter::kTypeName) = Make<EllipseEmitter>;
    f.Register(EllipseBorderEmitter::kTypeName) = Make<EllipseBorderEmitter>;
    f.Register(TriangleEmitter::kTypeName) = Make<TriangleEmitter>;
    f.Register(PolyEmitter::kTypeName) = Make<PolyEmitter>;
    f.Register(PolyBorderEmitter::kTypeName) = Make<PolyBorderEmitter>;
}

}  // namespace tern_engine
