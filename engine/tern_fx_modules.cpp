#include "engine/tern_fx_modules.h"
namespace tern_engine {
void RegisterFXModules() {}
}
