// Textures. (Grows into the texture resource; for now only its start-up.)
#pragma once
namespace tern_engine {
void InitTextures();
}
