// Named resources in groups. (Only the shut-down call exists yet.)
#pragma once
namespace tern_engine {
void ClearResources();
}
