#include "platform/gl_renderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace platform {

void GlRenderer::DropRecorded() {
    vertices_.clear();
    commands_.clear();
    quad_runs_.clear();
    reordered_ = false;
}

void GlRenderer::SetupContext() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Colour add: rgb = texel + vertex, alpha = texel * vertex. Only the
    // environment mode switches between this and plain modulate.
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    vertex_buffer_ = buffers[0];
    index_buffer_ = buffers[1];
    indexed_quads_ = 0;
    DropRecorded();
    gl_blend_ = -1;
    gl_textured_ = -1;
    has_context_ = true;
    // Framebuffer objects (GL 3.0, or the extension before it) hold the
    // frame's own picture; without them frames go straight to the window.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    picture_failed_ = !((version && std::atoi(version) >= 3) ||
                        (extensions && std::strstr(extensions, "GL_ARB_framebuffer_object")));
    picture_fbo_ = picture_texture_ = 0;
    picture_w_ = picture_h_ = 0;
    last_marks_valid_ = false;
}

void GlRenderer::ReleaseContext() {
    DropRecorded();
    unshown_ = false;
    // The picture's names go with the context.
    picture_fbo_ = picture_texture_ = 0;
    picture_w_ = picture_h_ = 0;
    last_marks_valid_ = false;
    vertex_buffer_ = 0;
    index_buffer_ = 0;
    indexed_quads_ = 0;
    has_context_ = false;
}

void GlRenderer::BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w,
                            int logical_h) {
    DropRecorded();
    frame_ = Frame{drawable_w, drawable_h, view, logical_w, logical_h};
    cells_per_x_ = logical_w > 0 ? float(kGridColumns) / float(logical_w) : 0.0f;
    cells_per_y_ = logical_h > 0 ? float(kGridRows) / float(logical_h) : 0.0f;
    marks_.clear();
    shapes_.clear();
    frame_split_ = false;
    drew_whole_ = false;
    drew_ = RepaintRegion::Rect{0, 0, 0, 0};
    version_tex_ = 0;
    const bool compare = unmarked_frames_ == 0;
    if (!compare) --unmarked_frames_;
    // Frames that skip the comparison are drawn straight to the window: the
    // picture would only add its copy. Only frames in the picture are marked.
    to_picture_ = compare && UsePicture();
    marking_ = to_picture_;
    Command c{};
    c.kind = Command::kFrame;
    commands_.push_back(c);
}

