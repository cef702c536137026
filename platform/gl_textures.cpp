/*
 * Holds textures by handle and moves each one's pixels between three places: the encoded file, an
 * array in memory and a GL texture. Adding a texture makes no GL call; Bind, Ready or Unlock
 * uploads it once a context is attached, and EnsurePixels fetches the pixels from wherever they
 * are at that moment. After an upload the memory copy is dropped unless a lock has asked for it to
 * stay. EvictIdle advances the frame count that Bind and Ready stamp on textures, and drops GL
 * textures long unused. Only decoding may run on a worker thread; GL calls stay with the caller.
 */
#include "platform/gl_textures.h"

#include <algorithm>
#include <chrono>

#include <GL/gl.h>

#include "platform/texture_rules.h"

namespace platform {

HTEXTURE TextureStore::Add(int image_w, int image_h, bool from_file) {
    if (image_w <= 0 || image_h <= 0 || image_w > kMaxTextureSize || image_h > kMaxTextureSize) {
        return 0;
    }
    const int sw = from_file ? PictureSurfaceSize(image_w) : SurfaceSize(image_w);
    const int sh = from_file ? PictureSurfaceSize(image_h) : SurfaceSize(image_h);
    HTEXTURE handle = next_handle_++;
    if (next_handle_ == 0) next_handle_ = 1;  // 0 means "no texture"
    Texture& t = textures_[handle];
    t.surface_w = sw;
    t.surface_h = sh;
    t.image_w = image_w;
    t.image_h = image_h;
    // A created texture starts as transparent black, while a picture from a file has no pixels
    // until EnsurePixels decodes it.
    if (!from_file) t.pixels.assign(size_t(sw) * size_t(sh), 0u);
    return handle;
}

HTEXTURE TextureStore::Create(int width, int height) { return Add(width, height, false); }

// Reads only the image's size here and copies the encoded bytes, so the caller may release its
// data at once and the cost of decoding waits until the pixels are needed.
HTEXTURE TextureStore::LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) {
    int w = 0, h = 0;
    if (!ReadImageSize(data, size, &w, &h)) return 0;
    HTEXTURE handle = Add(w, h, true);
    if (!handle) return 0;
    Texture& t = textures_[handle];
    const auto* bytes = static_cast<const unsigned char*>(data);
    t.encoded.assign(bytes, bytes + size);
    t.keep_copy = false;
    if (info) {
        info->surface_width = t.surface_w;
        info->surface_height = t.surface_h;
        info->image_width = w;
        info->image_height = h;
    }
    return handle;
}

void TextureStore::DecodeAhead(HTEXTURE tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return;
    Texture& t = it->second;
    if (!Undecoded(t) || t.decoding.valid()) return;
    // The worker gets a copy of the file and its own pixel buffer: it
    // shares nothing with the store, and the store's map may change while
    // it runs. The picture keeps its file, as a decode on use does.
    std::vector<unsigned char> file = t.encoded;
    t.decoding = std::async(std::launch::async,
                            [file = std::move(file), w = t.image_w, h = t.image_h, sw = t.surface_w,
                             sh = t.surface_h] { return DecodeOntoSurface(file.data(), file.size(), w, h, sw, sh); });
}

