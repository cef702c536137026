#include "engine/tern_cursor.h"
namespace tern_engine {
void InitCursors() {}
void UpdateCursor() {}
}
