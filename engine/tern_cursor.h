// The mouse pointer. (Only the start-up and per-frame calls exist yet.)
#pragma once
namespace tern_engine {
void InitCursors();
void UpdateCursor();
}
