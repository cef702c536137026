// Textures: pictures on the device, made from image files named by the Lua
// table TEXTURES and loaded with their group, plus the built-in
// "texture.null" and the four-colour "texture.default" that marks missing art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tern_resource_manager.h"
#include "platform/hge.h"

namespace tern_engine {

extern const char* const kNullTextureName;
extern const char* const kDefaultTextureName;

class Texture : public Resource {
public:
    Texture(const std::string& name, const std::string& group);
    ~Texture() override;

    // Takes the image file from the descriptor's `file` (UTF-8).
    bool LoadDescriptor(const Lua::StackValue& descriptor) override;

    // An empty 32-bit texture of that size, loaded at once; "Can't create
    // texture" is logged when the device refuses.
    void Create(int width, int height);
    // 0xAARRGGBB words, rows a surface width apart; all zeros lock the whole
    // texture. Null while unloaded.
    uint32_t* Lock(bool read_only, int left, int top, int width, int height);
    void Unlock();
    // Has the device decode the loaded picture on a worker thread, to be
    // ready by its first use (the pictures of the first screen).
    void DecodeAhead();
    // A step towards its first draw (see HGE::Texture_Ready): true once
    // nothing is left to do, and while unloaded; evicted_too asks back a
    // picture evicted since its last draw.
    bool Ready(bool evicted_too = false);

    HTEXTURE GetHandle() const { return handle_; }  // 0 while unloaded
    // The surface the device made and the picture in its top-left corner.
    // Both keep the values of the last load after an unload.
    int GetSurfaceWidth() const { return surface_width_; }
    int GetSurfaceHeight() const { return surface_height_; }
    int GetImageWidth() const { return image_width_; }
    int GetImageHeight() const { return image_height_; }
    // Changes whenever the handle, the sizes or the loaded state may have:
    // sprites compare it instead of reading all of them on every draw.
    unsigned GetVersion() const { return version_; }

protected:
    // Reads the whole file and hands it to the device; false, without a log
    // line, for a missing file, a file that is no image, or a device failure.
    bool LoadData() override;
    void UnloadData() override;

private:
    void FreeHandle();

    HTEXTURE handle_ = 0;
    int surface_width_ = 0, surface_height_ = 0;
    int image_width_ = 0, image_height_ = 0;
    unsigned version_ = 0;
};

typedef TypedResourceRef<Texture> TextureRef;

// Start-up: the "texture" type, the two built-in textures and every TEXTURES entry.
void InitTextures();
// Creates (unloaded) a texture for every entry of TEXTURES that has none
// yet: called again after more descriptor files ran, it adds theirs.
void LoadTextureTable();
// The textures a program's first screen shows first, named before
// StartEngine: it loads them before it opens the window and has their
// pictures decoded meanwhile, so that the first frame waits for neither.
void SetStartupTextures(const std::vector<std::string>& names);
// StartEngine's part, after InitTextures: loads those of the named
// textures that exist and starts their decodes; once.
void LoadStartupTextures();
// Readies for their first draw, until about budget_ms have gone, the loaded
// pictures that something besides the resource manager holds (the sprites
// of nodes already made) and that are not drawn yet, and the pictures of the
// named groups, loaded first where they are not; false until all are ready.
// Called on the frames before a screen comes up, so that its first frame
// does not read, decode and upload every picture it shows. A held picture
// evicted since its last draw is readied only if of a group brought_back
// names (a screen kept behind another that comes up again).
bool ReadyHeldTextures(double budget_ms, const std::vector<std::string>& groups = {},
                       const std::vector<std::string>& brought_back = {});
// For a change of screen, once the next screen is made: the device lets go
// of its copies of the pictures loaded from files that nothing besides the
// resource manager holds (those of a closed screen whose group stays
// loaded) and that are not of the named groups (the next screen's); each
// is decoded again if drawn again.
void EvictUnheldTextures(const std::vector<std::string>& groups);
// For a screen kept whole behind another for a long while (the map while a
// level plays): the device lets go of its copies of the named groups'
// pictures loaded from files, held or not. Drawn again, each is decoded
// again; ReadyHeldTextures brings the held ones back ahead when asked.
void EvictTexturesOfGroups(const std::vector<std::string>& groups);
TextureRef GetTexture(const std::string& name);
// GetTexture, or "texture.default" when the name is unknown.
TextureRef GetTextureOrDefault(const std::string& name);

}  // namespace tern_engine
