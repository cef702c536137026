// A player's progress is never lost, whatever the storage folder holds:
// each case starts the whole game (the real start-up, the real saves) on
// the recording HGE in a process of its own, over a storage folder made
// for it, plays the campaign's road a little way and leaves. Afterwards
// every player's progress that was on disk before is on disk still, and
// the player was told what happened.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "game/shell/screen_table.h"
#include "tests/campaign/road_process.h"
#include "tests/game/told_events.h"
#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

const char kConfig[] =
    "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 1;\n"
    "custom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\nlog_level = 0;\n};\n";

// How the storage folder is held while the game runs.
enum class Folder { Plain, ReadOnly, Full };

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The value of a key's line in a progress file; empty when there is none.
std::string Value(const std::string& file, const std::string& key) {
    std::smatch m;
    const std::regex line("(^|\n)" + key + " = ([^;\n]*);");
    return std::regex_search(file, m, line) ? m[2].str() : std::string();
}

// A named player's progress: the new player's file with a place in the
// first chapter and gold of its own (tips off, greeted on the map, as the
// end-to-end runs plant their players).
std::string PlayerFile(int gold, int level_num) {
    std::string text = ReadAll(PLAYER_TEMPLATE);
    const std::pair<const char*, std::string> values[] = {
        {"gold", std::to_string(gold)},         {"gold_draw", std::to_string(gold)},
        {"level_type", "\"level_basic\""},      {"level_num", std::to_string(level_num)},
        {"level_common", std::to_string(level_num)}, {"is_show_tips", "0"},
        {"save_point", "\"ch_01_level_01_3\""},
    };
    for (const auto& v : values) {
        text = std::regex_replace(text, std::regex("(^|\n)" + std::string(v.first) + " = [^;\n]*;"),
                                  "$1" + std::string(v.first) + " = " + v.second + ";");
    }
    return text;
}

std::string ListFile(const std::string& live, const std::string& name) {
    return "next_uin = 2;\nactive_num = 0;\nis_live = { " + live + " };\nname = { \"" + name +
           "\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";
}

// In a process of its own: a storage folder of its own kind (a small file
// system of its own for the read-only and the full one), the game started
// and played by the plan.
class StorageCasesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        campaign::LinkGameFolder(scratch);
        storage = scratch + "/home/Quillfen/Aurenfield 3";
        fs::create_directories(storage);
    }

    campaign::RoadRun Play(const std::map<std::string, std::string>& files, Folder folder,
                           const campaign::RoadPlan& plan) {
        const int n = ++runs_;
        after = scratch + "/after_" + std::to_string(n);
        const std::string errors = scratch + "/stderr_" + std::to_string(n) + ".txt";
        return campaign::PlayInProcess(
            plan, scratch + "/run_" + std::to_string(n) + ".txt",
            [&](std::string* why) {
                std::freopen(errors.c_str(), "w", stderr);
                if (MakeFolder(files, folder)) return true;
                *why = std::strerror(errno);
                return false;
            },
            [&] {
                // The folder as the game left it, kept where the test sees
                // it (a file system of the process's own goes with it).
                fs::create_directories(after);
                for (const auto& entry : fs::directory_iterator(storage)) {
                    if (entry.path().filename() != "filler") {
                        fs::copy(entry.path(), after / entry.path().filename(), fs::copy_options::overwrite_existing);
                    }
                }
            });
    }

    std::string Errors() const { return ReadAll(scratch + "/stderr_" + std::to_string(runs_) + ".txt"); }

    // A file of the storage folder as the last run left it.
    std::string Stored(const std::string& name) const { return ReadAll((after / name).string()); }
    bool IsStored(const std::string& name) const { return fs::exists(after / name); }

    std::string storage;
    fs::path after;
    int runs_ = 0;

