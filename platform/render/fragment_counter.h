// Counts the fragments a frame draws with an occlusion query (GL 1.5). On
// a machine without a GPU, painting fragments is most of a frame's cost.
#pragma once

#include <cstdint>

namespace platform {
namespace render {

class FragmentCounter {
public:
    // With the context current.
    void Begin();
    void End();
    // Waits for the driver to finish what was counted; 0 when nothing was.
    uint64_t Take();
    // The context is going: its query goes with it.
    void Forget() { query_ = 0, active_ = counted_ = false; }

private:
    uint32_t query_ = 0;
    bool active_ = false, counted_ = false;
};

}  // namespace render
}  // namespace platform
