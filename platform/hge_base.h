// What both HGE implementations share: the stored states, the log file and
// the interface's reference count.
#pragma once

#include <map>
#include <string>

#include "platform/hge.h"

namespace platform {

class HgeBase : public HGE {
public:
    void Release() override;

    void System_Log(const char* text) override;
    const char* System_GetErrorMessage() override { return error_.c_str(); }

    void System_SetState(hgeBoolState state, bool value) override;
    void System_SetState(hgeFuncState state, hgeCallback value) override;
    void System_SetState(hgeHwndState state, void* value) override;
    void System_SetState(hgeIntState state, int value) override;
    void System_SetState(hgeStringState state, const char* value) override;
    bool System_GetState(hgeBoolState state) override;
    hgeCallback System_GetState(hgeFuncState state) override;
    void* System_GetState(hgeHwndState state) override;
    int System_GetState(hgeIntState state) override;
    const char* System_GetState(hgeStringState state) override;

    const std::string& LogFile() const { return log_file_; }

protected:
    HgeBase();
    ~HgeBase() override = default;

    // Hooks for states whose change the implementation must act on.
    virtual void OnWindowedChanged(bool windowed) {}
    // What HGE_FULLSCREENSHOWN reads: full screen as asked, where nothing
    // can tell otherwise.
    virtual bool IsFullscreenShown() { return !bools_[HGE_WINDOWED]; }
    virtual void OnTitleChanged(const std::string& title) {}
    virtual void OnHideMouseChanged(bool hide) {}

    bool CallFunc(hgeFuncState state, bool if_unset);

    std::string error_;
    std::map<int, bool> bools_;
    std::map<int, hgeCallback> funcs_;
    std::map<int, int> ints_;
    std::map<int, std::string> strings_;
    // HGE_TEXTUREFILTER as a field: every quad drawn reads it.
    bool texture_filter_ = true;
    void* hwnd_ = nullptr;
    void* hwnd_parent_ = nullptr;

private:
    std::string log_file_;
};

// Used by hgeCreate and HgeBase::Release to share one interface.
namespace detail {
HGE* AcquireShared();
bool ReleaseShared(HGE* hge);  // true when the last reference went
}  // namespace detail

}  // namespace platform
