// The pictures a tree of nodes draws, readied ahead of its first draw. For a
// window a screen keeps made and may show at any moment (a trophy's popup
// over a level): readied under the screen's transition or not, a large
// picture it has not drawn for a while goes from the device (see
// TextureStore::EvictIdle), and its first frame would then decode it.
#pragma once

#include <vector>

#include "engine/tern_node.h"

namespace tern_engine {

// Readies, until about budget_ms have gone, the loaded pictures the trees'
// image and text nodes draw, evicted ones too; each counts as drawn in this
// frame (Texture::Ready). Called every frame, it keeps them on the device
// while the trees wait to be shown, and costs a look-up a picture once they
// are there. True when all are ready.
bool ReadyNodeTextures(const std::vector<NodePtr>& roots, double budget_ms);

}  // namespace tern_engine
