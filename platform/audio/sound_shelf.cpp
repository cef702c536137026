/*
 * Decodes sounds through DecodeSound and hands out the copy already in memory while somebody still
 * holds it.
 */
#include "platform/audio/sound_shelf.h"

#include <string_view>

#include "platform/audio/bass.h"
#include "platform/audio/sound_decoder.h"

namespace platform::audio {

int SoundShelf::Decode(const uint8_t* data, size_t size, std::shared_ptr<const PcmSound>* out) {
    out->reset();
    const std::pair<size_t, size_t> key(
        size, std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data), size)));
    auto it = held_.find(key);
    if (it != held_.end()) {
        // lock() gives null once the last holder has let go; the dead entry is then dropped and
        // the bytes are decoded anew.
        if ((*out = it->second.lock())) return BASS_OK;
        held_.erase(it);
    }
    auto pcm = std::make_shared<PcmSound>();
    const int error = DecodeSound(data, size, pcm.get());
    if (error != BASS_OK) return error;
    // Only a weak reference stays here, and failed decodings are never stored.
    held_[key] = pcm;
    *out = std::move(pcm);
    return BASS_OK;
}

}  // namespace platform::audio