void GlRenderer::ReplayFrameStart(const RepaintRegion::Rect* clip) {
    if (to_picture_ && !window_kept_) {
        // The frame starts black, as the window would, where it is drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, picture_fbo_);
        glViewport(0, 0, picture_w_, picture_h_);
        if (clip) {
            glScissor(clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0);
        } else {
            glScissor(0, 0, picture_w_, picture_h_);
        }
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        // GL counts rows from the bottom. A part is of a kept window whose
        // view fills it.
        glViewport(0, 0, frame_.drawable_w, frame_.drawable_h);
        if (clip) {
            glScissor(clip->x0, frame_.drawable_h - clip->y1, clip->x1 - clip->x0, clip->y1 - clip->y0);
            glEnable(GL_SCISSOR_TEST);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const ViewRect& view = frame_.view;
        int gl_y = frame_.drawable_h - view.y - view.h;
        glViewport(view.x, gl_y, view.w, view.h);
        if (!clip) glScissor(view.x, gl_y, view.w, view.h);
        glEnable(GL_SCISSOR_TEST);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y down, origin top-left. The picture keeps its rows top to bottom as
    // the window's own buffer does, so that the driver meets every
    // triangle as it would there and rounds every pixel the same way; it
    // is turned over when copied to the window.
    if (to_picture_ && !window_kept_) {
        glOrtho(0, frame_.logical_w, 0, frame_.logical_h, -1, 1);
    } else {
        glOrtho(0, frame_.logical_w, frame_.logical_h, 0, -1, 1);
    }
    glMatrixMode(GL_MODELVIEW);
}

void GlRenderer::KeepWindowPicture(bool keep) {
    if (keep == window_kept_) return;
    window_kept_ = keep;
    kept_w_ = kept_h_ = 0;
    last_marks_valid_ = false;
}

GlRenderer::Area GlRenderer::DrawnArea() const {
    const int dh = frame_.drawable_h;
    if (drew_whole_ || !window_kept_) return Area{0, 0, frame_.drawable_w, dh};
    return Area{drew_.x0, dh - drew_.y1, drew_.x1 - drew_.x0, drew_.y1 - drew_.y0};
}

bool GlRenderer::UsePicture() {
    const int w = frame_.logical_w, h = frame_.logical_h;
    if (window_kept_) {
        // Its back buffer holds the last frame drawn into it, unless the
        // window changed size since (a new buffer) or frames went elsewhere.
        const ViewRect& view = frame_.view;
        const bool fills = view.x == 0 && view.y == 0 && view.w == w && view.h == h && frame_.drawable_w == w &&
                           frame_.drawable_h == h && w > 0 && h > 0;
        if (!has_context_ || !fills) {
            last_marks_valid_ = false;
            return false;
        }
        if (kept_w_ != w || kept_h_ != h) last_marks_valid_ = false;
        kept_w_ = w, kept_h_ = h;
        return true;
    }
    if (!has_context_ || picture_failed_ || frame_.view.w != w || frame_.view.h != h || w <= 0 || h <= 0) {
        last_marks_valid_ = false;
        return false;
    }
    if (picture_fbo_ != 0 && picture_w_ == w && picture_h_ == h) return true;
    DeletePicture();
    glGenTextures(1, &picture_texture_);
    glBindTexture(GL_TEXTURE_2D, picture_texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glGenFramebuffers(1, &picture_fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        DeletePicture();
        picture_failed_ = true;
        return false;
    }
    picture_w_ = w, picture_h_ = h;
    return true;
}

void GlRenderer::DeletePicture() {
    if (picture_fbo_ != 0) glDeleteFramebuffers(1, &picture_fbo_);
    if (picture_texture_ != 0) glDeleteTextures(1, &picture_texture_);
    picture_fbo_ = picture_texture_ = 0;
    picture_w_ = picture_h_ = 0;
    last_marks_valid_ = false;
}

void GlRenderer::ShowPicture() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const ViewRect& view = frame_.view;
    if (view.w != frame_.drawable_w || view.h != frame_.drawable_h) {  // letterbox bars
        glViewport(0, 0, frame_.drawable_w, frame_.drawable_h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const int gl_y = frame_.drawable_h - view.y - view.h;
    glBlitFramebuffer(0, 0, picture_w_, picture_h_, view.x, gl_y + view.h, view.x + view.w, gl_y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::GlRenderer(TextureStore& textures) : textures_(textures) {
    region_.SetOutline([this](bool now, size_t index, std::vector<RepaintRegion::Mark>& parts) {
        const std::vector<Shape>& shapes = now ? shapes_ : last_shapes_;
        return index < shapes.size() && Outline(shapes[index], parts);
    });
}

void GlRenderer::AddMark(uint64_t hash, const Box& box, const hgeQuad* quad) {
    marks_.push_back(RepaintRegion::Mark{hash, box.x0, box.y0, box.x1, box.y1});
    Shape shape{};
    if (quad && quad->tex != 0) {
        shape.tex = quad->tex;
        shape.version = version_;  // QuadHash looked it up
        for (int i = 0; i < 4; ++i) {
            shape.x[i] = quad->v[i].x, shape.y[i] = quad->v[i].y;
            shape.u[i] = quad->v[i].tx, shape.v[i] = quad->v[i].ty;
        }
    }
    shapes_.push_back(shape);
}

bool GlRenderer::Outline(const Shape& s, std::vector<RepaintRegion::Mark>& parts) const {
    if (s.tex == 0 || textures_.Version(s.tex) != s.version) return false;
    // A parallelogram: both of the driver's triangles lay the texture by
    // one affine map. (NaN corners fail every test here.)
    const float ex = s.x[0] + s.x[2] - s.x[1] - s.x[3], ey = s.y[0] + s.y[2] - s.y[1] - s.y[3];
    if (!(std::fabs(ex) <= 0.01f && std::fabs(ey) <= 0.01f)) return false;
    // The texture laid as a rectangle within the picture, u along the top
    // edge and v down the left one.
    if (s.u[0] != s.u[3] || s.u[1] != s.u[2] || s.v[0] != s.v[1] || s.v[2] != s.v[3]) return false;
    if (s.u[0] == s.u[1] || s.v[0] == s.v[3]) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(s.u[i] >= 0 && s.u[i] <= 1 && s.v[i] >= 0 && s.v[i] <= 1)) return false;
    }
    const float bw = std::max(std::max(s.x[0], s.x[1]), std::max(s.x[2], s.x[3])) -
                     std::min(std::min(s.x[0], s.x[1]), std::min(s.x[2], s.x[3]));
    const float bh = std::max(std::max(s.y[0], s.y[1]), std::max(s.y[2], s.y[3])) -
                     std::min(std::min(s.y[0], s.y[1]), std::min(s.y[2], s.y[3]));
    if (!(bw * bh >= kLeastOutlinedArea)) return false;
    const int tw = textures_.Width(s.tex, false), th = textures_.Height(s.tex, false);
    if (tw <= 0 || th <= 0) return false;
    const float ua = std::min(s.u[0], s.u[1]) * float(tw), ub = std::max(s.u[0], s.u[1]) * float(tw);
    const float va = std::min(s.v[0], s.v[3]) * float(th), vb = std::max(s.v[0], s.v[3]) * float(th);
    const int col0 = int(std::floor(ua)), col1 = int(std::ceil(ub));
    const int row0 = int(std::floor(va)), row1 = int(std::ceil(vb));
    // Linear filtering reads a texel to either side, and the picture
    // repeats: at its edge, the far edge's texels may show.
    int first = 0, end = 0;
    auto lit = [&](int c0, int c1, int r0, int r1) {
        return !textures_.LitColumns(s.tex, c0, c1, r0, r1, &first, &end) || first < end;
    };
    if ((col0 == 0 && lit(tw - 1, tw, row0 - 1, row1 + 1)) || (col1 == tw && lit(0, 1, row0 - 1, row1 + 1)) ||
        (row0 == 0 && lit(col0 - 1, col1 + 1, th - 1, th)) || (row1 == th && lit(col0 - 1, col1 + 1, 0, 1))) {
        return false;
    }
    // From texel coordinates to the screen, clamped to the quad.
    const float du = (s.u[1] - s.u[0]) * float(tw), dv = (s.v[3] - s.v[0]) * float(th);
    auto at = [&](float tx, float ty, float* x, float* y) {
        const float a = std::min(std::max((tx - s.u[0] * float(tw)) / du, 0.0f), 1.0f);
        const float b = std::min(std::max((ty - s.v[0] * float(th)) / dv, 0.0f), 1.0f);
        *x = s.x[0] + a * (s.x[1] - s.x[0]) + b * (s.x[3] - s.x[0]);
        *y = s.y[0] + a * (s.y[1] - s.y[0]) + b * (s.y[3] - s.y[0]);
    };
    const float height = std::hypot(s.x[3] - s.x[0], s.y[3] - s.y[0]);
    const int bands = std::min(std::max(int(std::ceil(height / kOutlineStep)), 1), 48);
    for (int k = 0; k < bands; ++k) {
        const int r0 = row0 + (row1 - row0) * k / bands, r1 = row0 + (row1 - row0) * (k + 1) / bands;
        if (r1 <= r0) continue;
        // The pixels of texel rows [r0, r1) sample the rows either side.
        if (!textures_.LitColumns(s.tex, col0 - 1, col1 + 1, r0 - 1, r1 + 1, &first, &end)) return false;
        if (first >= end) continue;
        // A pixel samples a texel within half a texel beyond it.
        const float tx0 = float(first) - 0.5f, tx1 = float(end) + 0.5f;
        float x[4], y[4];
        at(tx0, float(r0), &x[0], &y[0]);
        at(tx1, float(r0), &x[1], &y[1]);
        at(tx1, float(r1), &x[2], &y[2]);
        at(tx0, float(r1), &x[3], &y[3]);
        parts.push_back(RepaintRegion::Mark{0, std::min(std::min(x[0], x[1]), std::min(x[2], x[3])),
                                            std::min(std::min(y[0], y[1]), std::min(y[2], y[3])),
                                            std::max(std::max(x[0], x[1]), std::max(x[2], x[3])),
                                            std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))});
    }
    return true;
}

uint64_t GlRenderer::QuadHash(const hgeQuad& quad, int blend, bool linear) {
    if (quad.tex != version_tex_) {
        version_tex_ = quad.tex;
        version_ = quad.tex != 0 ? textures_.Version(quad.tex) : 0;
    }
    uint64_t h = 0x8A5CD789635D2DFFull;
    auto mix = [&h](uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    };
    auto bits = [](float f) {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return uint64_t(b);
    };
    for (const hgeVertex& v : quad.v) {
        mix(bits(v.x) | bits(v.y) << 32);
        mix(bits(v.tx) | bits(v.ty) << 32);
    }
    mix(uint64_t(quad.v[0].col) | uint64_t(quad.v[1].col) << 32);
    mix(uint64_t(quad.v[2].col) | uint64_t(quad.v[3].col) << 32);
    mix(uint64_t(quad.tex) | uint64_t(uint32_t(blend)) << 32 | uint64_t(linear) << 48);
    mix(version_);
    return h;
}

void GlRenderer::Clear(uint32_t argb) {
    if (!has_context_) return;
    Command c{};
    c.kind = Command::kClear;
    c.argb = argb;
    commands_.push_back(c);
    if (marking_) AddMark(0xC1EA400000000000ull ^ argb, Box{0, 0, float(frame_.logical_w), float(frame_.logical_h)}, nullptr);
}

GlRenderer::Cells GlRenderer::CellsOf(const Box& box) const {
    Cells cells;
    // Touching counts, as for boxes: a quad ending on a cell's edge has
    // that cell too. NaN corners (never true against a number) and a
    // screen of no size take every cell.
    auto cell = [](float at, float per, int count, int fallback) {
        if (!(per > 0) || at != at) return fallback;
        const float f = at * per;
        if (!(f > 0)) return 0;
        if (f >= float(count - 1)) return count - 1;
        return int(f);
    };
    const int c0 = cell(box.x0, cells_per_x_, kGridColumns, 0);
    const int c1 = cell(box.x1, cells_per_x_, kGridColumns, kGridColumns - 1);
    const int r0 = cell(box.y0, cells_per_y_, kGridRows, 0);
    const int r1 = cell(box.y1, cells_per_y_, kGridRows, kGridRows - 1);
    static_assert(kGridColumns == 32, "a row is 32 bits, half a word");
    const uint32_t up_to_c1 = c1 == kGridColumns - 1 ? ~uint32_t(0) : (uint32_t(1) << (c1 + 1)) - 1;
    const uint64_t row = up_to_c1 & ~((uint32_t(1) << c0) - 1);
    for (int r = r0; r <= r1; ++r) cells.words[r / 2] |= row << (32 * (r % 2));
    return cells;
}

void GlRenderer::ReadyCells(Command& run) {
    if (run.cells_ready) return;
    const uint32_t index = uint32_t(&run - commands_.data());
    for (size_t q = run.first_quad; q < quad_runs_.size(); ++q) {
        if (quad_runs_[q] != index) continue;
        const Vertex* v = &vertices_[q * 4];
        Box box{v[0].x, v[0].y, v[0].x, v[0].y};
        for (int i = 1; i < 4; ++i) box.Add(Box{v[i].x, v[i].y, v[i].x, v[i].y});
        run.cells.Add(CellsOf(box));
    }
    run.cells_ready = true;
}

void GlRenderer::AddQuad(const hgeQuad& quad, bool linear) {
    if (!has_context_) return;
    int blend = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND);  // z-write has no meaning here
    Box box{quad.v[0].x, quad.v[0].y, quad.v[0].x, quad.v[0].y};
    for (int i = 1; i < 4; ++i) {
        box.x0 = std::min(box.x0, quad.v[i].x);
        box.y0 = std::min(box.y0, quad.v[i].y);
        box.x1 = std::max(box.x1, quad.v[i].x);
        box.y1 = std::max(box.y1, quad.v[i].y);
    }
    Cells cells;
    bool have_cells = false;
    auto quad_cells = [&]() -> const Cells& {
        if (!have_cells) cells = CellsOf(box), have_cells = true;
        return cells;
    };
    // The quad joins the latest run of its texture, blend and filter among
    // the last few, when it overlaps none of the runs recorded after that
    // one: drawn earlier, it covers nothing they cover, so the picture is
    // the same. A run's box and its cells each hold all its quads cover, so
    // missing either one is enough. A clear or the frame start ends the
    // search.
    size_t run = commands_.size();
    for (size_t back = 0; back < kRunsLookedBack && back < commands_.size(); ++back) {
        Command& c = commands_[commands_.size() - 1 - back];
        if (c.kind != Command::kQuads) break;
        if (c.tex == quad.tex && c.blend == blend && c.linear == linear) {
            run = commands_.size() - 1 - back;
            break;
        }
        if (c.box.Overlaps(box)) {
            ReadyCells(c);
            if (c.cells.Overlaps(quad_cells())) break;
        }
    }
    if (run == commands_.size()) {
        Command c{};
        c.kind = Command::kQuads;
        c.tex = quad.tex;
        c.blend = blend;
        c.linear = linear;
        c.box = box;
        c.first_quad = uint32_t(quad_runs_.size());
        commands_.push_back(c);
    } else {
        Command& c = commands_[run];
        c.box.Add(box);
        if (c.cells_ready) c.cells.Add(quad_cells());
        if (run + 1 != commands_.size()) reordered_ = true;
    }
    ++commands_[run].count;
    quad_runs_.push_back(uint32_t(run));
    if (marking_) AddMark(QuadHash(quad, blend, linear), box, &quad);
    const size_t at = vertices_.size();
    vertices_.resize(at + 4);
    Vertex* out = &vertices_[at];
    for (const hgeVertex& v : quad.v) {
        out->x = v.x;
        out->y = v.y;
        out->u = v.tx;
        out->v = v.ty;
        out->rgba[0] = uint8_t(v.col >> 16);
        out->rgba[1] = uint8_t(v.col >> 8);
        out->rgba[2] = uint8_t(v.col);
        out->rgba[3] = uint8_t(v.col >> 24);
        ++out;
    }
}

bool GlRenderer::IsPlainRect(const Vertex* v) {
    if (!(v[0].x < v[1].x && v[0].y < v[3].y)) return false;
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[3].x || v[1].x != v[2].x) return false;
    if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[3].u || v[1].u != v[2].u) return false;
    for (int i = 1; i < 4; ++i) {
        if (std::memcmp(v[i].rgba, v[0].rgba, 4) != 0) return false;
    }
    return true;
}

