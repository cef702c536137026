#include "engine/tern_text_node.h"
namespace tern_engine {
namespace {
int g_word_wrap_mode = 0;
}
void SetWordWrapMode(int mode) { g_word_wrap_mode = mode; }
int GetWordWrapMode() { return g_word_wrap_mode; }
}  // namespace tern_engine
