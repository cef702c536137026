// How legible the texts of a frame drawn on the recording HGE are: each
// glyph's ink against the picture drawn under it, as the usual measure of
// readable text puts it (the ratio of the relative luminances, lighter + 0.05
// over darker + 0.05). The picture under a glyph is composited from the
// quads drawn before it, sampled from their generated textures at the
// glyph's inked texels; a font drawn with a dark outline counts that
// outline as the ground its letters stand on where it reads better. The
// runs also give the box they take and how much pictures drawn after them
// cover them, and the meter tells how much of a point the pictures drawn
// after a given one cover.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "platform/fake_hge.h"

namespace testing_support {

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1, as stored (sRGB)
};

inline double Linear(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
inline double Luminance(const Rgb& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
inline double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A run of text as drawn: its letters (without spaces), the colour of its ink, the picture
// under it, the worst ratio of its glyphs and the box its glyphs take.
struct TextRun {
    std::string words;
    Rgb ink, ground;
    float x = 0, y = 0, right = 0, bottom = 0;
    double worst = 1e9;
    double covered = 0;  // the most that pictures drawn after a glyph cover of it
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << std::lround(c.r * 255) << "," << std::lround(c.g * 255) << "," << std::lround(c.b * 255)
               << ")";
}

class ContrastMeter {
public:
    // Reads every font of the game's FONTS: its texture and which glyph each
    // corner of it stands for.
    void LoadFonts(platform::FakeHge* fake) {
        using namespace tern_engine;
        fake_ = fake;
        Lua::StackValue fonts = Lua::GetEngineState()->GetGlobal("FONTS");
        for (const std::string& name : fonts.Keys()) {
            FontPtr font = LoadFont(name);
            if (!font) continue;
            font_textures_.push_back(font->GetSprite().GetTexture()->GetHandle());
            for (char16_t c = 33; c < 127; ++c) {
                if (font->GetCharFrame(c) == 0) continue;
                NodePtr glyph = font->GetCharSprite(c);
                fake->Gfx_BeginScene(0);
                UpdateAndRenderNode(glyph);
                if (fake->quads.size() != 1) continue;
                glyph_chars_[Key(fake->quads[0])] = static_cast<char>(c);
            }
        }
        fake->Gfx_BeginScene(0);
    }

    bool IsGlyph(const hgeQuad& q) const {
        return std::find(font_textures_.begin(), font_textures_.end(), q.tex) != font_textures_.end();
    }

    // The runs of text of the frame last drawn, each measured. Glyphs drawn
    // see-through are left out (a text is measured at rest, not while it
    // fades); a run is the glyphs of one colour drawn one after another on
    // one line.
    std::vector<TextRun> Measure() {
        const std::vector<hgeQuad>& quads = fake_->quads;
        std::vector<TextRun> runs;
        uint32_t run_colour = 0;
        float run_middle = -1e9f, run_left = -1e9f, run_right = -1e9f;
        for (size_t i = 0; i < quads.size(); ++i) {
            const hgeQuad& q = quads[i];
            if (!IsGlyph(q) || (q.v[0].col >> 24) < 250) continue;
            Rgb ink, ground;
            double ratio = 0;
            if (!MeasureGlyph(i, &ink, &ground, &ratio)) continue;
            const float top = std::min(q.v[0].y, q.v[2].y), bottom = std::max(q.v[0].y, q.v[2].y);
            const float left = std::min(q.v[0].x, q.v[2].x), right = std::max(q.v[0].x, q.v[2].x);
            // The next glyph of a line: the same ink, level with the last, a little to its right.
            const bool same_run = runs.size() && q.v[0].col == run_colour && run_middle > top &&
                                  run_middle < bottom && left < run_right + 40 && left > run_left;
            if (!same_run) {
                runs.push_back(TextRun());
                runs.back().x = left, runs.back().y = top;
            }
            run_colour = q.v[0].col, run_middle = (top + bottom) / 2, run_left = left, run_right = right;
            TextRun& run = runs.back();
            run.x = std::min(run.x, left), run.y = std::min(run.y, top);
            run.right = std::max(run.right, right), run.bottom = std::max(run.bottom, bottom);
            auto c = glyph_chars_.find(Key(q));
            run.words += c == glyph_chars_.end() ? '?' : c->second;
            if (ratio < run.worst) run.worst = ratio, run.ink = ink, run.ground = ground;
            run.covered = std::max(run.covered, CoverAt(i + 1, (left + right) / 2, (top + bottom) / 2));
        }
        return runs;
    }

    // The frame last drawn at the screen point (x, y), texts left out.
    Rgb PictureAt(float x, float y) const { return Ground(fake_->quads.size(), x, y); }

    // How much the quads drawn from `first` on cover the screen point (x, y),
    // texts left out: 0 clear to 1 opaque.
    double CoverAt(size_t first, float x, float y) const {
        double clear = 1;
        const std::vector<hgeQuad>& quads = fake_->quads;
        for (size_t i = first; i < quads.size(); ++i) {
            Rgb c;
            double a = 0;
            if (IsGlyph(quads[i]) || !SampleQuad(quads[i], x, y, &c, &a) || a <= 0) continue;
            if (quads[i].blend & BLEND_ALPHABLEND) clear *= 1 - std::min(1.0, a);
        }
        return 1 - clear;
    }

private:
    static std::pair<long, long> Key(const hgeQuad& q) {
        return {q.tex * 100000000L + std::lround(q.v[0].tx * 8192), std::lround(q.v[0].ty * 8192)};
    }

    struct Texels {
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0;
    };
    Texels TexelsOf(HTEXTURE tex) const {
        Texels t;
        if (!tex) return t;
        t.pixels = fake_->Texture_Lock(tex, true, 0, 0, 0, 0);
        t.width = fake_->Texture_GetWidth(tex, false);
        t.height = fake_->Texture_GetHeight(tex, false);
        return t;
    }

    // The colour and cover of quad q at the screen point (x, y), found by the
    // point's place in one of the quad's two triangles; false off the quad.
    bool SampleQuad(const hgeQuad& q, float x, float y, Rgb* colour, double* alpha) const {
        float left = q.v[0].x, right = left, top = q.v[0].y, bottom = top;
        for (const hgeVertex& v : q.v) {
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
        if (x < left || x > right || y < top || y > bottom) return false;
        static const int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& t : kTriangles) {
            const hgeVertex &a = q.v[t[0]], &b = q.v[t[1]], &c = q.v[t[2]];
            const double det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::fabs(det) < 1e-9) continue;
            const double wa = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / det;
            const double wb = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / det;
            const double wc = 1 - wa - wb;
            const double eps = -1e-6;
            if (wa < eps || wb < eps || wc < eps) continue;
            auto channel = [&](int shift) {
                return (wa * ((a.col >> shift) & 255) + wb * ((b.col >> shift) & 255) + wc * ((c.col >> shift) & 255)) /
                       255.0;
            };
            double tr = 1, tg = 1, tb = 1, ta = 1;
            const Texels tex = TexelsOf(q.tex);
            if (q.tex) {
                if (!tex.pixels) return false;
                const double u = wa * a.tx + wb * b.tx + wc * c.tx, v = wa * a.ty + wb * b.ty + wc * c.ty;
                const int px = std::clamp(static_cast<int>(u * tex.width), 0, tex.width - 1);
                const int py = std::clamp(static_cast<int>(v * tex.height), 0, tex.height - 1);
                const uint32_t p = tex.pixels[static_cast<size_t>(py) * tex.width + px];
                ta = (p >> 24) / 255.0, tr = ((p >> 16) & 255) / 255.0, tg = ((p >> 8) & 255) / 255.0,
                tb = (p & 255) / 255.0;
            }
            const bool add = q.blend & BLEND_COLORADD;
            const double vr = channel(16), vg = channel(8), vb = channel(0);
            colour->r = std::min(1.0, add ? tr + vr : tr * vr);
            colour->g = std::min(1.0, add ? tg + vg : tg * vg);
            colour->b = std::min(1.0, add ? tb + vb : tb * vb);
            *alpha = ta * channel(24);
            return true;
        }
        return false;
    }

    // The picture drawn under the point before quad `below`, texts left out.
    Rgb Ground(size_t below, float x, float y) const {
        Rgb c;
        const std::vector<hgeQuad>& quads = fake_->quads;
        for (size_t i = 0; i < below; ++i) {
            const hgeQuad& q = quads[i];
            if (IsGlyph(q)) continue;
            Rgb s;
            double a = 0;
            if (!SampleQuad(q, x, y, &s, &a) || a <= 0) continue;
            if (q.blend & BLEND_ALPHABLEND) {
                c.r = s.r * a + c.r * (1 - a), c.g = s.g * a + c.g * (1 - a), c.b = s.b * a + c.b * (1 - a);
            } else {
                c.r = std::min(1.0, c.r + s.r * a), c.g = std::min(1.0, c.g + s.g * a),
                c.b = std::min(1.0, c.b + s.b * a);
            }
        }
        return c;
    }

    // The glyph's ink (its light texels as tinted), the mean picture under
    // that ink and their ratio; for a font with a dark outline, the better
    // of picture and outline as the ground.
    bool MeasureGlyph(size_t index, Rgb* ink, Rgb* ground, double* ratio) const {
        const hgeQuad& q = fake_->quads[index];
        const Texels tex = TexelsOf(q.tex);
        if (!tex.pixels) return false;
        const hgeVertex &tl = q.v[0], &br = q.v[2];
        const int u0 = static_cast<int>(std::lround(std::min(tl.tx, br.tx) * tex.width));
        const int u1 = static_cast<int>(std::lround(std::max(tl.tx, br.tx) * tex.width));
        const int v0 = static_cast<int>(std::lround(std::min(tl.ty, br.ty) * tex.height));
        const int v1 = static_cast<int>(std::lround(std::max(tl.ty, br.ty) * tex.height));
        if (u1 <= u0 || v1 <= v0) return false;
        const double tint_r = ((q.v[0].col >> 16) & 255) / 255.0, tint_g = ((q.v[0].col >> 8) & 255) / 255.0,
                     tint_b = (q.v[0].col & 255) / 255.0, tint_a = (q.v[0].col >> 24) / 255.0;
        Rgb fill, under, ring;
        int fills = 0, rings = 0;
        for (int v = v0; v < v1; ++v) {
            for (int u = u0; u < u1; ++u) {
                const uint32_t p = tex.pixels[static_cast<size_t>(v) * tex.width + u];
                if ((p >> 24) < 160) continue;
                const double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
                if (r + g + b < 1.5) {
                    ring.r += r * tint_r, ring.g += g * tint_g, ring.b += b * tint_b;
                    ++rings;
                    continue;
                }
                const float x = tl.x + (br.x - tl.x) * ((u + 0.5f - u0) / (u1 - u0));
                const float y = tl.y + (br.y - tl.y) * ((v + 0.5f - v0) / (v1 - v0));
                const Rgb at = Ground(index, x, y);
                fill.r += r * tint_r, fill.g += g * tint_g, fill.b += b * tint_b;
                under.r += at.r, under.g += at.g, under.b += at.b;
                ++fills;
            }
        }
        if (fills == 0) return false;
        fill.r /= fills, fill.g /= fills, fill.b /= fills;
        under.r /= fills, under.g /= fills, under.b /= fills;
        // A see-through text mixes its ink with what lies under it.
        ink->r = fill.r * tint_a + under.r * (1 - tint_a);
        ink->g = fill.g * tint_a + under.g * (1 - tint_a);
        ink->b = fill.b * tint_a + under.b * (1 - tint_a);
        *ground = under;
        *ratio = Contrast(*ink, under);
        if (rings > fills / 3) {
            ring.r /= rings, ring.g /= rings, ring.b /= rings;
            Rgb outline{ring.r * tint_a + under.r * (1 - tint_a), ring.g * tint_a + under.g * (1 - tint_a),
                        ring.b * tint_a + under.b * (1 - tint_a)};
            if (Contrast(*ink, outline) > *ratio) *ratio = Contrast(*ink, outline), *ground = outline;
        }
        return true;
    }

    platform::FakeHge* fake_ = nullptr;
    std::vector<HTEXTURE> font_textures_;
    std::map<std::pair<long, long>, char> glyph_chars_;
};

}  // namespace testing_support