void GlRenderer::AddBands(size_t quad) {
    const Vertex* v = &vertices_[quad * 4];
    const Command& run = commands_[quad_runs_[quad]];
    const bool opaque = (run.blend & BLEND_ALPHABLEND) && v[0].rgba[3] == 255;
    const float x0 = v[0].x, x1 = v[1].x, y0 = v[0].y, y1 = v[3].y;
    // Whole pixels whose centres lie in [lo, hi), held a hair off edges that
    // are not shared with a neighbouring band.
    const float edge = 0.01f;
    auto first_pixel = [](float at) { return std::ceil(at - 0.5f); };
    if (run.tex == 0) {
        const PixelRect r{first_pixel(x0 + edge), first_pixel(y0 + edge), first_pixel(x1 - edge), first_pixel(y1 - edge)};
        if (opaque && r.x1 > r.x0 && r.y1 > r.y0) bands_.push_back(Band{quad, false, r});
        return;
    }
    const float w = float(textures_.Width(run.tex, false)), h = float(textures_.Height(run.tex, false));
    const float u0 = v[0].u * w, u1 = v[1].u * w, t0 = v[0].v * h, t1 = v[3].v * h;
    // Texels within the surface only (coordinates past it wrap).
    if (!(u1 > u0 && t1 > t0 && u0 > -1 && t0 > -1 && u1 < w + 1 && t1 < h + 1)) return;
    const int col0 = int(std::ceil(u0)), col1 = int(std::floor(u1));
    const int row0 = int(std::ceil(t0)), row1 = int(std::floor(t1));
    if (col1 <= col0 || row1 <= row0) return;
    // A linear sample reads the texels half a texel either side; a margin
    // keeps rounding in the sampler from reaching past them.
    const int reach = run.linear ? 1 : 0;
    const float half = run.linear ? 0.5f : 0.0f, margin = 0.01f;
    const float sx = (x1 - x0) / (u1 - u0), sy = (y1 - y0) / (t1 - t0);
    auto x_at = [&](float u) { return x0 + (u - u0) * sx; };
    auto y_at = [&](float t) { return y0 + (t - t0) * sy; };
    // Slices about kBandWidth pixels wide each find their own rows: a ridge
    // is opaque from a height that changes along it, a glow clear towards
    // its corners.
    const int slices = int(std::max(1.0f, std::min(float(col1 - col0), (x1 - x0) / kBandWidth + 0.5f)));
    for (int k = 0; k < slices; ++k) {
        const int ca = col0 + (col1 - col0) * k / slices, cb = col0 + (col1 - col0) * (k + 1) / slices;
        // Neighbouring slices share their edge: samples up to cb read texels
        // up to cb, which both looked at.
        const float lo_x = k == 0 ? std::max(x0, x_at(col0 + half + margin)) + edge : x_at(float(ca));
        const float hi_x = k == slices - 1 ? std::min(x1, x_at(col1 - half - margin)) - edge : x_at(float(cb));
        for (const TextureStore::Alpha alpha : {TextureStore::Alpha::kOpaque, TextureStore::Alpha::kClear}) {
            if (alpha == TextureStore::Alpha::kOpaque && !opaque) continue;
            // The longest band of the slice, then the longest on either side.
            int spans[3][2] = {{row0, row1}, {0, 0}, {0, 0}};
            for (int i = 0; i < 3; ++i) {
                int band0 = 0, band1 = 0;
                if (spans[i][1] <= spans[i][0] ||
                    !textures_.AlphaBand(run.tex, alpha, std::max(col0, ca - reach), std::min(col1, cb + reach),
                                         spans[i][0], spans[i][1], &band0, &band1)) {
                    if (i == 0) break;
                    continue;
                }
                if (i == 0) {
                    spans[1][0] = row0, spans[1][1] = band0 - 1;
                    spans[2][0] = band1 + 1, spans[2][1] = row1;
                }
                const float lo_y = std::max(y0, y_at(band0 + half + margin)) + edge;
                const float hi_y = std::min(y1, y_at(band1 - half - margin)) - edge;
                const PixelRect r{first_pixel(lo_x), first_pixel(lo_y), first_pixel(hi_x), first_pixel(hi_y)};
                if (r.x1 > r.x0 && r.y1 > r.y0) bands_.push_back(Band{quad, alpha == TextureStore::Alpha::kClear, r});
            }
        }
    }
}

