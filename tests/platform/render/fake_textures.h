// Made-up pictures for the renderer's pure parts: their sizes, coverage and
// versions, as the texture store would give them after an upload.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/render/quad_geometry.h"
#include "platform/render/texture_facts.h"

namespace platform {
namespace render {

class FakeTextures : public TextureFacts {
public:
    // A w x h picture whose texel (x, y) is argb(x, y).
    HTEXTURE Add(int w, int h, const std::function<uint32_t(int, int)>& argb) {
        Picture& p = pictures_[next_];
        p.w = w, p.h = h;
        p.pixels.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) p.pixels[size_t(y) * w + x] = argb(x, y);
        }
        p.coverage = CoverageMap(p.pixels.data(), w, h);
        p.flat = FindFlatTexels(p.pixels.data(), w, h);
        return next_++;
    }
    uint32_t Alpha(HTEXTURE tex, int x, int y) const {
        const Picture& p = pictures_.at(tex);
        x = ((x % p.w) + p.w) % p.w, y = ((y % p.h) + p.h) % p.h;  // the texture repeats
        return p.pixels[size_t(y) * p.w + x] >> 24;
    }
    void Rewrite(HTEXTURE tex) { ++pictures_.at(tex).version; }

    int SurfaceWidth(HTEXTURE tex) const override { return Find(tex) ? Find(tex)->w : 0; }
    int SurfaceHeight(HTEXTURE tex) const override { return Find(tex) ? Find(tex)->h : 0; }
    const CoverageMap* Coverage(HTEXTURE tex) const override { return Find(tex) ? &Find(tex)->coverage : nullptr; }
    const FlatTexels* Flat(HTEXTURE tex) const override { return Find(tex) ? &Find(tex)->flat : nullptr; }
    uint32_t Version(HTEXTURE tex) const override { return Find(tex) ? Find(tex)->version : 0; }

private:
    struct Picture {
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;
        CoverageMap coverage;
        FlatTexels flat;
        uint32_t version = 0;
    };
    const Picture* Find(HTEXTURE tex) const {
        auto it = pictures_.find(tex);
        return it == pictures_.end() ? nullptr : &it->second;
    }
    std::map<HTEXTURE, Picture> pictures_;
    HTEXTURE next_ = 1;
};

// A quad of corners (x, y) clockwise from the top left, texture coordinates
// likewise, one colour.
inline hgeQuad MakeQuad(const float (&x)[4], const float (&y)[4], const float (&u)[4], const float (&v)[4],
                        uint32_t argb, HTEXTURE tex, int blend) {
    hgeQuad q;
    q.tex = tex;
    q.blend = blend;
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = x[i], q.v[i].y = y[i], q.v[i].tx = u[i], q.v[i].ty = v[i];
        q.v[i].z = 0.5f;
        q.v[i].col = argb;
    }
    return q;
}

// An upright rectangle showing texture coordinates [u0, u1) x [v0, v1).
inline hgeQuad RectQuad(float x, float y, float w, float h, uint32_t argb, HTEXTURE tex = 0, int blend = BLEND_DEFAULT,
                        float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    return MakeQuad({x, x + w, x + w, x}, {y, y, y + h, y + h}, {u0, u1, u1, u0}, {v0, v0, v1, v1}, argb, tex, blend);
}

inline Box BoxOf(const hgeQuad& q) {
    Box b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (int i = 1; i < 4; ++i) b.Add(Box{q.v[i].x, q.v[i].y, q.v[i].x, q.v[i].y});
    return b;
}

}  // namespace render
}  // namespace platform
