// Textures: the pixels of every texture, mirrored into OpenGL whenever a
// context exists. Textures can be made, locked and written before the window
// is up; they reach the GPU on first use.
//
// A picture loaded from a file is decoded when it is first drawn or locked:
// until then only the file's bytes are kept (its size is read from the
// header), so pictures a screen loads but never shows cost little. Never
// locked, it lets its CPU copy go once it has reached the GPU: the driver
// keeps its own, and most pictures are only ever drawn. Locking it (or
// losing the context) reads the pixels back, and from then on it keeps its
// copy, like every texture that is written. A file whose header reads well
// but whose pixels do not decode stays transparent black.
//
// A picture never locked keeps its file's bytes (a few KB for most, a
// tenth or less of its texels) so that it can be evicted: its GL texture
// goes, and it decodes the file again when it is next drawn. A large one
// is evicted when it has not been drawn for a while (a screen left behind
// another); one of any size when the game asks, at a change of screen, for
// the pictures no screen holds. The software driver holds every texture in
// the process's memory.
//
// A picture wanted first can be decoded ahead on a worker thread while the
// main thread does other work (the game: while its window opens); the first
// use waits for that decode instead of doing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <vector>

#include "platform/hge.h"
#include "platform/render/coverage_map.h"
#include "platform/render/texture_facts.h"
#include "platform/texture_rules.h"

namespace platform {

// Every texture follows the size rules of texture_rules.h: a made one's
// surface is the asked size rounded up to powers of two (width and height
// each), a picture's its own size plus one clear texel where that is not a
// power of two; the picture sits in the top-left corner and the padding is
// transparent black. Sizes that are not positive or exceed kMaxTextureSize
// (texture_rules.h) make no texture.

class TextureStore : public render::TextureFacts {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    HTEXTURE Create(int width, int height);
    HTEXTURE LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info);
    // Starts decoding a loaded file's pixels on a worker thread; nothing for
    // a texture that holds no undecoded file.
    void DecodeAhead(HTEXTURE tex);
    // Readies a picture for its first draw without holding the caller up
    // long, so that the pictures of a screen about to come up can be readied
    // over the frames before it instead of all in its first: a large one
    // (kEvictTexels or more) not yet decoded starts decoding on a worker
    // thread once no other large one readied is decoding, and a later call
    // that finds the decode done uploads it; any other is decoded and
    // uploaded at once. True once it is on the GPU, and
    // for an unknown texture, without a context (nothing to do ahead) and
    // for a picture evicted since its last draw (of a screen left behind,
    // decoded again only if drawn again) unless evicted_too asks for it
    // back (a screen kept behind another, about to come up again). A
    // readied picture counts as drawn in this frame, so that it is not
    // evicted before it is shown.
    bool Ready(HTEXTURE tex, bool evicted_too = false);
    // Waits for a decode ahead still running.
    void Free(HTEXTURE tex);
    bool Exists(HTEXTURE tex) const { return textures_.count(tex) != 0; }
    // Surface size, or the picture's with original; 0 for an unknown texture.
    int Width(HTEXTURE tex, bool original) const;
    int Height(HTEXTURE tex, bool original) const;

    // The pixel at (left, top) of the CPU copy; rows are the surface width
    // apart. Null for an unknown or already locked texture or a rectangle
    // outside the surface.
    uint32_t* Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height);
    // A writable lock's pixels go to the GPU now if a context exists,
    // otherwise on first use.
    void Unlock(HTEXTURE tex);

    // Called with the context current: after it is made, and before it goes
    // (the GL names are deleted; the CPU copies stay for a later context).
    void AttachContext();
    void DetachContext();
    // Binds the texture to GL_TEXTURE_2D, uploading it first if needed;
    // false for an unknown texture or without a context.
    bool Bind(HTEXTURE tex, bool linear);
    // Called once a frame with the context current: evicts the pictures of
    // at least kEvictTexels not bound for kEvictFrames frames. True when
    // some went; their bytes count in TakeBytesLetGo. Fewer frames
    // free memory sooner but decode again a picture that a screen shows
    // now and then; smaller pictures cost more to decode than they hold.
    static constexpr int kEvictFrames = 300;
    static constexpr size_t kEvictTexels = 256 * 256;
    bool EvictIdle();
    // Evicts a picture loaded from a file and never locked now, whatever
    // its size and drawn lately or not: for one that a closed screen leaves
    // loaded, whose GL texture would otherwise stay beside the next
    // screen's, and, if small, for the rest of the session. True when it
    // went.
    bool Evict(HTEXTURE tex);

    // What the texture holds in the process: its CPU copy and its GL
    // texture (the software driver keeps that in the process too).
    size_t BytesHeld(HTEXTURE tex) const;
    // The bytes the store let go by itself since the last call: a picture's
    // CPU copy once it reached the GPU, a picture evicted when idle. The
    // caller decides when such storage goes back to the system (a return
    // after each cost a frame 2-10 ms, and the next frames' faults).
    size_t TakeBytesLetGo();

    int SurfaceWidth(HTEXTURE tex) const override { return Width(tex, false); }
    int SurfaceHeight(HTEXTURE tex) const override { return Height(tex, false); }
    // Read at each upload: none for a texture that has not reached the GPU
    // since its pixels were last set.
    const render::CoverageMap* Coverage(HTEXTURE tex) const override;
    const render::FlatTexels* Flat(HTEXTURE tex) const override;
    // Handles are never used twice, so a version is never met again.
    uint32_t Version(HTEXTURE tex) const override;

