// The level backgrounds' texture sheets, one per background kind, and the
// ambient sounds their surround sounds play. Every sheet has the same
// layout of placeholder scenery (mist and water bands, a sky gradient,
// hills, a mountain, a foreground, clouds, trees, a figure silhouette and
// small props), in the colours of its kind; the layout is mirrored by
// data/descriptors/backgrounds.lua.
#pragma once

#include <string>

namespace assets {
// Writes textures/gb_<kind>.png and sounds/bg_*.wav; false when a file
// could not be written.
bool WriteBackgroundSheets(const std::string& game_dir);
}
