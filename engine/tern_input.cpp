#include "engine/tern_input.h"
namespace tern_engine {
void UpdateInput() {}
}
