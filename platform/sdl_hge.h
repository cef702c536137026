// The real HGE implementation over SDL2 and OpenGL.
#pragma once

#include "platform/hge.h"

namespace platform {
namespace render {
class GlRenderer;
}

HGE* CreateSdlHge();
// The renderer of an HGE that CreateSdlHge made, for its options and
// stats; null for any other.
render::GlRenderer* RendererOf(HGE* hge);
}  // namespace platform