template <class Visit>
void GlRenderer::ForCells(const PixelRect& r, Visit visit) {
    auto cell = [](float at, float per, int count) {
        const float f = at * per;
        if (!(f > 0)) return 0;  // NaN too
        return f >= float(count - 1) ? count - 1 : int(f);
    };
    const float x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1);
    const float y0 = std::min(r.y0, r.y1), y1 = std::max(r.y0, r.y1);
    const int c0 = cell(x0, cells_per_x_, kGridColumns), c1 = cell(x1, cells_per_x_, kGridColumns);
    const int r0 = cell(y0, cells_per_y_, kGridRows), r1 = cell(y1, cells_per_y_, kGridRows);
    for (int row = r0; row <= r1; ++row) {
        for (int c = c0; c <= c1; ++c) visit(latest_band_[size_t(row) * kGridColumns + c]);
    }
}

bool GlRenderer::CutUnderBands(const Vertex* v, size_t quad, size_t first_band) {
    const PixelRect q{v[0].x, v[0].y, v[1].x, v[3].y};
    over_.clear();
    for (size_t i = first_band; i < bands_.size(); ++i) {
        const PixelRect& r = bands_[i].r;
        if ((bands_[i].quad == quad) != bands_[i].clear) continue;  // its own clear parts, others' opaque ones
        if (r.x1 <= q.x0 || r.x0 >= q.x1 || r.y1 <= q.y0 || r.y0 >= q.y1) continue;
        over_.push_back(PixelRect{std::max(r.x0, q.x0), std::max(r.y0, q.y0), std::min(r.x1, q.x1), std::min(r.y1, q.y1)});
    }
    if (over_.empty()) return false;
    // Columns between the bands' side edges; in each, the rows no band
    // covers. Neighbouring columns with the same rows make one piece.
    edges_.clear();
    edges_.push_back(q.x0);
    edges_.push_back(q.x1);
    for (const PixelRect& r : over_) edges_.push_back(r.x0), edges_.push_back(r.x1);
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    pieces_.clear();
    size_t open = 0;  // pieces of the column before start here
    std::vector<std::pair<float, float>>& spans = spans_;
    std::vector<std::pair<float, float>>& rows = rows_;
    std::vector<std::pair<float, float>> last_rows;
    bool cut = false;
    for (size_t e = 0; e + 1 < edges_.size(); ++e) {
        const float xa = edges_[e], xb = edges_[e + 1];
        spans.clear();
        for (const PixelRect& r : over_) {
            if (r.x0 <= xa && r.x1 >= xb) spans.emplace_back(r.y0, r.y1);
        }
        std::sort(spans.begin(), spans.end());
        rows.clear();
        float y = q.y0;
        for (const auto& sp : spans) {
            if (sp.first > y) rows.emplace_back(y, sp.first);
            y = std::max(y, sp.second);
        }
        if (y < q.y1) rows.emplace_back(y, q.y1);
        if (!spans.empty()) cut = true;
        if (e > 0 && rows == last_rows) {
            for (size_t i = open; i < pieces_.size(); ++i) pieces_[i].x1 = xb;
            continue;
        }
        open = pieces_.size();
        for (const auto& row : rows) pieces_.push_back(PixelRect{xa, row.first, xb, row.second});
        last_rows = rows;
    }
    return cut;
}

