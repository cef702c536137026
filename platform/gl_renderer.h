// Draws the engine's quads with OpenGL 2.1 fixed-function state: batched
// while texture, blend and filter stay the same, always in call order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl_textures.h"
#include "platform/hge.h"
#include "platform/sdl_letterbox.h"

namespace platform {

class GlRenderer {
public:
    explicit GlRenderer(TextureStore& textures) : textures_(textures) {}

    // Sets the state that never changes; call once with a new context.
    void SetupContext();
    // The context is going: queued quads are dropped, nothing is drawn.
    void ReleaseContext();
    // Blacks the whole drawable (the letterbox bars) and maps the logical
    // screen onto the view; drawing and clearing stay inside the view.
    void BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w,
                    int logical_h);
    void Clear(uint32_t argb);
    void AddQuad(const hgeQuad& quad, bool linear);
    // Draws what is queued. Needed before anything that reads the picture or
    // changes a texture the queued quads use.
    void Flush();

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    static constexpr size_t kMaxBatchQuads = 16384;

    void ApplyState();

    TextureStore& textures_;
    std::vector<Vertex> batch_;
    HTEXTURE batch_tex_ = 0;
    int batch_blend_ = 0;
    bool batch_linear_ = false;
    // The state last set on the context, to skip redundant calls.
    int gl_blend_ = -1;
    int gl_textured_ = -1;
    bool has_context_ = false;
};

}  // namespace platform
