/*
 * Mixes loaded sounds and tracker modules into one stereo float stream. A sample holds a sound and
 * its defaults; GetChannel binds a voice to it with a copy of those defaults, Play marks the voice
 * as playing, and Mix adds up whatever is playing. Calls that take a channel handle go through
 * Find to a Target, so voices and musics share the code for stopping, attributes and slides. The
 * private helpers that touch shared state expect the caller to hold mutex_, which is not
 * recursive. Voices point at a sample's sound without owning it, so they must be cleared before
 * the sample lets it go.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::audio {

namespace {

// The top four bits of a handle tell what it names; the rest is a serial
// number that is never handed out twice, so a stale handle matches nothing.
constexpr uint32_t kKindShift = 28;
// For example, kind 2 with serial 5 makes the handle 0x20000005.
constexpr uint32_t kSerialMask = (1u << kKindShift) - 1;
constexpr uint32_t kSampleKind = 1;
constexpr uint32_t kChannelKind = 2;
constexpr uint32_t kMusicKind = 3;

uint32_t KindOf(uint32_t handle) { return handle >> kKindShift; }

}  // namespace

// At least one voice exists, so PickVoice has something to choose from. The music buffer gets its
// full size here, two floats for each frame of the largest chunk, so mixing never has to grow it.
Mixer::Mixer(int output_rate, int voices)
    : output_rate_(output_rate > 0 ? output_rate : 44100),
      voices_(static_cast<size_t>(std::max(voices, 1))),
      music_buffer_(2 * MusicSource::kMaxRenderFrames) {}

Mixer::~Mixer() = default;

uint32_t Mixer::NextHandle(uint32_t kind) {
    for (;;) {
        const uint32_t serial = ++next_serial_ & kSerialMask;
        // The counter wraps round in time; serial 0 is skipped on the way.
        if (serial == 0) continue;
        const uint32_t handle = (kind << kKindShift) | serial;
        // Only after 2^28 handles could one still be alive.
        if (FindSample(handle) == nullptr && Find(handle).state == nullptr) return handle;
    }
}

// The pointer is good only while the lock is held, since another call may free the sample
// afterwards.
Mixer::Sample* Mixer::FindSample(HSAMPLE handle) {
    if (handle == 0 || KindOf(handle) != kSampleKind) return nullptr;
    for (auto& sample : samples_) {
        if (sample->handle == handle) return sample.get();
    }
    return nullptr;
}

// An unknown or stale handle, or one that names a sample, gives an empty Target; callers test its
// state pointer for null. A voice that was taken over carries a new handle, so its old one no
// longer matches here.
Mixer::Target Mixer::Find(uint32_t handle) {
    if (handle == 0) return Target();
    if (KindOf(handle) == kChannelKind) {
        for (auto& voice : voices_) {
            if (voice.handle == handle) return TargetOf(voice);
        }
    } else if (KindOf(handle) == kMusicKind) {
        for (auto& music : musics_) {
            if (music->handle == handle) return TargetOf(*music);
        }
    }
    return Target();
}

void Mixer::SetOutputPaused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    output_paused_ = paused;
}

// ---- samples ----

int Mixer::AddSample(std::shared_ptr<const PcmSound> pcm, uint32_t max, uint32_t flags, HSAMPLE* sample) {
    *sample = 0;
    if (!pcm) return BASS_ERROR_ILLPARAM;
    // The shape is copied out first because the next line moves the sound away.
    const SoundShape shape{pcm->channels, pcm->rate, pcm->Frames()};
    return AddSampleOfShape(shape, std::move(pcm), max, flags, sample);
}

int Mixer::AddRestingSample(const SoundShape& shape, uint32_t max, uint32_t flags, HSAMPLE* sample) {
    // A null sound is what marks a sample as resting; GetChannel refuses it until WakeSample
    // supplies one.
    return AddSampleOfShape(shape, nullptr, max, flags, sample);
}

int Mixer::AddSampleOfShape(const SoundShape& shape, std::shared_ptr<const PcmSound> pcm, uint32_t max,
                            uint32_t flags, HSAMPLE* sample) {
    *sample = 0;
    // The frame limit keeps the byte length within 32 bits: 0x7FFFFFFF / 4 is 536870911 frames,
    // and at 4 bytes per stereo frame that makes 2147483644 bytes.
    if (max < 1 || shape.frames == 0 || shape.channels < 1 || shape.channels > 2 || shape.rate <= 0 ||
        shape.frames > 0x7FFFFFFF / 4) {
        return BASS_ERROR_ILLPARAM;
    }
    // The entry is filled in before locking, so the audio thread can be held up only for the
    // handle and the insertion.
    auto entry = std::make_unique<Sample>();
    entry->info.freq = static_cast<uint32_t>(shape.rate);
    entry->info.volume = 100;
    entry->info.pan = 0;
    entry->info.flags = flags & (BASS_SAMPLE_LOOP | BASS_SAMPLE_OVER_POS);
    // WakeSample later compares a decoded sound with this figure. 1000 stereo frames give 1000 * 2
    // * 2 = 4000 bytes.
    entry->info.length = static_cast<uint32_t>(shape.frames * shape.channels * 2);
    entry->info.max = max;
    entry->info.chans = static_cast<uint32_t>(shape.channels);
    entry->pcm = std::move(pcm);
    std::lock_guard<std::mutex> lock(mutex_);
    entry->handle = NextHandle(kSampleKind);
    *sample = entry->handle;
    samples_.push_back(std::move(entry));
    return BASS_OK;
}

int Mixer::FreeSample(HSAMPLE sample) {
    // Locals are destroyed in reverse order, so this has to be declared ahead of the lock guard.
    std::unique_ptr<Sample> doomed;  // destroyed after the lock is released
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(samples_.begin(), samples_.end(),
                           [sample](const auto& entry) { return entry->handle == sample; });
    if (it == samples_.end()) return BASS_ERROR_HANDLE;
    // Playing voices are cut off here, before the sound can go, and their channel handles turn
    // stale.
    for (auto& voice : voices_) {
        if (voice.sample == sample) voice = Voice();
    }
    doomed = std::move(*it);
    samples_.erase(it);
    return BASS_OK;
}

int Mixer::GetSampleInfo(HSAMPLE sample, BASS_SAMPLE* info) {
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    if (entry == nullptr) return BASS_ERROR_HANDLE;
    *info = entry->info;
    return BASS_OK;
}

int Mixer::SetSampleInfo(HSAMPLE sample, const BASS_SAMPLE& info) {
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    if (entry == nullptr) return BASS_ERROR_HANDLE;
    if (info.max < 1) return BASS_ERROR_ILLPARAM;
    // A rate of 0 keeps the present one; others are brought into range, so 50 becomes 100. Length
    // and channel count are not taken over from the caller because they describe the sound itself.
    if (info.freq != 0) entry->info.freq = std::clamp<uint32_t>(info.freq, 100, 100000);
    entry->info.volume = std::min<uint32_t>(info.volume, 100);
    entry->info.pan = std::clamp(info.pan, -100, 100);
    entry->info.flags = info.flags & (BASS_SAMPLE_LOOP | BASS_SAMPLE_OVER_POS);
    entry->info.max = info.max;
    return BASS_OK;
}

int Mixer::RestSample(HSAMPLE sample) {
    std::shared_ptr<const PcmSound> doomed;  // freed after the lock is released
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    if (entry == nullptr) return BASS_ERROR_HANDLE;
    // This pass must finish before the next one clears anything, so that a sample with one voice
    // in use keeps all its channels. A Ready voice counts as in use: its handle is out and Play
    // would need the sound. Keeping the sound still returns BASS_OK.
    for (const auto& voice : voices_) {
        const bool in_use = voice.state != State::Free && voice.state != State::Stopped;
        if (voice.sample == sample && in_use) return BASS_OK;  // it keeps its sound
    }
    // Finished playbacks point at the sound: they go with it.
    for (auto& voice : voices_) {
        if (voice.sample == sample) voice = Voice();
    }
    doomed = std::move(entry->pcm);
    entry->pcm.reset();
    return BASS_OK;
}

bool Mixer::IsResting(HSAMPLE sample) {
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    // An unknown handle gives false too, so false alone does not prove that the sample exists.
    return entry != nullptr && !entry->pcm;
}

int Mixer::WakeSample(HSAMPLE sample, std::shared_ptr<const PcmSound> pcm) {
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    if (entry == nullptr) return BASS_ERROR_HANDLE;
    // A sample that is already awake keeps its present sound, as voices may be pointing at it; the
    // one passed in is dropped.
    if (entry->pcm) return BASS_OK;
    if (!pcm || pcm->samples.size() * 2 != entry->info.length ||
        static_cast<uint32_t>(pcm->channels) != entry->info.chans) {
        return BASS_ERROR_FILEFORM;
    }
    entry->pcm = std::move(pcm);
    return BASS_OK;
}

// Chooses the voice that GetChannel will overwrite; null comes back only with an error set. The
// sample's own maximum is checked first, then the whole pool is searched.
Mixer::Voice* Mixer::PickVoice(HSAMPLE sample, const BASS_SAMPLE& info, bool only_new,
                               int* error) {
    // Paused playbacks count towards the maximum just as playing ones do; a voice that is still
    // Ready does not.
    auto is_sounding = [](const Voice& v) {
        return v.state == State::Playing || v.state == State::Paused;
    };
    auto earlier = [](const Voice* a, const Voice& b) {
        return a == nullptr || b.started < a->started;
    };

    uint32_t sounding = 0;
    Voice* longest = nullptr;
    for (auto& voice : voices_) {
        if (voice.sample == sample && is_sounding(voice)) {
            ++sounding;
            if (earlier(longest, voice)) longest = &voice;
        }
    }
    // More than the maximum can be sounding, because SetSampleInfo may lower it while playbacks
    // run. With a maximum of 2 and voices started as 7 and 9, the one started as 7 is taken over
    // if the flags allow it.
    if (sounding >= info.max) {
        if (only_new || (info.flags & BASS_SAMPLE_OVER_POS) == 0) {
            *error = BASS_ERROR_NOCHAN;
            return nullptr;
        }
        return longest;
    }

    // Cheapest to take first: unused, finished, handed out but never
    // started, and only then the longest-playing voice of the pool.
    auto rank = [](State state) {
        switch (state) {
            case State::Free: return 0;
            case State::Stopped: return 1;
            case State::Ready: return 2;
            default: return 3;
        }
    };
    Voice* best = nullptr;
    // State decides first and the start order breaks ties: a stopped voice started as 8 is taken
    // before a playing one started as 3. When every voice is playing or paused, the earliest
    // started goes, whichever sample it belongs to.
    for (auto& voice : voices_) {
        if (best == nullptr || rank(voice.state) < rank(best->state) ||
            (rank(voice.state) == rank(best->state) && voice.started < best->started)) {
            best = &voice;
        }
    }
    return best;
}

int Mixer::GetChannel(HSAMPLE sample, bool only_new, HCHANNEL* channel) {
    *channel = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Sample* entry = FindSample(sample);
    if (entry == nullptr) return BASS_ERROR_HANDLE;
    if (!entry->pcm) return BASS_ERROR_FILEFORM;  // resting: its file no longer decodes
    int error = BASS_OK;
    Voice* voice = PickVoice(sample, entry->info, only_new, &error);
    if (voice == nullptr) return error;
    *voice = Voice();
    // The voice has just been cleared, so from here on the handle of its former playback matches
    // nothing.
    voice->handle = NextHandle(kChannelKind);
    voice->sample = sample;
    // A plain pointer is enough because FreeSample and RestSample clear the voices before the
    // sound is let go.
    voice->pcm = entry->pcm.get();
    voice->state = State::Ready;
    voice->loop = (entry->info.flags & BASS_SAMPLE_LOOP) != 0;
    // Gives Ready voices an order among themselves; Play replaces the number when the voice
    // starts.
    voice->started = ++play_order_;
    voice->controls.Reset(static_cast<float>(entry->info.freq),
                          static_cast<float>(entry->info.volume),
                          static_cast<float>(entry->info.pan));
    *channel = voice->handle;
    return BASS_OK;
}

int Mixer::StopSample(HSAMPLE sample) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (FindSample(sample) == nullptr) return BASS_ERROR_HANDLE;
    // Paused and not yet started voices become Stopped as well. They keep their handles, so they
    // can be played again until they are reused or the sample rests.
    for (auto& voice : voices_) {
        if (voice.sample == sample && voice.state != State::Free) {
            StopTarget(TargetOf(voice));
        }
    }
    return BASS_OK;
}

// ---- musics ----

int Mixer::AddMusic(std::unique_ptr<MusicSource> source, HMUSIC* music) {
    *music = 0;
    if (!source) return BASS_ERROR_ILLPARAM;
    auto entry = std::make_unique<Music>();
    entry->source = std::move(source);
    // For a music the rate is just a stored attribute: MixMusic applies the two gains and takes
    // the frames as the source renders them.
    entry->controls.Reset(static_cast<float>(output_rate_), 100.0f, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    entry->handle = NextHandle(kMusicKind);
    *music = entry->handle;
    musics_.push_back(std::move(entry));
    return BASS_OK;
}

int Mixer::FreeMusic(HMUSIC music) {
    std::unique_ptr<Music> doomed;  // its decoder is freed outside the lock
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(musics_.begin(), musics_.end(),
                           [music](const auto& entry) { return entry->handle == music; });
    if (it == musics_.end()) return BASS_ERROR_HANDLE;
    // No voice refers to a music, so taking it out of the list is enough to end its playback.
    doomed = std::move(*it);
    musics_.erase(it);
    return BASS_OK;
}

// ---- channels ----

void Mixer::StopTarget(const Target& target) {
    *target.state = State::Stopped;
    target.controls->OnStopped();
    // A sample plays again from its start; a music goes on where it stopped.
    if (target.voice != nullptr) target.voice->position = 0;
}

int Mixer::Play(uint32_t handle, bool restart) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    const State before = *target.state;
    if (target.voice != nullptr) {
        if (restart) target.voice->position = 0;
        // A first start, a replay after stopping, or a restart while playing counts as a new
        // playback and goes to the back of the takeover order. A paused voice keeps its place when
        // it resumes.
        if (before != State::Paused && (before != State::Playing || restart)) {
            target.voice->started = ++play_order_;
        }
    } else if (restart) {
        // Runs under the lock, so it cannot overlap a Render call in the audio thread.
        target.music->source->Restart();
    }
    *target.state = State::Playing;
    return BASS_OK;
}

int Mixer::Stop(uint32_t handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    StopTarget(target);
    return BASS_OK;
}

int Mixer::Pause(uint32_t handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    // Pausing twice succeeds, while a channel that was never started or has stopped gives
    // BASS_ERROR_NOPLAY.
    if (*target.state == State::Paused) return BASS_OK;
    if (*target.state != State::Playing) return BASS_ERROR_NOPLAY;
    *target.state = State::Paused;
    return BASS_OK;
}

int Mixer::IsActive(uint32_t handle, uint32_t* state) {
    *state = BASS_ACTIVE_STOPPED;
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    // A Ready channel matches neither test and so reports BASS_ACTIVE_STOPPED.
    if (*target.state == State::Playing) {
        *state = output_paused_ ? BASS_ACTIVE_PAUSED : BASS_ACTIVE_PLAYING;
    } else if (*target.state == State::Paused) {
        *state = BASS_ACTIVE_PAUSED;
    }
    return BASS_OK;
}

int Mixer::SetAttributes(uint32_t handle, int freq, int volume, int pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    target.controls->Set(freq, volume, pan);
    return BASS_OK;
}

int Mixer::GetAttributes(uint32_t handle, uint32_t* freq, uint32_t* volume, int* pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    const ChannelControls& c = *target.controls;
    // During a slide this gives the value reached so far, rounded: a volume of 74.6 reads as 75.
    // Null pointers are skipped, so a caller can ask for just one attribute.
    if (freq != nullptr) *freq = static_cast<uint32_t>(std::lround(c.freq()));
    if (volume != nullptr) *volume = static_cast<uint32_t>(std::lround(c.volume()));
    if (pan != nullptr) *pan = static_cast<int>(std::lround(c.pan()));
    return BASS_OK;
}

int Mixer::Slide(uint32_t handle, int freq, int volume, int pan, uint32_t time_ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    // Widened to 64 bits before multiplying: 60000 ms at 44100 Hz passes through 2646000000, too
    // large for 32 signed bits, on its way to 2646000 frames. A time of 0 gives 0 frames, which
    // applies the values at once.
    const int64_t frames = static_cast<int64_t>(time_ms) * output_rate_ / 1000;
    // True here means a fade-out without length. Longer ones end in the mixing loops, when Advance
    // returns true.
    if (target.controls->Slide(freq, volume, pan, frames)) StopTarget(target);
    return BASS_OK;
}

int Mixer::IsSliding(uint32_t handle, uint32_t* mask) {
    *mask = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Target target = Find(handle);
    if (target.state == nullptr) return BASS_ERROR_HANDLE;
    *mask = target.controls->SlidingMask();
    return BASS_OK;
}

// ---- mixing ----

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    // Voices and musics add to the buffer, so it has to start at zero; this is also the silence
    // that a paused output returns.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (output_paused_) return;
    // Works in pieces that fit music_buffer_. If the limit were 1024, 2500 frames would go as
    // 1024, 1024 and 452.
    for (int done = 0; done < frames; done += MusicSource::kMaxRenderFrames) {
        const int chunk = std::min(frames - done, MusicSource::kMaxRenderFrames);
        float* chunk_out = out + 2 * static_cast<size_t>(done);
        for (auto& voice : voices_) {
            // The state is tested again for each chunk, so a voice that ended in an earlier one
            // adds nothing more.
            if (voice.state == State::Playing) MixVoice(voice, chunk_out, chunk);
        }
        for (auto& music : musics_) {
            if (music->state == State::Playing) MixMusic(*music, chunk_out, chunk);
        }
    }
    // Several loud sounds together must saturate, not wrap around.
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

// Adds one voice to the buffer, reading rate and gains anew for each frame so that slides take
// effect at once. On entry the position must lie below the sound's length, since it is used as an
// index without a check; the wrap and the reset in StopTarget keep it so.
void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    const PcmSound& pcm = *voice.pcm;
    const size_t length = pcm.Frames();
    const int16_t* data = pcm.samples.data();
    const size_t channels = static_cast<size_t>(pcm.channels);
    const size_t right = channels - 1;  // a mono sound feeds both sides
    ChannelControls& controls = voice.controls;
    for (int i = 0; i < frames; ++i) {
        // Linear interpolation between this frame and the next (the start
        // again when looping) lets any rate play from one decoded copy.
        const size_t index = static_cast<size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(index));
        // The last frame of a sound that does not loop blends with itself, which avoids reading
        // past the end. With 100 frames and position 99.25, a looping sound mixes three quarters
        // of frame 99 with one quarter of frame 0.
        const size_t next = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
        const int16_t* a = data + index * channels;
        const int16_t* b = data + next * channels;
        // With neighbours 100 and 200 and a fraction of 0.25 this gives 125 before scaling. The
        // difference is taken as int, so two extreme 16-bit values cannot overflow it.
        const float left_sample = (a[0] + (b[0] - a[0]) * frac) * (1.0f / PcmSound::kScale);
        const float right_sample = (a[right] + (b[right] - a[right]) * frac) * (1.0f / PcmSound::kScale);
        out[2 * i] += left_sample * controls.LeftGain();
        out[2 * i + 1] += right_sample * controls.RightGain();

        // A 22050 Hz sound on a 44100 Hz output moves 0.5 frames at a time, so every second output
        // frame falls halfway between two of its own.
        voice.position += controls.freq() / static_cast<double>(output_rate_);
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.loop) {
                StopTarget(TargetOf(voice));
                return;
            }
            // One step can pass the end more than once, so a single subtraction would not do: a
            // one-frame sound at 100000 Hz on a 44100 Hz output moves about 2.27 and must land on
            // 0.27.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        // Slides move after the frame is written, so a fade-out from 100 over 4 frames is heard at
        // 100, 75, 50 and 25, and then the voice stops.
        if (controls.Advance()) {
            StopTarget(TargetOf(voice));
            return;
        }
    }
}

// All musics share one buffer, which works because each is added to the output before the next one
// renders. The caller must not ask for more than kMaxRenderFrames; the chunks in Mix see to that.
void Mixer::MixMusic(Music& music, float* out, int frames) {
    float* rendered = music_buffer_.data();
    music.source->Render(rendered, frames);
    ChannelControls& controls = music.controls;
    for (int i = 0; i < frames; ++i) {
        out[2 * i] += rendered[2 * i] * controls.LeftGain();
        out[2 * i + 1] += rendered[2 * i + 1] * controls.RightGain();
        // Stopping leaves the source where it is, so a later Play without restart goes on from
        // there.
        if (controls.Advance()) {
            StopTarget(TargetOf(music));
            return;
        }
    }
}

}  // namespace platform::audio
