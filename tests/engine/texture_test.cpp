/*
 * Checks how named textures are created from a Lua table, loaded, unloaded, readied and evicted,
 * using a fake graphics interface that records what it is asked to do. Every test but the last
 * sets TEXTURES through Init, which turns its entries into unloaded resources; pictures are read
 * later, one by one or by group. Textures live in a manager shared by the whole process, so the
 * fixture resets it on both sides of each test. Handles count references, and several results
 * depend on whether the test still holds one. Outcomes are read from the fake's counts and lists,
 * the log, and locked pixels.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "platform/os.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;
namespace fs = std::filesystem;

namespace {

// A PNG whose pixel (x, y) is 0xFF000000 | (y << 8) | x, so any pixel names itself.
void WritePng(const std::string& path, int w, int h) {
    // The cast to size_t comes first, so the whole product is computed in that type and not in
    // int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // The bytes are red, green, blue, alpha, so y lands in green and x in blue: (99, 7)
            // reads back as 0xFF000763. Each coordinate keeps its low byte only, so pixels name
            // themselves uniquely up to 256 a side.
            p[0] = 0, p[1] = static_cast<unsigned char>(y), p[2] = static_cast<unsigned char>(x), p[3] = 255;
        }
    }
    // A failed ASSERT in a helper returns from the helper alone; the calling test is marked failed
    // but runs on.
    ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4));
}

class TextureTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();  // before any interface: left-over handles are not its own
        AttachFake();
    }
    void TearDown() override {
        ResetResourceManagerForTests();  // while the interface that made the textures is alive
        // The table is a global of the engine's Lua state, so it is taken away here to keep one
        // test's entries out of the next.
        Lua::GetEngineState()->DoString("TEXTURES = nil");
        EngineTest::TearDown();
    }
    // The script has to run before InitTextures, which makes its resources from the TEXTURES
    // global the script leaves behind.
    void Init(const std::string& textures_script) {
        ASSERT_EQ(Lua::GetEngineState()->DoString(textures_script), 0);
        InitTextures();
    }
    // The Error line as game.log has it, without its time stamp and line number.
    static std::string ErrorLine(const std::string& message, const std::string& file) {
        // The text stops at the colon before the line number, so moving code in the engine file
        // does not break a test. For "can't find resouce : nope" the full stop after the message
        // is added here, not by the caller.
        return "| Error     | " + message + ". | at " + file + ":";
    }
};

// A resource that counts its loads and its deletion.
struct CountingResource : Resource {
    CountingResource(const std::string& name, const std::string& group, int* deleted)
        : Resource(name, group), deleted_(deleted) {}
    ~CountingResource() override { ++*deleted_; }
    bool LoadDescriptor(const Lua::StackValue&) override { return true; }
    // The comma operator counts the attempt first and then returns succeed, so failed loads are
    // counted as well.
    bool LoadData() override { return ++loads, succeed; }
    void UnloadData() override { ++unloads; }
    int loads = 0, unloads = 0;
    bool succeed = true;
    int* deleted_;
};

}  // namespace

TEST_F(TextureTest, StartUpMakesTheBuiltInsAndEveryTableEntryUnloaded) {
    Init("TEXTURES = { plain = { file = 'a.png' }, named = { file = 'b.png', group = '13' },"
         " empty_group = { file = 'c.png', group = '' } }");

    TextureRef marker = GetTexture(kDefaultTextureName);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->IsLoaded());
    EXPECT_EQ(marker->GetGroup(), "engine_group");
    // The marker is a 2 by 2 pattern of red, green, blue and white in 0xAARRGGBB words. Rows are a
    // surface width apart, which may be more than 2, hence the pitch in the second row's indexes.
    const uint32_t* p = marker->Lock(true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    const int pitch = marker->GetSurfaceWidth();
    EXPECT_EQ(p[0], 0xFFFF0000u);
    EXPECT_EQ(p[1], 0xFF00FF00u);
    EXPECT_EQ(p[pitch], 0xFF0000FFu);
    EXPECT_EQ(p[pitch + 1], 0xFFFFFFFFu);
    marker->Unlock();

    TextureRef null_texture = GetTexture(kNullTextureName);
    ASSERT_TRUE(null_texture);
    EXPECT_FALSE(null_texture->IsLoaded());
    EXPECT_EQ(null_texture->GetGroup(), "engine_group");

    struct Expected {
        const char* name;
        const char* group;
        // A missing group and an empty one must both end up as default_group, while '13' stays a
        // string.
        std::u16string file;
    } entries[] = {{"plain", "default_group", u"a.png"}, {"named", "13", u"b.png"}, {"empty_group", "default_group", u"c.png"}};
    for (const Expected& e : entries) {
        TextureRef t = GetTexture(e.name);
        ASSERT_TRUE(t) << e.name;
        EXPECT_EQ(t->GetGroup(), e.group) << e.name;
        EXPECT_EQ(t->GetFile(), e.file) << e.name;
        EXPECT_FALSE(t->IsLoaded()) << e.name;
    }
    // Making the built-ins and entries whose files are not there logs no error, because no entry's
    // file is opened at this stage.
    EXPECT_EQ(CountLogLines("| Error "), 0);
}

TEST_F(TextureTest, ManagerMessagesAndTheirFallbacks) {
    Init("TEXTURES = { first = { file = 'first.png' } }");

    TextureRef first = GetTexture("first");
    // A refused creation gives back an empty handle, not the resource that already has the name.
    EXPECT_FALSE(CreateResource("texture", "first", "other")) << "a name is created once";
    EXPECT_EQ(GetTexture("first"), first) << "the first one stays";
    EXPECT_EQ(GetTexture("first")->GetGroup(), "default_group");

    EXPECT_FALSE(CreateResource("sound", "beep", "g"));
    EXPECT_FALSE(GetTexture("nope"));
    // Unlike GetTexture, which gives an empty handle for an unknown name, this falls back to the
    // marker texture, and still logs the miss.
    EXPECT_EQ(GetTextureOrDefault("missing")->GetName(), kDefaultTextureName);
    RegisterResourceType("texture", [](const std::string&, const std::string&) -> Resource* { return nullptr; });
    EXPECT_EQ(GetTexture("first"), first) << "the first creator stays";

    // These are matched letter for letter with the log, spelling included, so a change of wording
    // in the manager has to be made here too.
    const char* const expected[] = {
        "can't create resouce. already exist : first",
        "can't create resouce. unkonwn type : sound",
        "can't find resouce : nope",
        "can't find resouce : missing",
        "resource type already registered : texture",
    };
    for (const char* message : expected) {
        EXPECT_EQ(CountLogLines(ErrorLine(message, "tern_resource_manager")), 1) << message;
    }
    // Five messages found once each and five errors in all mean that nothing else was logged as an
    // error.
    EXPECT_EQ(CountLogLines("| Error "), 5);
}

TEST_F(TextureTest, AMissingTableIsReportedNotFatal) {
    // With no table at all the built-ins must still be made, as GetTextureOrDefault relies on the
    // marker.
    Init("TEXTURES = nil");
    EXPECT_TRUE(GetTexture(kDefaultTextureName));
    EXPECT_EQ(CountLogLines(ErrorLine("descriptor table [TEXTURES] not found", "tern_texture")), 1);
}

TEST_F(TextureTest, GroupsLoadAndUnloadEachTextureOnce) {
    WritePng(scratch + "/a.png", 4, 4);
    WritePng(scratch + "/b.png", 8, 2);
    Init("TEXTURES = { a = { file = '" + scratch + "/a.png', group = 'g' }, b = { file = '" + scratch +
         "/b.png', group = 'g' }, c = { file = '" + scratch + "/a.png', group = 'h' } }");
    // Taken after Init, so the textures the engine makes for itself do not count. Only a and b are
    // in group g, so loading it adds exactly 2, and loading it again adds none.
    const size_t built_in = fake->TextureCount();

    LoadResourceGroup("g");
    LoadResourceGroup("g");
    EXPECT_EQ(fake->TextureCount(), built_in + 2);
    EXPECT_TRUE(GetTexture("a")->IsLoaded());
    EXPECT_TRUE(GetTexture("b")->IsLoaded());
    EXPECT_FALSE(GetTexture("c")->IsLoaded()) << "another group stays as it was";

    UnloadResourceGroup("g");
    UnloadResourceGroup("g");
    EXPECT_EQ(fake->TextureCount(), built_in);
    EXPECT_FALSE(GetTexture("a")->IsLoaded());
    // A handle of 0 stands for no device texture, so an unloaded texture cannot point at a freed
    // one.
    EXPECT_EQ(GetTexture("a")->GetHandle(), 0u);

    LoadResourceGroup("g");
    EXPECT_TRUE(GetTexture("a")->IsLoaded()) << "an unloaded texture loads again with its group";

    int deleted = 0;
    // The texture count alone would not show a second load that replaced the first, so a counting
    // type checks that loading and unloading each happen once.
    RegisterResourceType("counting", [&deleted](const std::string& n, const std::string& g) -> Resource* {
        return new CountingResource(n, g, &deleted);
    });
    ResourceRef r = CreateResource("counting", "c1", "k");
    auto* counting = static_cast<CountingResource*>(r.Get());
    EXPECT_EQ(r.UseCount(), 2) << "the manager's handle and ours";
    LoadResourceGroup("k");
    LoadResourceGroup("k");
    UnloadResourceGroup("k");
    UnloadResourceGroup("k");
    EXPECT_EQ(counting->loads, 1);
    EXPECT_EQ(counting->unloads, 1);
}

// A group loaded over calls whose time is spent at once: one resource a
// call, a failed one tried again once a pass, a load half done forgotten
// with the resources.
TEST_F(TextureTest, AGroupLoadsOverCallsOneResourceACall) {
    Init("TEXTURES = {}");
    int deleted = 0;
    RegisterResourceType("counting", [&deleted](const std::string& n, const std::string& g) -> Resource* {
        return new CountingResource(n, g, &deleted);
    });
    std::vector<CountingResource*> k;
    for (const char* name : {"k1", "k2", "k3"}) {
        // The handle returned is dropped at once and only the raw pointer is kept. The manager's
        // own handle keeps the object alive, so these pointers hold good until ClearResources
        // below.
        k.push_back(static_cast<CountingResource*>(CreateResource("counting", name, "k").Get()));
    }
    CreateResource("counting", "other", "j");
    k[1]->succeed = false;
    for (int pass = 1; pass <= 2; ++pass) {
        // The count starts at 1 to include the call that returns true. With no time to spend,
        // three resources take three calls, and so does the second pass, where only k2 is still
        // unloaded. The limit of 10 ends the loop if the group never finishes.
        int calls = 1;
        while (!LoadResourceGroupWithin("k", 0) && calls < 10) ++calls;
        EXPECT_EQ(calls, 3) << pass;
        EXPECT_TRUE(k[0]->IsLoaded() && k[2]->IsLoaded()) << pass;
        // k2 has failed, so its count follows the pass, 1 and then 2, while k1 stays at 1 because
        // it is already loaded.
        EXPECT_EQ(k[1]->loads, pass) << "the failed one is tried again with its group";
    }
    EXPECT_EQ(k[0]->loads, 1);
    EXPECT_EQ(static_cast<CountingResource*>(GetResource("other").Get())->loads, 0) << "another group stays";

    UnloadResourceGroup("k");
    // Two calls out of three leave the load unfinished on purpose, so that ClearResources meets
    // one under way. The generation is read between them, so the second call alone must change it.
    EXPECT_FALSE(LoadResourceGroupWithin("k", 0));
    const unsigned long generation = ResourceGeneration();
    EXPECT_FALSE(LoadResourceGroupWithin("k", 0));
    EXPECT_NE(generation, ResourceGeneration()) << "each call's loads are news to what loading gave";
    ClearResources();
    // The four are k1, k2, k3 and other; a handle kept by the unfinished load would make this 3.
    // The pointers in k are dead from here on.
    EXPECT_EQ(deleted, 4) << "a load under way holds no resource";
    EXPECT_TRUE(LoadResourceGroupWithin("k", 0)) << "nothing left of the group";
}

TEST_F(TextureTest, PicturesSitTopLeftWithOneClearTexelPastThem) {
    WritePng(scratch + "/pic.png", 100, 60);
    // Backslashes as the data writes them; a relative path is taken under the program's folder.
    std::string relative = fs::relative(scratch + "/pic.png", platform::ExecutableDir()).string();
    for (char& c : relative) {
        if (c == '/') c = '\\';
    }
    // The relative path goes in Lua's long brackets, where a backslash is an ordinary character;
    // in quotes it would start an escape.
    Init("TEXTURES = { absolute = { file = '" + scratch + "/pic.png' }, relative = { file = [[" + relative + "]] } }");

    for (const char* name : {"absolute", "relative"}) {
        TextureRef t = GetTexture(name);
        ASSERT_TRUE(t->Load()) << name;
        // A 100 by 60 picture gets one more column and row: 101 by 61. The image size still
        // reports the picture alone.
        EXPECT_EQ(t->GetSurfaceWidth(), 101) << name;
        EXPECT_EQ(t->GetSurfaceHeight(), 61) << name;
        EXPECT_EQ(t->GetImageWidth(), 100) << name;
        EXPECT_EQ(t->GetImageHeight(), 60) << name;
        const uint32_t* p = t->Lock(true, 0, 0, 0, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[0], 0xFF000000u);
        // Rows are 101 words apart, so (99, 7) is word 7 * 101 + 99 = 806, and the next word is
        // the padding column. Word 60 * 101 is the start of the padding row.
        EXPECT_EQ(p[7 * 101 + 99], 0xFF000763u) << "pixel (99, 7)";
        EXPECT_EQ(p[7 * 101 + 100], 0u) << "the padding is transparent";
        EXPECT_EQ(p[60 * 101], 0u) << "the padding is transparent";
        t->Unlock();
    }
}

// Only loaded pictures that something besides the manager holds (a
// sprite of a node already made) are readied for their first draw, and the
// pictures of the groups named, read first: the next screen's, not every
// picture loaded.
TEST_F(TextureTest, ReadiesThePicturesHeldAndThoseOfTheGroupsNamed) {
    WritePng(scratch + "/pic.png", 4, 4);
    const std::string file = "file = '" + scratch + "/pic.png'";
    Init("TEXTURES = { held = { " + file + " }, loose = { " + file + " }, held_unloaded = { " + file +
         " }, next = { " + file + ", group = 'next' }, other = { " + file + ", group = 'other' } }");
    TextureRef held = GetTexture("held");
    TextureRef held_unloaded = GetTexture("held_unloaded");
    TextureRef next = GetTexture("next");
    ASSERT_TRUE(held->Load());
    // The handle is a temporary that ends with this statement, so loose stays loaded with the
    // manager as its only holder.
    ASSERT_TRUE(GetTexture("loose")->Load());

    EXPECT_TRUE(ReadyHeldTextures(1000.0));
    // Loose is loaded but not held, held_unloaded and next are held but not loaded, so only one
    // handle is left.
    EXPECT_EQ(fake->readied, std::vector<HTEXTURE>{held->GetHandle()});

    fake->readied.clear();
    EXPECT_TRUE(ReadyHeldTextures(1000.0, {"next"}));
    EXPECT_TRUE(next->IsLoaded());
    EXPECT_FALSE(GetTexture("other")->IsLoaded());
    EXPECT_FALSE(held_unloaded->IsLoaded());
    std::vector<HTEXTURE> readied = fake->readied;
    // Both lists are sorted because the order of readying is not part of what is checked.
    std::sort(readied.begin(), readied.end());
    std::vector<HTEXTURE> expected{held->GetHandle(), next->GetHandle()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(readied, expected);

    fake->readied.clear();
    EXPECT_FALSE(ReadyHeldTextures(0.0)) << "no time left: not known to be all ready";
    EXPECT_TRUE(fake->readied.empty());
}

// At a change of screen only the loaded pictures that nothing besides the
// manager holds, outside the groups named (the next screen's), let their
// device copies go.
TEST_F(TextureTest, EvictsThePicturesNothingHoldsOutsideTheGroupsNamed) {
    WritePng(scratch + "/pic.png", 4, 4);
    const std::string file = "file = '" + scratch + "/pic.png'";
    Init("TEXTURES = { held = { " + file + " }, loose = { " + file + " }, unloaded = { " + file + " }, next = { " +
         file + ", group = 'next' } }");
    TextureRef held = GetTexture("held");
    ASSERT_TRUE(held->Load());
    // Next is loaded and not held either, so only its group's name in the call below spares it.
    ASSERT_TRUE(GetTexture("next")->Load());
    HTEXTURE loose = 0;
    {
        // The block ends this reference before the eviction; a live one would make the picture
        // count as held. The device handle is copied out for the comparison.
        TextureRef ref = GetTexture("loose");
        ASSERT_TRUE(ref->Load());
        loose = ref->GetHandle();
    }
    EvictUnheldTextures({"next"});
    EXPECT_EQ(fake->evicted, std::vector<HTEXTURE>{loose});
}

// A screen kept behind another (the city behind a level) lets its groups'
// pictures go, held or not; shown again, its held ones are readied even
// though evicted, and no other picture is asked back.
TEST_F(TextureTest, ACoveredScreensPicturesGoAndItsHeldOnesComeBack) {
    WritePng(scratch + "/pic.png", 4, 4);
    const std::string file = "file = '" + scratch + "/pic.png'";
    Init("TEXTURES = { held = { " + file + ", group = 'city' }, loose = { " + file + ", group = 'city' }, other = { " +
         file + " } }");
    TextureRef held = GetTexture("held");
    TextureRef other = GetTexture("other");
    ASSERT_TRUE(held->Load());
    ASSERT_TRUE(other->Load());
    HTEXTURE loose = 0;
    {
        TextureRef ref = GetTexture("loose");
        ASSERT_TRUE(ref->Load());
        loose = ref->GetHandle();
    }
    // Here being held does not protect a picture: the group alone decides, so held and loose both
    // go and other, in the default group, stays.
    EvictTexturesOfGroups({"city"});
    std::vector<HTEXTURE> evicted = fake->evicted;
    std::sort(evicted.begin(), evicted.end());
    std::vector<HTEXTURE> expected{held->GetHandle(), loose};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(evicted, expected);

    EXPECT_TRUE(ReadyHeldTextures(1000.0, {}, {"city"}));
    // The third argument names the groups whose evicted pictures are wanted back. Loose is in that
    // group too but nothing holds it, so it is not asked for.
    EXPECT_EQ(fake->readied_evicted_too, std::vector<HTEXTURE>{held->GetHandle()});
    EXPECT_EQ(std::count(fake->readied.begin(), fake->readied.end(), other->GetHandle()), 1)
        << "other held pictures are readied as before";
}

// A missing file leaves no line (a texture may name a file that comes
// later); a file that is there but is refused names itself in one line.
TEST_F(TextureTest, AFileThatIsMissingOrRefusedLeavesTheTextureUnloaded) {
    WriteFile(scratch + "/junk.png", "this is not a picture");
    // The header of a true-colour TGA one pixel wider than the game can use.
    std::string huge(18, '\0');
    // The width is stored low byte first: 2049 is 0x0801, so byte 12 is 0x01 and byte 13 is 0x08.
    // The height is 16 and each pixel has 32 bits.
    huge[2] = 2, huge[12] = char(2049 & 0xFF), huge[13] = char(2049 >> 8), huge[14] = 16, huge[16] = 32;
    WriteFile(scratch + "/huge.tga", huge);
    Init("TEXTURES = { gone = { file = '" + scratch + "/later.png', group = 'g' }, junk = { file = '" + scratch +
         "/junk.png', group = 'g' }, huge = { file = '" + scratch +
         "/huge.tga', group = 'g' }, nofile = { group = 'g' } }");
    LoadResourceGroup("g");
    for (const char* name : {"gone", "junk", "huge", "nofile"}) {
        EXPECT_FALSE(GetTexture(name)->IsLoaded()) << name;
        EXPECT_EQ(GetTexture(name)->Lock(false, 0, 0, 0, 0), nullptr) << name;
    }
    // The two lines belong to junk and huge; the missing file and the entry with no file at all
    // are silent.
    EXPECT_EQ(CountLogLines("refused the picture ["), 2);
    EXPECT_EQ(CountLogLines("refused the picture [" + scratch + "/junk.png]"), 1);
    EXPECT_EQ(CountLogLines("refused the picture [" + scratch + "/huge.tga]"), 1);
    EXPECT_EQ(ReadFile(scratch + "/huge.tga"), huge) << "the refused picture is kept as it is";

    // Callers that ask for the texture every frame do not open the file
    // every frame: the failure stands until the group is loaded again.
    WritePng(scratch + "/later.png", 2, 2);
    TextureRef gone = GetTexture("gone");
    // The file exists by now, yet Load still answers from the remembered failure. Only the group
    // load below opens it again.
    EXPECT_FALSE(gone->Load());
    EXPECT_FALSE(gone->IsLoaded());
    LoadResourceGroup("g");
    EXPECT_TRUE(gone->IsLoaded());
}

TEST_F(TextureTest, MadeTexturesAndTheirFailure) {
    Init("TEXTURES = {}");
    ResourceRef made = CreateResource("texture", "made", "g");
    TextureRef t(made);
    t->Create(3, 5);
    EXPECT_TRUE(t->IsLoaded());
    // A made texture of 3 by 5 gets a surface of 4 by 8, each side going up to a power of two,
    // unlike the pictures from files above.
    EXPECT_EQ(t->GetSurfaceWidth(), 4);
    EXPECT_EQ(t->GetSurfaceHeight(), 8);
    uint32_t* p = t->Lock(false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    // Row 1, column 2 on a surface 4 wide is word 6, the one read back after the second Lock.
    p[4 + 2] = 0x80112233;
    t->Unlock();
    EXPECT_EQ(t->Lock(true, 0, 0, 0, 0)[6], 0x80112233u);
    t->Unlock();

    // A failed Create also gives up the surface made before, so the texture ends unloaded with
    // handle 0 and not with its old contents.
    t->Create(0, 0);
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->GetHandle(), 0u);
    EXPECT_EQ(CountLogLines(ErrorLine("Can't create texture", "tern_texture")), 1);
}

TEST_F(TextureTest, ClearingUnloadsAllAndTheLastHandleDeletes) {
    int deleted = 0;
    RegisterResourceType("counting", [&deleted](const std::string& n, const std::string& g) -> Resource* {
        return new CountingResource(n, g, &deleted);
    });
    CreateResource("counting", "dropped", "k");
    ResourceRef kept = CreateResource("counting", "kept", "k");
    LoadResourceGroup("k");

    // Both resources are unloaded and forgotten, but the handle in kept leaves its object alive,
    // unloaded and unknown to the manager.
    ClearResources();
    EXPECT_EQ(deleted, 1) << "only the manager held the first";
    EXPECT_FALSE(kept->IsLoaded());
    EXPECT_EQ(static_cast<CountingResource*>(kept.Get())->unloads, 1);
    EXPECT_EQ(kept.UseCount(), 1);
    EXPECT_FALSE(GetResource("kept"));

    ResourceRef copy = kept;
    copy = copy;  // assigning a handle to itself keeps it
    EXPECT_EQ(kept.UseCount(), 2);
    // The copy is now the last handle, so nothing is deleted until an empty handle is assigned
    // over it.
    kept.Release();
    EXPECT_EQ(deleted, 1);
    copy = ResourceRef();
    EXPECT_EQ(deleted, 2);
}
