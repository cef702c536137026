/*
 * Gives each engine test a fresh folder, environment and engine state, then puts the process back.
 * SetUp moves into the scratch folder, resets the core and installs the fake; a test may then call
 * AttachFake to connect it. TearDown resets the engine parts while the fake is still installed,
 * and returns to the old folder last.
 */
#include "tests/support/engine_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"

namespace testing_support {

namespace fs = std::filesystem;

void EngineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which would otherwise make nested
        // folders.
        if (c == '/') c = '_';
    }
    old_cwd_ = fs::current_path().string();
    scratch = (fs::current_path() / "scratch" / name).string();
    // TearDown leaves the folder in place, so files from an earlier run are cleared here.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset variable and an empty one differ, so the flag decides whether TearDown sets or
    // unsets it.
    had_xdg_ = xdg != nullptr;
    if (xdg) old_xdg_ = xdg;
    ::setenv("XDG_DATA_HOME", (scratch + "/home").c_str(), 1);
    tern_engine::ResetEngineForTests();
    // Each test draws the numbers a fresh process draws, whatever ran before.
    tern_engine::SetRandomState(0);
    tern_engine::SetDefaultConfig();
    platform::FakeHge::Install();
}

void EngineTest::TearDown() {
    tern_engine::ResetResourceManagerForTests();
    tern_engine::ResetSoundForTests();
    tern_engine::ResetEngineForTests();
    platform::FakeHge::Uninstall();
    fake = nullptr;
    if (had_xdg_) {
        ::setenv("XDG_DATA_HOME", old_xdg_.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::current_path(old_cwd_);
}

void EngineTest::AttachFake() {
    HGE* hge = hgeCreate(HGE_VERSION);
    fake = platform::FakeHge::Instance();
    tern_engine::AttachHgeForTests(hge, scratch);
    hge->System_SetState(HGE_LOGFILE, (scratch + "/game.log").c_str());
}

std::string EngineTest::ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void EngineTest::WriteFile(const std::string& path, const std::string& text) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> EngineTest::LogLines() const {
    platform::FakeHge* f = platform::FakeHge::Instance();
    return f ? f->log_lines : std::vector<std::string>();
}

int EngineTest::CountLogLines(const std::string& needle) const {
    int n = 0;
    for (const std::string& line : LogLines()) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (line.find(needle) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace testing_support
