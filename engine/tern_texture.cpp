/*
 * Loads pictures onto the device, makes them in memory, and decides when the device may drop its
 * copies. A Texture owns one device handle, and loading, creating or freeing it moves version_ on
 * so that users notice. InitTextures registers the type first, then makes the built-in textures,
 * then adds the table's entries, whose files are read only on Load. Around a change of screen, the
 * functions that ready and evict pictures walk all resources and use group names and use counts to
 * choose among them.
 */
#include "engine/tern_texture.h"

#include <algorithm>
#include <chrono>

#include "engine/tern_core.h"
#include "engine/tern_fstreams.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "platform/os.h"

namespace tern_engine {

const char* const kNullTextureName = "texture.null";
const char* const kDefaultTextureName = "texture.default";

Texture::Texture(const std::string& name, const std::string& group) : Resource(name, group) {}

Texture::~Texture() { FreeHandle(); }

bool Texture::LoadDescriptor(const Lua::StackValue& descriptor) {
    file_ = platform::FromUtf8(descriptor["file"].ToString());
    // An empty path is not refused here; LoadData fails on it instead.
    return true;
}

bool Texture::LoadData() {
    // Moved before any early return, so a failed load is noticed too.
    ++version_;
    HGE* hge = GetHge();
    if (!hge || file_.empty()) return false;
    std::shared_ptr<InputStream> file = OpenFile(file_);
    if (!file->IsOpen()) return false;
    MemoryInputStream bytes(*file);
    if (!bytes.IsOpen()) return false;
    hgeTextureInfo info;
    HTEXTURE handle = hge->Texture_LoadFromMemory(bytes.Data(), static_cast<size_t>(bytes.Size()), &info);
    if (!handle) {
        // A file that is there but no picture the game takes: one line, so
        // that a blank on the screen has a name.
        LogFormat(LOG_ERROR, "tern_texture", __LINE__,
                  boost::format("refused the picture [%1%]: it is no PNG file of a size the game takes, or it holds "
                                "fewer bytes than its size needs") %
                      platform::ToUtf8(file_));
        return false;
    }
    // The old handle is overwritten, not freed, so this must run only while handle_ is 0. A failed
    // load leaves the sizes as they were.
    handle_ = handle;
    surface_width_ = info.surface_width;
    surface_height_ = info.surface_height;
    image_width_ = info.image_width;
    image_height_ = info.image_height;
    return true;
}

void Texture::UnloadData() {
    ++version_;
    FreeHandle();
}

void Texture::FreeHandle() {
    // Unloading moves the counter twice, so users should test it for a difference and not for a
    // step of one.
    ++version_;
    if (!handle_) return;
    if (HGE* hge = GetHge()) hge->Texture_Free(handle_);
    handle_ = 0;
}

void Texture::Create(int width, int height) {
    Unload();
    ++version_;
    HGE* hge = GetHge();
    // A missing device gives handle 0 as well, so past the check below hge is known to be
    // non-null.
    handle_ = hge ? hge->Texture_Create(width, height) : 0;
    if (!handle_) {
        Log(LOG_ERROR, "tern_texture", __LINE__, "Can't create texture");
        SetLoaded(false);
        return;
    }
    // The sizes of a made texture are ours to choose: the surface the device
    // gave, and the asked size as the picture.
    surface_width_ = hge->Texture_GetWidth(handle_);
    surface_height_ = hge->Texture_GetHeight(handle_);
    image_width_ = width;
    image_height_ = height;
    // No file stands behind a made texture, so the loaded flag is set by hand.
    SetLoaded(true);
}

uint32_t* Texture::Lock(bool read_only, int left, int top, int width, int height) {
    HGE* hge = GetHge();
    if (!handle_ || !hge) return nullptr;
    return hge->Texture_Lock(handle_, read_only, left, top, width, height);
}

// Each Lock that returned a pointer needs one call of this.
void Texture::Unlock() {
    HGE* hge = GetHge();
    if (handle_ && hge) hge->Texture_Unlock(handle_);
}

void Texture::DecodeAhead() {
    HGE* hge = GetHge();
    if (handle_ && hge) hge->Texture_DecodeAhead(handle_);
}

bool Texture::Ready(bool evicted_too) {
    HGE* hge = GetHge();
    // With no handle or no device there is nothing to wait for, so the answer is true.
    return !handle_ || !hge || hge->Texture_Ready(handle_, evicted_too);
}

namespace {
bool Names(const std::vector<std::string>& groups, const std::string& group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}
}  // namespace

bool ReadyHeldTextures(double budget_ms, const std::vector<std::string>& groups,
                       const std::vector<std::string>& brought_back) {
    const auto start = std::chrono::steady_clock::now();
    bool all_ready = true, out_of_time = false;
    ForEachResource([&](const ResourceRef& resource) {
        // The walk goes on after the time is up; this flag makes the remaining calls return at
        // once.
        if (out_of_time) return;
        auto* texture = dynamic_cast<Texture*>(resource.Get());
        if (!texture) return;
        // A named group's texture is taken even when unloaded and held by nobody. Any other must
        // be loaded and have a second holder.
        const bool named = Names(groups, texture->GetGroup());
        // The manager's own handle is one use: a second one is a holder.
        if (!named && (resource.UseCount() < 2 || !texture->IsLoaded())) return;
        // The time is checked before each picture, not during one: with a budget of 4 ms, a 10 ms
        // step begun at 3.9 ms ends near 14. A budget of 0 readies nothing and gives false if
        // there is any candidate.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budget_ms) {
            out_of_time = true;
            all_ready = false;
            return;
        }
        const bool evicted_too = resource.UseCount() >= 2 && Names(brought_back, texture->GetGroup());
        // Load comes first because Ready answers true for a texture without a handle; a failed
        // load counts as not ready.
        if (!texture->Load() || !texture->Ready(evicted_too)) all_ready = false;
    });
    return all_ready;
}

