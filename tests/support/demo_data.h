// Where the shipped demo data lies, seen from the tests' own data folder:
// the tests that check the game's real data read it from there.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

inline std::string DemoDataDir() {
    const char* dir = std::getenv("TEST_DATA_DIR");
    return std::string(dir ? dir : ".") + "/../../data";
}

}  // namespace testing_support
