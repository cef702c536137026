// What the renderer's pure parts may ask about a texture, and nothing that
// needs a GL context: the texture store answers in the game, a table of
// made-up pictures in the tests.
#pragma once

#include <cstdint>

#include "platform/hge.h"
#include "platform/render/coverage_map.h"
#include "platform/render/flat_texels.h"

namespace platform {
namespace render {

class TextureFacts {
public:
    virtual ~TextureFacts() = default;
    // The surface's size in texels; 0 for an unknown texture.
    virtual int SurfaceWidth(HTEXTURE tex) const = 0;
    virtual int SurfaceHeight(HTEXTURE tex) const = 0;
    // The coverage of the texels the GPU holds now; null when that is not
    // known (unknown, or written since its last upload).
    virtual const CoverageMap* Coverage(HTEXTURE tex) const = 0;
    // Its flat texels, known as its coverage is.
    virtual const FlatTexels* Flat(HTEXTURE tex) const = 0;
    // Goes up each time the texture's pixels are written: a quad drawn with
    // the same version shows the same texels.
    virtual uint32_t Version(HTEXTURE tex) const = 0;
};

}  // namespace render
}  // namespace platform