void GlRenderer::HideCovered() {
    const ViewRect& view = frame_.view;
    if (view.w != frame_.logical_w || view.h != frame_.logical_h) return;
    bands_.clear();
    cut_vertices_.clear();
    cut_runs_.clear();
    const size_t quads = quad_runs_.size();
    bool unseen = false;  // a quad of no alpha anywhere
    for (size_t q = 0; q < quads; ++q) {
        const Vertex* v = &vertices_[q * 4];
        unseen = unseen || (v[0].rgba[3] | v[1].rgba[3] | v[2].rgba[3] | v[3].rgba[3]) == 0;
        if ((v[1].x - v[0].x) * (v[3].y - v[0].y) < kLeastBandedArea || !IsPlainRect(v)) continue;
        AddBands(q);
    }
    if (bands_.empty() && !unseen) return;
    // The latest quad with an opaque band in each cell of the grid, plus
    // one: most quads have none over them, and need not look at the bands.
    latest_band_.assign(size_t(kGridColumns) * kGridRows, 0);
    for (const Band& b : bands_) {
        if (b.clear) continue;
        ForCells(b.r, [&](uint32_t& cell) { cell = std::max(cell, uint32_t(b.quad + 1)); });
    }
    // Each quad that a later band covers in part is drawn as the pieces
    // around what is covered, in its place in the order, in its run.
    cut_vertices_.clear();
    cut_runs_.clear();
    size_t first_band = 0;  // bands of quads before this one are passed
    for (size_t q = 0; q < quads; ++q) {
        while (first_band < bands_.size() && bands_[first_band].quad < q) ++first_band;
        const Vertex* v = &vertices_[q * 4];
        const uint32_t run = quad_runs_[q];
        // A quad of no alpha anywhere leaves every pixel as it was.
        if ((v[0].rgba[3] | v[1].rgba[3] | v[2].rgba[3] | v[3].rgba[3]) == 0) {
            commands_[run].count -= 1;
            continue;
        }
        bool banded = first_band < bands_.size() && bands_[first_band].quad == q;
        if (!banded && first_band < bands_.size()) {
            const PixelRect box{v[0].x, v[0].y, v[2].x, v[2].y};
            ForCells(box, [&](uint32_t& cell) { banded = banded || cell > q + 1; });
        }
        if (!banded || !IsPlainRect(v) || !CutUnderBands(v, q, first_band)) {
            cut_vertices_.insert(cut_vertices_.end(), v, v + 4);
            cut_runs_.push_back(run);
            continue;
        }
        commands_[run].count -= 1;
        const float su = (v[1].u - v[0].u) / (v[1].x - v[0].x), sv = (v[3].v - v[0].v) / (v[3].y - v[0].y);
        for (const PixelRect& p : pieces_) {
            Vertex c[4] = {v[0], v[1], v[2], v[3]};
            c[0].x = c[3].x = p.x0, c[1].x = c[2].x = p.x1;
            c[0].y = c[1].y = p.y0, c[2].y = c[3].y = p.y1;
            // The quad's own edges keep their own coordinates.
            c[0].u = c[3].u = p.x0 == v[0].x ? v[0].u : v[0].u + (p.x0 - v[0].x) * su;
            c[1].u = c[2].u = p.x1 == v[1].x ? v[1].u : v[0].u + (p.x1 - v[0].x) * su;
            c[0].v = c[1].v = p.y0 == v[0].y ? v[0].v : v[0].v + (p.y0 - v[0].y) * sv;
            c[2].v = c[3].v = p.y1 == v[3].y ? v[3].v : v[0].v + (p.y1 - v[0].y) * sv;
            cut_vertices_.insert(cut_vertices_.end(), c, c + 4);
            cut_runs_.push_back(run);
            commands_[run].count += 1;
        }
    }
    vertices_.swap(cut_vertices_);
    quad_runs_.swap(cut_runs_);
}