private:
    struct Texture {
        int surface_w = 0, surface_h = 0;
        int image_w = 0, image_h = 0;
        std::vector<uint32_t> pixels;
        // The file; kept until the picture is locked, so that it may be evicted.
        std::vector<unsigned char> encoded;
        // The pixels a decode ahead gives, from its own copy of the file.
        std::future<std::vector<uint32_t>> decoding;
        unsigned gl_name = 0;
        bool dirty = true;  // the CPU copy is newer than the GPU's
        bool keep_copy = true;  // false: the copy goes after a full upload
        bool on_gpu_only = false;  // the copy went; the GL texture has the pixels
        bool evicted = false;  // its GL texture went while it was not drawn
        int linear = -1;    // the filter set on the GL texture; -1 not set yet
        unsigned long bound_frame = 0;  // the last frame that bound it
        bool locked = false;
        bool lock_read_only = true;
        uint32_t version = 0;
        int lock_x = 0, lock_y = 0, lock_w = 0, lock_h = 0;
        // Empty until the first upload; an evicted texture keeps it, as its
        // file gives the same pixels again.
        render::CoverageMap coverage;
        render::FlatTexels flat;  // likewise
        // The version the two were found for: a part written since (and
        // uploaded alone) may have changed them.
        uint32_t facts_version = 0;
    };

    // A made texture gets its pixels now; a picture from a file on its first use.
    HTEXTURE Add(int image_w, int image_h, bool from_file);
    // Gives the texture its CPU pixels: decoded from the file (or taken from
    // its decode ahead), read back from the GPU, or already there.
    void EnsurePixels(Texture& t);
    void Upload(Texture& t);
    // Evicted when idle, and readied ahead on a worker thread. Measured on
    // the picture rounded up to powers of two, the size these limits were
    // set for, whatever surface it sits on.
    static bool MayEvict(const Texture& t) {
        return !t.keep_copy && size_t(SurfaceSize(t.image_w)) * size_t(SurfaceSize(t.image_h)) >= kEvictTexels;
    }
    // Its coverage and flat texels are of the texels on the GPU.
    static bool FactsHold(const Texture& t) {
        return !t.dirty && t.facts_version == t.version && t.coverage.Rows() == t.surface_h;
    }
    // Its copy went to the GPU and it keeps its file; not locked.
    static bool Evictable(const Texture& t) { return t.on_gpu_only && !t.encoded.empty() && !t.locked; }
    // Deletes the GL texture of an evictable one: it keeps its file only.
    static void DropGlTexture(Texture& t);
    // Only its file holds the pixels (neither a CPU copy nor the GPU).
    static bool Undecoded(const Texture& t) { return !t.on_gpu_only && t.pixels.empty() && !t.encoded.empty(); }
    // Brings back the CPU copy of a texture that let it go; from the GL
    // texture, which exists while the copy is gone.
    void ReadBack(Texture& t);
    const Texture* Find(HTEXTURE tex) const;

    std::map<HTEXTURE, Texture> textures_;
    HTEXTURE next_handle_ = 1;
    bool has_context_ = false;
    unsigned long frame_ = 0;
    HTEXTURE readying_ = 0;  // the large picture Ready is decoding, if any
    size_t let_go_ = 0;      // bytes let go since TakeBytesLetGo
};

}  // namespace platform
