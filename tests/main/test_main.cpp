// Main of every test binary: the environment a headless test run needs,
// unless the caller set it already.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("TERN_NO_MESSAGE_BOXES", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TEST_DATA_DIR", TEST_DATA_DIR_DEFAULT, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
