#include "tests/campaign/xdotool_hands.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/hge.h"

namespace campaign {

namespace {

// xdotool's name of a key the player presses.
std::string KeyName(int key) {
    switch (key) {
        case HGEK_ESCAPE: return "Escape";
        case HGEK_ENTER: return "Return";
        case HGEK_RIGHT: return "Right";
        case HGEK_LEFT: return "Left";
        case HGEK_SHIFT: return "shift";
        default: break;
    }
    if (key >= HGEK_A && key <= HGEK_Z) return std::string(1, static_cast<char>('a' + (key - HGEK_A)));
    return std::string();
}

}  // namespace

void XdotoolHands::Run(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("xdotool"));
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp("xdotool", argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
}

// The pointer rests a moment before the press, as a hand's does: hover
// effects and hit tests see it there first.
void XdotoolHands::Click(float x, float y) {
    Run({"mousemove", std::to_string(static_cast<int>(x) + x_), std::to_string(static_cast<int>(y) + y_)});
    Run({"sleep", "0.25", "mousedown", "1", "sleep", "0.15", "mouseup", "1"});
}

void XdotoolHands::Key(int key) {
    const std::string name = KeyName(key);
    if (!name.empty()) Run({"keydown", name, "sleep", "0.15", "keyup", name});
}

void XdotoolHands::Chord(int key, int arrow) {
    const std::string k = KeyName(key), a = KeyName(arrow);
    Run({"keydown", "shift", "keydown", k, "sleep", "0.2", "key", a, "sleep", "0.2", "keyup", k, "keyup", "shift"});
}

void XdotoolHands::Type(const std::string& text) {
    for (char c : text) {
        const std::string name = c == '\r' ? "Return" : std::string(1, c);
        Run({"keydown", name, "sleep", "0.15", "keyup", name});
        Run({"sleep", "0.3"});
    }
}

// The window manager's close button sends the program a close request;
// the display here has none, so the request goes as the signal the game
// takes for it.
void XdotoolHands::CloseWindow() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

}  // namespace campaign
