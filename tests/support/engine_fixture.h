// A test with the recording HGE installed, a scratch folder of its own as
// the per-user data home, and the engine core reset around it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake_hge.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the interface and attaches it to the core without starting the
    // engine; the log goes to <scratch>/game.log.
    void AttachFake();

    std::string ReadFile(const std::string& path) const;
    void WriteFile(const std::string& path, const std::string& text) const;
    // Log lines written so far (also those of a real start).
    std::vector<std::string> LogLines() const;
    int CountLogLines(const std::string& needle) const;

    std::string scratch;  // absolute, without a trailing slash
    platform::FakeHge* fake = nullptr;

private:
    std::string old_cwd_;
    std::string old_xdg_;
    bool had_xdg_ = false;
};

}  // namespace testing_support
