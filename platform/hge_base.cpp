#include "platform/hge_base.h"

#include <cstdio>

#include "platform/os.h"

namespace platform {

HgeBase::HgeBase() {
    bools_[HGE_WINDOWED] = false;
    bools_[HGE_ZBUFFER] = false;
    bools_[HGE_TEXTUREFILTER] = true;
    bools_[HGE_USESOUND] = true;
    bools_[HGE_DONTSUSPEND] = false;
    bools_[HGE_HIDEMOUSE] = true;
    bools_[HGE_SHOWSPLASH] = false;
    ints_[HGE_SCREENWIDTH] = 1024;
    ints_[HGE_SCREENHEIGHT] = 768;
    ints_[HGE_SCREENBPP] = 32;
    ints_[HGE_FPS] = 0;
    ints_[HGE_FULLSCREENWIDTH] = -1;
    ints_[HGE_FULLSCREENHEIGHT] = -1;
    strings_[HGE_TITLE] = "HGE";
}

void HgeBase::Release() {
    if (detail::ReleaseShared(this)) delete this;
}

void HgeBase::System_Log(const char* text) {
    if (log_file_.empty() || !text) return;
    // Opened per line so that every line is on disk even if the game dies.
    // A folder that cannot be written (read-only, full) must not swallow
    // the lines that say so: a line the file did not take goes to standard
    // error instead.
    FILE* f = OpenFile(log_file_, "a");
    bool written = f && std::fputs(text, f) >= 0 && std::fputc('\n', f) != EOF;
    if (f && std::fclose(f) != 0) written = false;  // a full disk fails only here
    if (!written) {
        std::fputs(text, stderr);
        std::fputc('\n', stderr);
    }
}

void HgeBase::System_SetState(hgeBoolState state, bool value) {
    bool old = bools_[state];
    bools_[state] = value;
    if (state == HGE_TEXTUREFILTER) texture_filter_ = value;
    if (old == value) return;
    if (state == HGE_WINDOWED) OnWindowedChanged(value);
    if (state == HGE_HIDEMOUSE) OnHideMouseChanged(value);
}

void HgeBase::System_SetState(hgeFuncState state, hgeCallback value) { funcs_[state] = value; }

void HgeBase::System_SetState(hgeHwndState state, void* value) {
    if (state == HGE_HWNDPARENT) hwnd_parent_ = value;  // HGE_HWND is read-only
}

void HgeBase::System_SetState(hgeIntState state, int value) { ints_[state] = value; }

void HgeBase::System_SetState(hgeStringState state, const char* value) {
    std::string text = value ? value : "";
    strings_[state] = text;
    if (state == HGE_LOGFILE) {
        log_file_ = text;
        // Each run starts its own log.
        if (!log_file_.empty()) {
            if (FILE* f = OpenFile(log_file_, "w")) std::fclose(f);
        }
    }
    if (state == HGE_TITLE) OnTitleChanged(text);
}

bool HgeBase::System_GetState(hgeBoolState state) {
    return state == HGE_FULLSCREENSHOWN ? IsFullscreenShown() : bools_[state];
}
hgeCallback HgeBase::System_GetState(hgeFuncState state) { return funcs_[state]; }
void* HgeBase::System_GetState(hgeHwndState state) {
    return state == HGE_HWND ? hwnd_ : hwnd_parent_;
}
int HgeBase::System_GetState(hgeIntState state) { return ints_[state]; }
const char* HgeBase::System_GetState(hgeStringState state) { return strings_[state].c_str(); }

bool HgeBase::CallFunc(hgeFuncState state, bool if_unset) {
    hgeCallback f = funcs_[state];
    return f ? f() : if_unset;
}

}  // namespace platform
