/*
 * Plays a tracker module through libxmp and turns its 16-bit output into floats for the mixer.
 * Load builds the context, module and player in that order, and the destructor takes them down in
 * reverse. While no player runs, Render gives silence.
 */
#include "platform/audio/tracker_music.h"

#include <xmp.h>

#include <algorithm>
#include <type_traits>

#include "platform/audio/bass.h"

namespace platform::audio {

static_assert(std::is_same_v<xmp_context, char*>, "tracker_music.h stores the context as char*");

std::unique_ptr<TrackerMusic> TrackerMusic::Load(const uint8_t* data, size_t size, int rate,
                                                 int* error) {
    *error = BASS_OK;
    xmp_context context = xmp_create_context();
    if (context == nullptr) {
        *error = BASS_ERROR_MEM;
        return nullptr;
    }
    if (xmp_load_module_from_memory(context, data, static_cast<long>(size)) != 0) {
        xmp_free_context(context);
        *error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    // The module is loaded by now, so it has to be released before its context.
    if (xmp_start_player(context, rate, 0) != 0) {
        xmp_release_module(context);
        xmp_free_context(context);
        *error = BASS_ERROR_MEM;
        return nullptr;
    }
    return std::unique_ptr<TrackerMusic>(new TrackerMusic(context, rate));
}

// The buffer gets its full size here, 2 * 512 samples, so that Render need not allocate in the
// audio thread.
TrackerMusic::TrackerMusic(char* context, int rate)
    : context_(context), rate_(rate), pcm_(2 * static_cast<size_t>(kMaxRenderFrames)) {}

TrackerMusic::~TrackerMusic() {
    if (playing_) xmp_end_player(context_);
    xmp_release_module(context_);
    xmp_free_context(context_);
}

void TrackerMusic::Render(float* out, int frames) {
    // pcm_ holds no more than this many frames.
    frames = std::min(frames, kMaxRenderFrames);
    // A loop count of 0 plays on forever: the module starts over at its end.
    const int bytes = frames * 2 * static_cast<int>(sizeof(int16_t));
    if (!playing_ || xmp_play_buffer(context_, pcm_.data(), bytes, 0) != 0) {
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = pcm_[i] / 32768.0f;
}

void TrackerMusic::Restart() {
    // A fresh player also forgets tempo changes and effects still running.
    if (playing_) xmp_end_player(context_);
    // If the new player fails to start, playing_ turns false: Render is silent and the destructor
    // skips xmp_end_player. A later Restart tries again.
    playing_ = xmp_start_player(context_, rate_, 0) == 0;
}

}  // namespace platform::audio