// False means a decode is pending and the caller should ask again later; true means there is
// nothing to wait for, which includes an unknown handle and a store without a context. An evicted
// texture counts as ready unless evicted_too is set, leaving its reload to Bind. Asking stamps the
// frame as Bind does, so a texture being waited for does not look idle.
bool TextureStore::Ready(HTEXTURE tex, bool evicted_too) {
    auto it = textures_.find(tex);
    if (it == textures_.end() || !has_context_) return true;
    Texture& t = it->second;
    if (t.evicted && !evicted_too) return true;
    t.bound_frame = frame_;
    if (!t.dirty && t.gl_name != 0) return true;
    if (t.decoding.valid()) {
        // A wait of zero only polls. Once the worker is done, Upload below collects its pixels
        // through EnsurePixels.
        if (t.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    } else if (Undecoded(t) && MayEvict(t)) {
        // One at a time, so that their pixels are not all held at once.
        auto busy = textures_.find(readying_);
        // A finished decode stays valid until its pixels are collected, so it holds the turn until
        // then; freeing that texture gives the turn up as well.
        if (busy == textures_.end() || !busy->second.decoding.valid()) {
            DecodeAhead(tex);
            readying_ = tex;
        }
        return false;
    }
    Upload(t);
    return true;
}

// Tries the GPU's copy first, then a decode already started, then the file. Taking the worker's
// result blocks until it is done and leaves the future invalid, so it is collected once. An
// evicted picture comes through the last step again, from its kept file.
void TextureStore::EnsurePixels(Texture& t) {
    if (t.on_gpu_only) {
        ReadBack(t);
        return;
    }
    if (t.decoding.valid()) {
        t.pixels = t.decoding.get();
        return;
    }
    if (t.encoded.empty() || !t.pixels.empty()) return;
    t.pixels = DecodeOntoSurface(t.encoded.data(), t.encoded.size(), t.image_w, t.image_h, t.surface_w, t.surface_h);
}

// Erasing a texture whose decode is still running waits for the worker, because a future made by
// std::async joins when destroyed.
void TextureStore::Free(HTEXTURE tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return;
    if (it->second.gl_name && has_context_) {
        GLuint name = it->second.gl_name;
        glDeleteTextures(1, &name);
    }
    textures_.erase(it);
}

const TextureStore::Texture* TextureStore::Find(HTEXTURE tex) const {
    auto it = textures_.find(tex);
    return it == textures_.end() ? nullptr : &it->second;
}

// Counts four bytes a texel for each copy: a 256 x 128 surface is 131,072 bytes on the GPU alone
// and twice that with its memory copy. Encoded file bytes are left out.
size_t TextureStore::BytesHeld(HTEXTURE tex) const {
    const Texture* t = Find(tex);
    if (!t) return 0;
    const size_t on_gpu = t->gl_name ? size_t(t->surface_w) * size_t(t->surface_h) * sizeof(uint32_t) : 0;
    return on_gpu + t->pixels.size() * sizeof(uint32_t);
}

int TextureStore::Width(HTEXTURE tex, bool original) const {
    const Texture* t = Find(tex);
    return t ? (original ? t->image_w : t->surface_w) : 0;
}

int TextureStore::Height(HTEXTURE tex, bool original) const {
    const Texture* t = Find(tex);
    return t ? (original ? t->image_h : t->surface_h) : 0;
}

// The pointer returned leads into the whole surface, so successive rows are surface_w words apart,
// not width: with a surface 256 wide, left 3 and top 2 give word 515. One lock at a time is
// allowed, and a zero width or height locks everything.
uint32_t* TextureStore::Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                             int height) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return nullptr;
    Texture& t = it->second;
    if (t.locked) return nullptr;
    if (width == 0 || height == 0) {
        left = top = 0;
        width = t.surface_w;
        height = t.surface_h;
    }
    // Subtracting left and top, already known not to be negative, avoids the int overflow that
    // left + width could meet.
    if (left < 0 || top < 0 || width < 0 || height < 0 || width > t.surface_w - left ||
        height > t.surface_h - top) {
        return nullptr;
    }
    EnsurePixels(t);
    t.keep_copy = true;  // locked once, locked again: no read-back each time
    std::vector<unsigned char>().swap(t.encoded);  // the copy may change now
    t.locked = true;
    t.lock_read_only = read_only;
    t.lock_x = left;
    t.lock_y = top;
    t.lock_w = width;
    t.lock_h = height;
    return t.pixels.data() + size_t(top) * size_t(t.surface_w) + size_t(left);
}

