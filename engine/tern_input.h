// The per-frame key table. (Only the refresh call exists yet.)
#pragma once
namespace tern_engine {
void UpdateInput();
}