private:
    // The files, in the folder as it is to be; false when this machine
    // gives no file system of our own (no mount namespace).
    bool MakeFolder(const std::map<std::string, std::string>& files, Folder folder) {
        if (folder != Folder::Plain && !OwnMounts()) return false;
        if (folder != Folder::Plain && mount("tmpfs", storage.c_str(), "tmpfs", 0, "size=512k") != 0) return false;
        WriteAll(storage + "/config.lua", kConfig);
        for (const auto& f : files) WriteAll(storage + "/" + f.first, f.second);
        if (folder == Folder::ReadOnly) {
            return mount("tmpfs", storage.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        if (folder == Folder::Full) {
            FILE* filler = std::fopen((storage + "/filler").c_str(), "wb");
            if (!filler) return false;
            const std::string block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
            }
            std::fclose(filler);
        }
        return true;
    }

    // A mount namespace of this process's own: as root directly, else in a
    // user namespace where this user is root.
    static bool OwnMounts() {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            WriteAll("/proc/self/setgroups", "deny");
            WriteAll("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            WriteAll("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

};

bool Has(const std::vector<std::string>& told, const std::string& key) {
    return std::find(told.begin(), told.end(), key) != told.end();
}

// A player list that is lost (missing, empty, unreadable without a backup,
// or naming nobody) beside the player's progress: the list is made again
// from the file, the player comes back in it, their progress is the one
// played and stays on disk, and the player is told.
TEST_F(StorageCasesTest, ALostPlayerListIsMadeAgainFromThePlayersFiles) {
    const struct {
        const char* what;
        const char* list;  // null: none
        const char* name;  // the player's name in the list made again
    } cases[] = {
        {"a missing list", nullptr, "Player 1"},
        {"an empty list", "", "Player 1"},
        {"a list that cannot be read", "name = { \"Ann\"\" };", "Player 1"},
        {"a list whose player is not marked live", nullptr, "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> files = {{"profile_0.lua", PlayerFile(8000, 1)},
                                                    {"profile_2.lua.bak", PlayerFile(900, 3)}};
        if (c.list) files["profile_list.lua"] = c.list;
        if (std::string(c.name) == "Ann") files["profile_list.lua"] = ListFile("0,0,0,0,0,0", "Ann");
        campaign::RoadPlan plan;
        plan.quit_at_chapter = 0;  // on to the map, and leave
        const campaign::RoadRun run = Play(files, Folder::Plain, plan);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(Has(run.told, "list_rebuilt")) << "the player is told";
        const std::string list = Stored("profile_list.lua");
        EXPECT_NE(list.find("is_live = { 1,1,0,0,0,0 };"), std::string::npos) << list;
        EXPECT_NE(list.find("name = { \"" + std::string(c.name) + "\",\"Player 3\","), std::string::npos) << list;
        EXPECT_NE(list.find("slot = { 0,2,"), std::string::npos) << list;
        const std::string progress = Stored("profile_0.lua");
        EXPECT_EQ(Value(progress, "gold"), "8000") << "the player's progress was played and kept";
        EXPECT_EQ(Value(progress, "level_common"), "1");
        EXPECT_EQ(Value(Stored("profile_2.lua.bak"), "gold"), "900") << "a player with only a backup is kept";
        for (const char* name : {"profile_list.lua", "profile_list.lua.bak", "profile_list.lua.broken", "profile_0.lua",
                                 "profile_0.lua.bak", "profile_2.lua", "profile_2.lua.bak"}) {
            fs::remove(storage + "/" + name);
        }
    }
}

// A value of the wrong type in a player's file is taken from the backup,
// or else a new player's, and every other value is kept.
TEST_F(StorageCasesTest, AValueOfTheWrongTypeCostsThatValueAtMost) {
    const struct {
        const char* what;
        const char* value;
        bool backup;
        const char* gold;
        const char* told;
    } cases[] = {
        {"gold that is a list, with a backup", "{ 500 }", true, "7000", "from_backup"},
        {"gold that is a word, without a backup", "\"five hundred\"", false, "150", "values_reset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string good = PlayerFile(8000, 1);
        std::map<std::string, std::string> files = {
            {"profile_list.lua", ListFile("1,0,0,0,0,0", "Ann")},
            {"profile_0.lua", std::regex_replace(good, std::regex("\ngold = 8000;"), std::string("\ngold = ") + c.value + ";")}};
        if (c.backup) files["profile_0.lua.bak"] = PlayerFile(7000, 1);
        campaign::RoadPlan plan;
        plan.quit_at_chapter = 0;
        const campaign::RoadRun run = Play(files, Folder::Plain, plan);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(Has(run.told, c.told)) << "the player is told";
        const std::string progress = Stored("profile_0.lua");
        EXPECT_EQ(Value(progress, "gold"), c.gold);
        EXPECT_EQ(Value(progress, "level_common"), "1") << "the rest of the progress is kept";
        EXPECT_NE(Stored("profile_list.lua").find("\"Ann\""), std::string::npos);
        EXPECT_FALSE(IsStored("profile_0.lua.broken"));
        for (const char* name : {"profile_0.lua.bak", "profile_list.lua.bak"}) fs::remove(storage + "/" + name);
    }
}

// A folder that cannot be written, or a full disk: a level is won and its
// saves fail. The player is told why, the game goes on to the end, the
// files on disk stay as they were, and the game ends with a failure.
TEST_F(StorageCasesTest, ASaveThatFailsIsToldAndLeavesTheOldFiles) {
    const struct {
        const char* what;
        Folder folder;
        const char* told;
    } cases[] = {
        {"a read-only folder", Folder::ReadOnly, "folder_not_writable"},
        {"a full disk", Folder::Full, "disk_full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, std::string> files = {{"profile_list.lua", ListFile("1,0,0,0,0,0", "Ann")},
                                                          {"profile_0.lua", PlayerFile(8000, 1)}};
        campaign::RoadPlan plan;
        plan.quit_after_wins = 1;
        const campaign::RoadRun run = Play(files, c.folder, plan);
        if (run.skipped) GTEST_SKIP() << "no file system of a test's own on this machine: " << run.failure;
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.code, 1) << "the end of the game says the saves failed";
        ASSERT_FALSE(run.told.empty());
        EXPECT_EQ(run.told[0], c.told) << "the player is told why";
        EXPECT_EQ(std::count(run.told.begin(), run.told.end(), c.told), 1) << "once a session";
        EXPECT_EQ(Stored("profile_0.lua"), files.at("profile_0.lua")) << "the old files stay as they were";
        EXPECT_EQ(Stored("profile_list.lua"), files.at("profile_list.lua"));
        // The log could not be written there either: its lines went to
        // standard error.
        std::vector<std::string> errors;
        std::istringstream stream(Errors());
        for (std::string line; std::getline(stream, line);) errors.push_back(line);
        EXPECT_EQ(testing_support::CountEvents(errors, game::Event::kNoticeShown, {c.told}), 1);
    }
}

// The close button in the moment a level is won: no question whether to
// leave an unfinished level, and the win is on disk.
TEST_F(StorageCasesTest, AQuitRightAfterAWinKeepsTheWin) {
    const std::map<std::string, std::string> files = {{"profile_list.lua", ListFile("1,0,0,0,0,0", "Ann")},
                                                      {"profile_0.lua", PlayerFile(8000, 1)}};
    campaign::RoadPlan plan;
    plan.quit_after_wins = 1;
    plan.close_at_win = true;
    const campaign::RoadRun run = Play(files, Folder::Plain, plan);
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(std::count(run.opened.begin(), run.opened.end(), game::ScreenName(game::Screen::kExitInLevel)), 0)
        << "no exit question over a won level";
    const std::string progress = Stored("profile_0.lua");
    EXPECT_EQ(Value(progress, "level_common"), "2") << "the win is on disk";
    EXPECT_GT(std::atoi(Value(progress, "gold").c_str()), run.gold_at_quit) << "with its gold";
}

}  // namespace