void TextureStore::Unlock(HTEXTURE tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end() || !it->second.locked) return;
    Texture& t = it->second;
    t.locked = false;
    if (t.lock_read_only) return;
    // The facts taken at the last full upload carry the older version from here on; the partial
    // upload below does not take them again.
    ++t.version;
    if (!has_context_) {
        // Without a context the change waits in memory for the next Bind or Ready to upload it.
        t.dirty = true;
        return;
    }
    if (t.gl_name == 0 || t.dirty) {
        Upload(t);
        return;
    }
    // Only the locked rectangle changed.
    glBindTexture(GL_TEXTURE_2D, t.gl_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Makes GL step a whole surface row between the rectangle's rows. It is context-wide state, so
    // it goes back to 0 afterwards, or later uploads of tightly packed rows would be skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.surface_w);
    const uint32_t* first = t.pixels.data() + size_t(t.lock_y) * size_t(t.surface_w) + size_t(t.lock_x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, t.lock_x, t.lock_y, t.lock_w, t.lock_h, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Fetching the pixels comes first because it may itself bind the texture to read it back.
void TextureStore::Upload(Texture& t) {
    EnsurePixels(t);
    if (t.gl_name == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        t.gl_name = name;
        // Makes the next Bind set the filters. A new GL texture's default minifying filter wants
        // mipmaps, and with only level 0 uploaded it would not sample properly.
        t.linear = -1;
    }
    glBindTexture(GL_TEXTURE_2D, t.gl_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // 0xAARRGGBB words are exactly BGRA with the reversed packed type.
    t.evicted = false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.surface_w, t.surface_h, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, t.pixels.data());
    // Texture coordinates past 1 wrap, as on the devices the engine was made for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    t.dirty = false;
    // The facts have to be worked out now, as the pixels may be released just below.
    if (t.pixels.size() >= size_t(t.surface_w) * size_t(t.surface_h)) {
        t.coverage = render::CoverageMap(t.pixels.data(), t.surface_w, t.surface_h);
        t.flat = render::FindFlatTexels(t.pixels.data(), t.surface_w, t.surface_h);
        t.facts_version = t.version;
    } else {
        t.coverage = render::CoverageMap();
        t.flat = render::FlatTexels();
    }
    if (!t.keep_copy && !t.locked) {
        let_go_ += t.pixels.size() * sizeof(uint32_t);
        // Swapping with an empty vector gives the memory back, which clear() would not. From here
        // the GL texture holds the only decoded copy.
        std::vector<uint32_t>().swap(t.pixels);
        t.on_gpu_only = true;
    }
}

// The result points into the store's entry: freeing the texture ends it and a new upload
// overwrites it, so it should be fetched afresh rather than kept.
const render::CoverageMap* TextureStore::Coverage(HTEXTURE tex) const {
    const Texture* t = Find(tex);
    return t && FactsHold(*t) ? &t->coverage : nullptr;
}

const render::FlatTexels* TextureStore::Flat(HTEXTURE tex) const {
    const Texture* t = Find(tex);
    return t && FactsHold(*t) ? &t->flat : nullptr;
}

// Uses the same format and type as the upload, so the words come back in the same layout. Leaves
// this texture bound.
void TextureStore::ReadBack(Texture& t) {
    if (!t.on_gpu_only) return;
    t.pixels.assign(size_t(t.surface_w) * size_t(t.surface_h), 0u);
    glBindTexture(GL_TEXTURE_2D, t.gl_name);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, t.pixels.data());
    t.on_gpu_only = false;
}

void TextureStore::AttachContext() { has_context_ = true; }

// Must run while the context is still current. Each texture is read back before its GL name is
// deleted, then marked dirty so that the first Bind under a new context uploads it.
void TextureStore::DetachContext() {
    if (!has_context_) return;
    for (auto& entry : textures_) {
        Texture& t = entry.second;
        ReadBack(t);
        if (t.gl_name) {
            GLuint name = t.gl_name;
            glDeleteTextures(1, &name);
        }
        t.gl_name = 0;
        t.dirty = true;
        t.linear = -1;
    }
    has_context_ = false;
}

uint32_t TextureStore::Version(HTEXTURE tex) const {
    const Texture* t = Find(tex);
    return t ? t->version : 0;
}

bool TextureStore::Bind(HTEXTURE tex, bool linear) {
    auto it = textures_.find(tex);
    if (it == textures_.end() || !has_context_) return false;
    Texture& t = it->second;
    t.bound_frame = frame_;
    if (t.dirty || t.gl_name == 0) {
        Upload(t);
    } else {
        glBindTexture(GL_TEXTURE_2D, t.gl_name);
    }
    // GL keeps filters per texture object, so remembering the last one set for each texture saves
    // repeated calls.
    if (t.linear != int(linear)) {
        GLint filter = linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        t.linear = int(linear);
    }
    return true;
}

// Nothing is read back, so callers check Evictable first. Clearing on_gpu_only keeps EnsurePixels
// from reading a deleted texture.
void TextureStore::DropGlTexture(Texture& t) {
    GLuint name = t.gl_name;
    glDeleteTextures(1, &name);
    t.gl_name = 0;
    t.linear = -1;
    t.on_gpu_only = false;
    t.evicted = true;
}

// Expects one call a frame, since it is what advances frame_; the sweep itself runs on every 60th.
bool TextureStore::EvictIdle() {
    ++frame_;
    if (!has_context_ || frame_ % 60 != 0) return false;
    bool evicted = false;
    for (auto& entry : textures_) {
        Texture& t = entry.second;
        if (!Evictable(t) || !MayEvict(t) || frame_ - t.bound_frame < kEvictFrames) continue;
        let_go_ += size_t(t.surface_w) * size_t(t.surface_h) * sizeof(uint32_t);
        DropGlTexture(t);
        evicted = true;
    }
    return evicted;
}

size_t TextureStore::TakeBytesLetGo() {
    const size_t bytes = let_go_;
    let_go_ = 0;
    return bytes;
}

// Drops one texture at once, however recently it was bound, and adds nothing to let_go_.
bool TextureStore::Evict(HTEXTURE tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end() || !has_context_ || !Evictable(it->second)) return false;
    DropGlTexture(it->second);
    return true;
}

}  // namespace platform
