#include "engine/tern_texture.h"
namespace tern_engine {
void InitTextures() {}
}