void GlRenderer::PlaceRuns() {
    uint32_t first = 0;
    for (Command& c : commands_) {
        if (c.kind != Command::kQuads) continue;
        c.first = first;
        first += c.count;
    }
    if (!reordered_) return;
    // Quads gathered into earlier runs: lay the vertices out run by run,
    // each run's quads in the order they came.
    placed_.resize(vertices_.size());
    std::vector<uint32_t>& next = run_fill_;
    next.assign(commands_.size(), 0);
    for (size_t i = 0; i < commands_.size(); ++i) next[i] = commands_[i].first;
    for (size_t q = 0; q < quad_runs_.size(); ++q) {
        const uint32_t at = next[quad_runs_[q]]++;
        std::copy_n(&vertices_[q * 4], 4, &placed_[size_t(at) * 4]);
    }
    vertices_.swap(placed_);
}

void GlRenderer::ApplyState(HTEXTURE tex, int blend) {
    int textured = tex != 0;
    if (textured != gl_textured_) {
        if (textured) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        gl_textured_ = textured;
    }
    if (blend != gl_blend_) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, (blend & BLEND_COLORADD) ? GL_COMBINE : GL_MODULATE);
        if (blend & BLEND_ALPHABLEND) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        gl_blend_ = blend;
    }
}

// Where the driver's clipping test would put a run. A margin keeps
// rounding at the view's edge from deciding: a run touching an edge, and
// NaN corners, count as neither inside nor outside.
GlRenderer::Placement GlRenderer::PlaceInView(const Box& box) const {
    const float w = float(frame_.logical_w), h = float(frame_.logical_h), m = kEdgeMargin;
    if (box.x0 > m && box.y0 > m && box.x1 < w - m && box.y1 < h - m) return Placement::kInside;
    if (box.x0 < -m || box.y0 < -m || box.x1 > w + m || box.y1 > h + m) return Placement::kOutside;
    return Placement::kOnEdge;
}