void EvictUnheldTextures(const std::vector<std::string>& groups) {
    HGE* hge = GetHge();
    if (!hge) return;
    ForEachResource([&](const ResourceRef& resource) {
        auto* texture = dynamic_cast<Texture*>(resource.Get());
        // Made in memory, a texture has nothing to decode again. The
        // manager's own handle is one use: a second one is a holder.
        if (!texture || !texture->GetHandle() || texture->GetFile().empty() || resource.UseCount() >= 2) return;
        if (Names(groups, texture->GetGroup())) return;
        // The handle stays in place, so the texture still counts as loaded and its version does
        // not move.
        hge->Texture_Evict(texture->GetHandle());
    });
}

void EvictTexturesOfGroups(const std::vector<std::string>& groups) {
    HGE* hge = GetHge();
    if (!hge) return;
    ForEachResource([&](const ResourceRef& resource) {
        auto* texture = dynamic_cast<Texture*>(resource.Get());
        // Unlike EvictUnheldTextures, this does not ask the use count, so pictures held by a
        // waiting screen go too.
        if (!texture || !texture->GetHandle() || texture->GetFile().empty()) return;
        if (Names(groups, texture->GetGroup())) hge->Texture_Evict(texture->GetHandle());
    });
}

namespace {
std::vector<std::string> g_startup_textures;
}  // namespace

void SetStartupTextures(const std::vector<std::string>& names) { g_startup_textures = names; }

void LoadStartupTextures() {
    for (const std::string& name : g_startup_textures) {
        if (!HasResource(name)) continue;
        TextureRef texture = GetTexture(name);
        // DecodeAhead does nothing without a handle, so the load has to succeed first.
        if (texture && texture->Load()) texture->DecodeAhead();
    }
    g_startup_textures.clear();
}

void InitTextures() {
    // The type must be registered before the CreateResource calls below ask for it.
    RegisterResourceType("texture", [](const std::string& name, const std::string& group) -> Resource* {
        return new Texture(name, group);
    });
    CreateResource("texture", kNullTextureName, kEngineGroup);

    TextureRef marker(CreateResource("texture", kDefaultTextureName, kEngineGroup));
    if (marker) {
        marker->Create(2, 2);
        if (uint32_t* p = marker->Lock(false, 0, 0, 0, 0)) {
            // The surface may be wider than the 2 pixels asked for. On one 4 wide, the second row
            // starts at p[4], not p[2].
            const int pitch = marker->GetSurfaceWidth();
            p[0] = 0xFFFF0000;          // red
            p[1] = 0xFF00FF00;          // green
            p[pitch] = 0xFF0000FF;      // blue
            p[pitch + 1] = 0xFFFFFFFF;  // white
            marker->Unlock();
        }
    }
    // Coming last, the table cannot replace the built-in textures: names that already exist are
    // skipped.
    LoadTextureTable();
}

void LoadTextureTable() {
    Lua::StackValue table = Lua::GetEngineState()->GetGlobal("TEXTURES");
    if (!table.IsTable()) {
        Log(LOG_ERROR, "tern_texture", __LINE__, "descriptor table [TEXTURES] not found");
        return;
    }
    for (const std::string& name : table.Keys()) {
        if (HasResource(name)) continue;
        Lua::StackValue entry = table[name];
        std::string group = entry["group"].ToString();
        if (group.empty()) group = kDefaultGroup;
        ResourceRef texture = CreateResource("texture", name, group);
        // This only records the path; the picture is read when the texture is loaded.
        if (texture) texture->LoadDescriptor(entry);
    }
}

TextureRef GetTexture(const std::string& name) { return TextureRef(GetResource(name)); }

TextureRef GetTextureOrDefault(const std::string& name) {
    TextureRef texture = GetTexture(name);
    // The fallback exists only once InitTextures has run.
    return texture ? texture : GetTexture(kDefaultTextureName);
}

}  // namespace tern_engine
