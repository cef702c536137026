// Decoded sounds shared between the samples loaded from the same bytes.
// The game names one file under many sounds (one click for thirty buttons)
// and loads each name as a sample of its own: decoded once and held once,
// a level's sounds take about half the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/audio/pcm_sound.h"

namespace platform::audio {

class SoundShelf {
public:
    // The sound these bytes decode to: the one a sample still holds, or a
    // new decoding. Bytes are told apart by their size and a 64-bit hash of
    // them. A BASS error code, as DecodeSound gives.
    int Decode(const uint8_t* data, size_t size, std::shared_ptr<const PcmSound>* out);

private:
    // Size and hash of the bytes; nothing is kept once no sample holds it.
    std::map<std::pair<size_t, size_t>, std::weak_ptr<const PcmSound>> held_;
};

}  // namespace platform::audio
