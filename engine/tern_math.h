// Small maths shared by nodes, GUI elements, effects and particles.
#pragma once

namespace tern_engine {

// Approximate 1/sqrt(x) for x > 0: one Newton step on the classic guess.
float InvSqrt(float x);

struct hgeVector {
    float x = 0, y = 0;

    hgeVector() = default;
    hgeVector(float x_, float y_) : x(x_), y(y_) {}

    hgeVector operator+(const hgeVector& v) const { return {x + v.x, y + v.y}; }
    hgeVector operator-(const hgeVector& v) const { return {x - v.x, y - v.y}; }
    hgeVector operator*(float s) const { return {x * s, y * s}; }
    hgeVector operator/(float s) const { return {x / s, y / s}; }
    hgeVector& operator+=(const hgeVector& v) { x += v.x, y += v.y; return *this; }
    hgeVector& operator-=(const hgeVector& v) { x -= v.x, y -= v.y; return *this; }
    hgeVector& operator*=(float s) { x *= s, y *= s; return *this; }
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }
    float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }

    float Length() const;
    // atan2(y, x) in radians.
    float Angle() const;
    // The angle between this vector and v, in radians.
    float Angle(const hgeVector& v) const;
    // Rotates in place by a radians.
    hgeVector& Rotate(float a);
    hgeVector& Normalize();
};

struct Rect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    Rect() = default;
    Rect(float x1_, float y1_, float x2_, float y2_) : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}
    // Left and top edges inside, right and bottom edges outside.
    bool TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

}  // namespace tern_engine
