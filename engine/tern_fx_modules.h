// The registry of animation modules. (Only its start-up call exists yet.)
#pragma once
namespace tern_engine {
void RegisterFXModules();
}
