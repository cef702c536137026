#include "engine/tern_resource_manager.h"
namespace tern_engine {
void ClearResources() {}
}
