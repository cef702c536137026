// Whether a quad lays its texture texel for pixel: an upright rectangle at
// whole pixels, neither stretched nor turned, its texture coordinates at
// whole texels of the surface. Each pixel's centre then falls on a texel's
// centre, where a linear filter takes that texel alone: drawn with the
// nearest texel the quad gives the same pixels, and on a software renderer
// for about half the work (most of a level's layers, its board at rest and
// its panels are laid so).
#pragma once

#include "platform/hge.h"
#include "platform/render/texture_facts.h"

namespace platform {
namespace render {

// The texture's surface size is asked of textures only for a quad of the
// right shape. Only for a view drawn 1:1 in logical pixels.
bool LaysTexelForPixel(const hgeQuad& quad, const TextureFacts& textures);

}  // namespace render
}  // namespace platform
