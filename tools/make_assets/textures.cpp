#include "tools/make_assets/textures.h"

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {
// The window icon: a gold hexagon-ish disc on transparent ground.
bool WriteIcon(const std::string& dir) {
    Image icon(64, 64);
    icon.FillCircle(32, 32, 30, 0xFF8A5A14);
    icon.FillCircle(32, 32, 24, 0xFFE8B838);
    icon.FillCircle(32, 32, 10, 0xFFFFF0B0);
    return WritePng(dir + "icon101.png", icon);
}
}  // namespace

bool WriteTextures(const std::string& game_dir) {
    bool ok = true;
    ok = WriteIcon(game_dir) && ok;
    return ok;
}

}  // namespace assets
