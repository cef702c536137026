// Writes the decoded pixels of a PNG to standard output: a line "W H", then
// the RGBA bytes row by row. Piped into sha256sum it gives a hash of what
// the picture shows, whatever the encoder did.
// usage: golden_png_pixels <png>
#include <stb/stb_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png>\n", argv[0]);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* rgba = stbi_load(argv[1], &width, &height, &channels, 4);
    if (!rgba) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::printf("%d %d\n", width, height);
    const size_t size = static_cast<size_t>(width) * height * 4;
    const bool ok = std::fwrite(rgba, 1, size, stdout) == size;
    stbi_image_free(rgba);
    return ok ? 0 : 1;
}
