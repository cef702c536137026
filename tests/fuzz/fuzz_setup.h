// What every fuzz target shares: the recording HGE attached to the engine,
// a scratch storage folder emptied before each input, and a check that ends
// the run loudly. The same targets run under libFuzzer and, on every test
// run, over their corpus through replay_main.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Makes the engine ready once and empties the storage folder; call first.
void BeginInput();
// Writes the input into the storage folder under that name.
void PutFile(const std::string& name, const uint8_t* data, size_t size);
// Prints what failed and aborts, so that the fuzzer keeps the input.
void Check(bool ok, const char* what);

}  // namespace fuzz
