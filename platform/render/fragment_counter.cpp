/*
 * Reuses one occlusion query, generated at the first Begin, for the samples drawn between Begin
 * and End.
 */
#include "platform/render/fragment_counter.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {
namespace render {

void FragmentCounter::Begin() {
    if (active_) return;
    if (query_ == 0) {
        GLuint query = 0;
        glGenQueries(1, &query);
        query_ = query;
    }
    glBeginQuery(GL_SAMPLES_PASSED, query_);
    active_ = true;
}

void FragmentCounter::End() {
    if (!active_) return;
    glEndQuery(GL_SAMPLES_PASSED);
    active_ = false;
    counted_ = true;
}

uint64_t FragmentCounter::Take() {
    // Clearing counted_ hands each count out once: a second Take before the next End gives 0.
    if (!counted_) return 0;
    counted_ = false;
    GLuint samples = 0;
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
    return samples;
}

}  // namespace render
}  // namespace platform
