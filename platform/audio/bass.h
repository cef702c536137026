// The sound interface the engine's sound service is written against: BASS 2.1
// style C functions over SDL2's audio callback and our own mixer (mixer.h).
// Handles are 32-bit and 0 means "none". After each call BASS_ErrorGetCode()
// tells what went wrong (BASS_OK when nothing did). Only the game thread
// calls these; the mixer itself runs in SDL's audio thread.
#pragma once

#include <cstdint>

typedef uint32_t HSAMPLE;   // a loaded sound
typedef uint32_t HCHANNEL;  // one playback of a sound
typedef uint32_t HMUSIC;    // a tracker module; also usable as a channel

// Low word major, high word minor: version 2.1.
constexpr uint32_t BASS_VERSION_2_1 = 0x00010002;

// Sample flags (BASS_SampleLoad, BASS_SAMPLE::flags).
constexpr uint32_t BASS_SAMPLE_LOOP = 4;
// When all of a sample's playbacks are in use, a new one takes over the one
// that has been playing longest.
constexpr uint32_t BASS_SAMPLE_OVER_POS = 0x20000;

// Music flags are accepted for the interface's sake: modules always loop.
constexpr uint32_t BASS_MUSIC_LOOP = 4;

// BASS_ChannelIsActive.
constexpr uint32_t BASS_ACTIVE_STOPPED = 0;
constexpr uint32_t BASS_ACTIVE_PLAYING = 1;
constexpr uint32_t BASS_ACTIVE_PAUSED = 3;

// BASS_ChannelIsSliding: which attributes are sliding.
constexpr uint32_t BASS_SLIDE_FREQ = 1;
constexpr uint32_t BASS_SLIDE_VOL = 2;
constexpr uint32_t BASS_SLIDE_PAN = 4;

// Attribute values that mean "leave as it is" or "fade out, then stop".
constexpr int BASS_KEEP_FREQ = -1;
constexpr int BASS_KEEP_VOLUME = -1;
constexpr int BASS_KEEP_PAN = -101;
constexpr int BASS_FADE_OUT_AND_STOP = -2;

// Error codes.
constexpr int BASS_OK = 0;
constexpr int BASS_ERROR_MEM = 1;        // out of memory
constexpr int BASS_ERROR_FILEOPEN = 2;   // the file could not be opened or read
constexpr int BASS_ERROR_DRIVER = 3;     // the audio subsystem could not start
constexpr int BASS_ERROR_HANDLE = 5;     // unknown or stale handle
constexpr int BASS_ERROR_INIT = 8;       // BASS_Init has not succeeded
constexpr int BASS_ERROR_ALREADY = 14;   // already initialised
constexpr int BASS_ERROR_NOCHAN = 18;    // no playback free for the sample
constexpr int BASS_ERROR_ILLPARAM = 20;  // an argument is out of range
constexpr int BASS_ERROR_DEVICE = 23;    // the output device could not be opened
constexpr int BASS_ERROR_NOPLAY = 24;    // the channel is not playing
constexpr int BASS_ERROR_FILEFORM = 41;  // not a format we can decode

// What a sample plays with by default; playbacks already running keep theirs.
struct BASS_SAMPLE {
    uint32_t freq = 0;    // playback rate in Hz
    uint32_t volume = 0;  // 0..100
    int pan = 0;          // -100 (left) .. 100 (right)
    uint32_t flags = 0;   // BASS_SAMPLE_LOOP, BASS_SAMPLE_OVER_POS
    uint32_t length = 0;  // read only: bytes the sound would take as 16-bit PCM
    uint32_t max = 0;     // simultaneous playbacks, at least 1
    uint32_t chans = 0;   // read only: 1 or 2
};

uint32_t BASS_GetVersion();
int BASS_ErrorGetCode();

// Opens the default output at `freq` (44100 when 0), stereo. `device`,
// `flags`, `window` and `clsid` are accepted and ignored.
bool BASS_Init(int device, uint32_t freq, uint32_t flags, void* window, const void* clsid);
// Closes the output and frees every sample and music.
bool BASS_Free();
// Resumes / pauses all output; channels keep their state.
bool BASS_Start();
bool BASS_Pause();

// `file` is a path, or with `mem` a pointer to `length` bytes. From a file,
// `offset` is where the data starts and `length` 0 means "to the end".
// WAV and Ogg Vorbis. A sample from a file rests: it is checked and
// measured (decoded only where its header cannot tell its length), and its
// first BASS_SampleGetChannel decodes it.
HSAMPLE BASS_SampleLoad(bool mem, const void* file, uint32_t offset, uint32_t length,
                        uint32_t max, uint32_t flags);
bool BASS_SampleFree(HSAMPLE sample);
bool BASS_SampleGetInfo(HSAMPLE sample, BASS_SAMPLE* info);
bool BASS_SampleSetInfo(HSAMPLE sample, const BASS_SAMPLE* info);
// A new playback of the sample, stopped until BASS_ChannelPlay. With
// `onlynew` false and BASS_SAMPLE_OVER_POS set, a sample at its maximum
// takes over its longest-playing playback; otherwise it fails (NOCHAN).
HCHANNEL BASS_SampleGetChannel(HSAMPLE sample, bool onlynew);
bool BASS_SampleStop(HSAMPLE sample);
// Not in BASS: a sample loaded from a file lets its sound go again, unless
// a playback of it is in use, until its next BASS_SampleGetChannel; one
// from memory keeps it.
bool BASS_SampleRest(HSAMPLE sample);

// MOD, XM, IT, S3M and the other formats libxmp reads. `flags` and `freq`
// are accepted and ignored: modules always loop, at the output rate.
HMUSIC BASS_MusicLoad(bool mem, const void* file, uint32_t offset, uint32_t length,
                      uint32_t flags, uint32_t freq);
bool BASS_MusicFree(HMUSIC music);

// Channel calls take an HCHANNEL or an HMUSIC.
// Starts or resumes; `restart` plays from the beginning.
bool BASS_ChannelPlay(uint32_t handle, bool restart);
bool BASS_ChannelStop(uint32_t handle);
bool BASS_ChannelPause(uint32_t handle);
uint32_t BASS_ChannelIsActive(uint32_t handle);  // BASS_ACTIVE_*
// freq: 100..100000 Hz, 0 the sound's own rate, -1 keep; volume: 0..100,
// -1 keep; pan: -100..100, -101 keep. Setting an attribute ends its slide.
bool BASS_ChannelSetAttributes(uint32_t handle, int freq, int volume, int pan);
bool BASS_ChannelGetAttributes(uint32_t handle, uint32_t* freq, uint32_t* volume, int* pan);
// Slides linearly to the given values over `time_ms` of played sound. Same
// "keep" values as above; volume -2 fades out and then stops the channel.
bool BASS_ChannelSlideAttributes(uint32_t handle, int freq, int volume, int pan,
                                 uint32_t time_ms);
uint32_t BASS_ChannelIsSliding(uint32_t handle);  // BASS_SLIDE_* bits
