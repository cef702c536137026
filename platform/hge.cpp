/*
 * Keeps one engine interface for the whole process, made on the first successful request and
 * counted so that it goes with its last holder.
 */
#include "platform/hge.h"

#include "platform/hge_base.h"
#include "platform/sdl_hge.h"

namespace {
HGE* (*g_factory)() = nullptr;
HGE* g_instance = nullptr;
int g_refs = 0;
}  // namespace

HGE* hgeCreate(int version) {
    if (version != HGE_VERSION) return nullptr;
    return platform::detail::AcquireShared();
}

namespace platform {

void SetHgeFactory(HGE* (*factory)()) { g_factory = factory; }

namespace detail {

HGE* AcquireShared() {
    // A factory set while an instance lives takes effect only after that one is released.
    if (!g_instance) g_instance = g_factory ? g_factory() : CreateSdlHge();
    if (g_instance) ++g_refs;
    return g_instance;
}

bool ReleaseShared(HGE* hge) {
    if (hge != g_instance) return true;  // not the shared one: its owner goes
    if (--g_refs > 0) return false;
    g_instance = nullptr;
    g_refs = 0;
    return true;
}

}  // namespace detail
}  // namespace platform
