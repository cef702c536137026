// How image files become texture surfaces, shared by both HGE implementations.
// Rule: the picture sits in the top-left corner of its surface and the
// padding is transparent. A made texture's surface is the asked size rounded
// up to powers of two; a picture from a file keeps its own size where that is
// a power of two and is otherwise one texel wider (taller): the one clear
// column (row) is all that a linear filter and the repeat wrap read past the
// picture's edge, as they read the padding of a power-of-two surface, at a
// fraction of its memory (a 700 x 520 picture: 1.5 MB against 4 MB). Sprites
// divide texel coordinates by the surface size and lay frames out by the
// image size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

int SurfaceSize(int image_size);  // the next power of two, at least 1
// A picture's side: itself if a power of two, else one more.
int PictureSurfaceSize(int image_size);

// The largest texture side the device is asked for.
constexpr int kMaxTextureSize = 16384;
// The largest picture a file may hold: a full-screen background is
// 1024 x 768, and a sheet of frames fits on a 2048 x 2048 surface, the
// largest the game's textures were ever made for. A few header bytes can
// announce a picture of gigabytes, or one whose missing pixels take
// seconds to fill in, so the size is checked before anything is decoded.
constexpr int kMaxImageSide = 2048;
// Pictures are PNG files of 8 or 16 bits a channel, not interlaced: the
// game's own are, and a decoder for kinds it never reads is only a way in
// for broken files (and pixels of 1 bit unpack 32-fold). A PNG's pixels are
// deflated, and deflate packs at most 1032 bytes into one (a run of
// 258-byte matches at one bit each): a file whose compressed pixels are
// fewer than its declared rows need at that rate holds a lie, not a
// picture, and is refused before its missing pixels are made up.
constexpr int kMaxDeflateRatio = 1032;

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// A PNG file held in memory; false for any other kind, for pictures larger
// than the limits above and for files too short for what they declare.
bool DecodeImage(const void* data, size_t size, DecodedImage* out);
// The size such a picture announces, from its header and the lengths of its
// parts alone; false where DecodeImage would refuse it for its kind or its
// size, for a part that announces more bytes than the file holds, or for
// pixel data too short to hold the declared rows.
bool ReadImageSize(const void* data, size_t size, int* width, int* height);
// Decodes a picture of exactly width x height into the top-left corner of
// a surface whose rows are surface_pitch pixels apart; false, leaving the
// surface untouched, where DecodeImage would fail or the size differs.
bool DecodeIntoSurface(const void* data, size_t size, int width, int height, int surface_pitch, uint32_t* surface);
// The same onto a new surface of surface_w x surface_h, the rest of it
// transparent black (all of it where the picture does not decode). The
// surface is made once the decoder has let go of the file's inflated
// bytes: a large picture is held twice at once, not three times.
std::vector<uint32_t> DecodeOntoSurface(const void* data, size_t size, int width, int height, int surface_w,
                                        int surface_h);

}  // namespace platform
