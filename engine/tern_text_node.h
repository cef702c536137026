// Text nodes. (Only the global word-wrap mode exists yet.)
#pragma once
namespace tern_engine {
void SetWordWrapMode(int mode);
int GetWordWrapMode();
}
