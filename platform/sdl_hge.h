// The real HGE implementation over SDL2 and OpenGL.
#pragma once

#include "platform/hge.h"

namespace platform {
HGE* CreateSdlHge();
}
