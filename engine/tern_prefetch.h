// Asks the processor for memory a walk will reach soon. Scene nodes,
// effects and particles lie scattered over the heap, and a frame walks
// thousands of them: asking a few places ahead hides the wait for memory.
// A hint only: it never faults and changes no result.
#pragma once

namespace tern_engine {

const int kCacheLine = 64;

// The cache lines from `at` on, `lines` of them.
inline void PrefetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(p + kCacheLine * line);
}

// Every line an object of `bytes` bytes at `at` touches.
inline void PrefetchObject(const void* at, unsigned long bytes) {
    const char* p = static_cast<const char*>(at);
    for (unsigned long b = 0; b < bytes; b += kCacheLine) __builtin_prefetch(p + b);
    __builtin_prefetch(p + bytes - 1);
}

}  // namespace tern_engine
