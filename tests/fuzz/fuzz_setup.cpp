#include "tests/fuzz/fuzz_setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "platform/fake_hge.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

std::string g_storage;

void RemoveStorage() {
    std::error_code ignored;
    if (!g_storage.empty()) fs::remove_all(g_storage, ignored);
}

void SetUpOnce() {
    setenv("TERN_NO_MESSAGE_BOXES", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // In memory where the machine offers it: every save is synced, and a
    // synced write to a disk costs more than the whole input otherwise.
    char shm_pattern[] = "/dev/shm/aurenfield-fuzz-XXXXXX";
    char tmp_pattern[] = "/tmp/aurenfield-fuzz-XXXXXX";
    char* pattern = mkdtemp(shm_pattern) ? shm_pattern : tmp_pattern;
    if (pattern == tmp_pattern && !mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_storage = pattern;
    std::atexit(RemoveStorage);
    platform::FakeHge::Install();
    // No log file: the fake keeps no lines then, so a long run does not grow.
    tern_engine::AttachHgeForTests(hgeCreate(HGE_VERSION), g_storage);
}

}  // namespace

void BeginInput() {
    if (g_storage.empty()) SetUpOnce();
    for (const auto& entry : fs::directory_iterator(g_storage)) fs::remove_all(entry.path());
    tern_engine::SetDefaultConfig();
}

void PutFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(g_storage + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