void GlRenderer::CoverQuads(size_t quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    if (quads <= indexed_quads_) return;
    const size_t cover = std::max<size_t>(indexed_quads_ * 2, std::max<size_t>(quads, 1024));
    // Two triangles a quad, the fast path's split, then the clipping path's.
    static const GLuint kSplits[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
    std::vector<GLuint> indices(cover * 12);
    for (int split = 0; split < 2; ++split) {
        GLuint* out = indices.data() + size_t(split) * cover * 6;
        for (size_t q = 0; q < cover; ++q) {
            for (int i = 0; i < 6; ++i) out[q * 6 + i] = GLuint(q * 4) + kSplits[split][i];
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
    indexed_quads_ = cover;
}

void GlRenderer::DrawRun(const Command& c) {
    const Placement placement = PlaceInView(c.box);
    if (placement == Placement::kOnEdge) {
        glDrawArrays(GL_QUADS, GLint(c.first * 4), GLsizei(c.count * 4));
        return;
    }
    const size_t split = placement == Placement::kInside ? 0 : indexed_quads_;
    const size_t offset = (split + c.first) * 6 * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, GLsizei(c.count * 6), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

void GlRenderer::Draw(bool frame_end, bool show) {
    version_tex_ = 0;  // a texture may be written before the next quad
    if (!has_context_) {
        DropRecorded();
        return;
    }
    if (commands_.empty()) {
        if (frame_end) EndFrameMarks();
        return;
    }
    // A frame drawn in one flush over the picture of the one before needs
    // painting only where the two differ; one drawn in parts is painted
    // whole, as each part may paint over what the last one left.
    bool in_parts = false;
    if (to_picture_ && frame_end && !frame_split_ && last_marks_valid_ && commands_.front().kind == Command::kFrame) {
        in_parts = region_.Find(last_marks_, marks_, frame_.logical_w, frame_.logical_h);
        // Nearly everything changed twice in a row: frames like these
        // (thousands of moving sprites) skip the comparison for a while.
        if (in_parts) {
            wholly_changed_in_a_row_ = 0;
        } else if (++wholly_changed_in_a_row_ >= kWhollyChangedBeforeSkipping) {
            unmarked_frames_ = kUnmarkedFrames;
        }
    }
    if (!vertices_.empty()) {
        // Orphaned, then filled: the driver may still be reading the last
        // copy, and it hands us fresh storage rather than waiting for it. The
        // upload comes before the frame's clear and draws (the commands are
        // replayed below), the fast order on Mesa's llvmpipe.
        //
        // Frames per second of sprite_window against handing the data to
        // glBufferData (the old way), medians of 4 interleaved rounds under
        // Xvfb at a load of 42-57 (10,000 sprites of 32 px / 50,000 of 8 px /
        // 2,000 of 16 px over 16 textures):
        //   orphan + glBufferSubData                      1.49 / 2.22 / 1.96
        //   orphan + glMapBufferRange (invalidate, unsynchronized) + copy
        //                                                 1.38 / 2.45 / 3.13
        //   a buffer kept at twice the size, sub-data     1.43 / 1.44 / 3.11
        //   persistent coherent mapping, 3 fenced parts   0.77 / 0.89 / 0.53
        // Mapping and sub-data were level within the noise in 4 more rounds
        // (CPU per frame alike); sub-data is the simpler of the two.
        HideCovered();
        PlaceRuns();
        const GLsizeiptr bytes = GLsizeiptr(vertices_.size() * sizeof(Vertex));
        glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
        const GLsizei stride = sizeof(Vertex);
        glVertexPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
        glColorPointer(4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
        CoverQuads(vertices_.size() / 4);
    }
    if (to_picture_ && !window_kept_ && commands_.front().kind != Command::kFrame) {
        // The rest of a frame already begun: back into its picture.
        glBindFramebuffer(GL_FRAMEBUFFER, picture_fbo_);
        glViewport(0, 0, picture_w_, picture_h_);
        glScissor(0, 0, picture_w_, picture_h_);
        glEnable(GL_SCISSOR_TEST);
    }
    if (in_parts) {
        for (const RepaintRegion::Rect& r : region_.Rects()) {
            Replay(&r);
            if (drew_.x1 <= drew_.x0 || drew_.y1 <= drew_.y0) {
                drew_ = r;
            } else {
                drew_ = RepaintRegion::Rect{std::min(drew_.x0, r.x0), std::min(drew_.y0, r.y0), std::max(drew_.x1, r.x1),
                                            std::max(drew_.y1, r.y1)};
            }
        }
    } else {
        Replay(nullptr);
        drew_whole_ = true;
    }
    if (show) {
        if (to_picture_ && !window_kept_) ShowPicture();
    } else {
        glFlush();  // the driver's threads start on it now
        unshown_ = true;
    }
    DropRecorded();
    if (frame_end) {
        EndFrameMarks();
    } else {
        frame_split_ = true;
    }
}

void GlRenderer::ShowFinishedFrame() {
    if (!unshown_) return;
    unshown_ = false;
    if (has_context_ && to_picture_ && !window_kept_) ShowPicture();
}

void GlRenderer::EndFrameMarks() {
    last_marks_.swap(marks_);
    marks_.clear();
    last_shapes_.swap(shapes_);
    shapes_.clear();
    last_marks_valid_ = marking_;
}

void GlRenderer::Replay(const RepaintRegion::Rect* clip) {
    for (const Command& c : commands_) {
        switch (c.kind) {
        case Command::kFrame:
            ReplayFrameStart(clip);
            break;
        case Command::kClear:
            glClearColor(((c.argb >> 16) & 0xFF) / 255.0f, ((c.argb >> 8) & 0xFF) / 255.0f,
                         (c.argb & 0xFF) / 255.0f, (c.argb >> 24) / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
        case Command::kQuads:
            if (c.count == 0) break;  // all painted over
            if (clip && (c.box.x1 < float(clip->x0) || c.box.x0 > float(clip->x1) || c.box.y1 < float(clip->y0) ||
                         c.box.y0 > float(clip->y1))) {
                break;
            }
            // A texture freed or never made draws nothing rather than a solid block.
            if (c.tex != 0 && !textures_.Bind(c.tex, c.linear)) break;
            ApplyState(c.tex, c.blend);
            if (clip) {
                DrawRunIn(c, *clip);
            } else {
                DrawRun(c);
            }
            break;
        }
    }
}

void GlRenderer::DrawRunIn(const Command& c, const RepaintRegion::Rect& clip) {
    const Placement placement = PlaceInView(c.box);
    // A run on the view's edge is left whole for the driver to split as it
    // does a whole frame's; so are short runs.
    if (placement == Placement::kOnEdge || c.count < kLeastQuadsPicked) {
        DrawRun(c);
        return;
    }
    static const GLuint kSplits[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
    const GLuint* split = kSplits[placement == Placement::kInside ? 0 : 1];
    const float x0 = float(clip.x0) - 1, y0 = float(clip.y0) - 1, x1 = float(clip.x1) + 1, y1 = float(clip.y1) + 1;
    picked_.clear();
    for (uint32_t q = c.first; q < c.first + c.count; ++q) {
        const Vertex* v = &vertices_[size_t(q) * 4];
        const float qx0 = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
        const float qx1 = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
        const float qy0 = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
        const float qy1 = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
        if (qx1 < x0 || qx0 > x1 || qy1 < y0 || qy0 > y1) continue;
        for (int i = 0; i < 6; ++i) picked_.push_back(q * 4 + split[i]);
    }
    if (picked_.empty()) return;
    if (picked_.size() == size_t(c.count) * 6) {
        DrawRun(c);
        return;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(GL_TRIANGLES, GLsizei(picked_.size()), GL_UNSIGNED_INT, picked_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
}

}  // namespace platform
