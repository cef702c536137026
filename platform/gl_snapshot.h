// Saving the picture on screen as a PNG file.
#pragma once

#include <functional>
#include <string>

#include "platform/sdl_letterbox.h"

namespace platform {

// The first of shot001.png, shot002.png ... for which exists() is false;
// past shot999.png the number simply grows.
std::string NextSnapshotName(const std::function<bool(const std::string&)>& exists);

// Reads the view's pixels from the back buffer and writes them as an opaque
// RGB PNG. False when the file cannot be written.
bool SaveViewAsPng(const std::string& path, const ViewRect& view, int drawable_h);

}  // namespace platform
