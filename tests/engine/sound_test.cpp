// The sound service over the real mixer and SDL's dummy output. Values are
// read back from the channels; where a fade must run, the test waits for the
// output to play it, and where values must hold still it pauses the output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tern_config.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "engine/tern_sound_state.h"
#include "platform/audio/bass.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

using Clock = std::chrono::steady_clock;

// Appends the low bytes of value, least significant first, as RIFF fields are stored: 44100 is
// 0xAC44, so four bytes give 44 AC 00 00.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// Mono 16-bit PCM at 44100 Hz holding one value.
std::string MakeWav(int frames) {
    std::string wav = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
    // the data header, then two bytes per frame. For 4410 frames that is 8856.
    PutLE(wav, 36 + 2 * frames, 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, 44100, 4);
    // Bytes per second, 44100 frames of 2 bytes each. The block size and the bits per sample that
    // follow must agree with it.
    PutLE(wav, 88200, 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, 2 * frames, 4);
    for (int i = 0; i < frames; ++i) PutLE(wav, 8000, 2);
    return wav;
}

// A ProTracker module: one pattern with one looped note.
std::string MakeMod() {
    constexpr size_t kSampleBytes = 64;
    // 1084 bytes of header, then one pattern of 64 rows x 4 channels x 4 bytes = 1024, then the
    // sample data. The zero fill leaves the other samples empty and points every song position at
    // pattern 0.
    std::string mod(1084 + 1024 + kSampleBytes, '\0');
    // The first sample header follows the 20-byte title. Its 16-bit fields are big-endian, so
    // setting only the low byte is enough for 32 words. With the loop start left at 0, the loop
    // covers the whole sample and the note never runs out.
    char* sample = &mod[20];
    sample[23] = kSampleBytes / 2;  // length in words
    sample[25] = 64;                // volume
    sample[29] = kSampleBytes / 2;  // loop length in words
    mod[950] = 1;                   // song length
    mod[951] = 127;
    std::memcpy(&mod[1080], "M.K.", 4);
    // The period 428 is 0x1AC: the 1 goes into the low half of the first byte and AC into the
    // second. The high half of the third byte carries the low digit of the sample number.
    mod[1084] = 428 >> 8;  // period of C-2, sample 1
    mod[1085] = static_cast<char>(428 & 0xFF);
    mod[1086] = 0x10;
    // One cycle of a square wave in signed 8-bit values, +80 for the first half and -80 for the
    // second.
    for (size_t i = 0; i < kSampleBytes; ++i) mod[1084 + 1024 + i] = static_cast<char>(i < 32 ? 0x50 : 0xB0);
    return mod;
}

// Own volumes chosen so that each sound's effective volume at group volume
// 50 is distinct: effect 40, beep 50, music_a 50, music_b 30, tracker 45.
const char* const kSounds = R"(SOUNDS = {
    effect = { "sounds\\effect.wav", 0, true, 80 },
    beep = { "sounds\\beep.wav", 0, false, 100 },
    music_a = { "sounds\\music_a.wav", 1, true, 100 },
    music_b = { "sounds\\music_b.wav", 1, true, 60 },
    tracker = { "sounds\\tune.mod", 2, true, 90 },
    broken_tracker = { "sounds\\broken.mod", 2, true, 100 },
    no_file = { "sounds\\missing.wav", 0, false, 100 },
    bad_group = { "sounds\\effect.wav", 3, false, 100 },
    not_a_table = 5,
})";

// Gives each test a freshly started sound service with its own sound files and SOUNDS table, and
// both configured volumes at 50. Nothing is loaded at the start; a sound loads when a test first
// loads or plays it. The helpers read handles from SoundState and ask the mixer about them, so the
// checks see what is really sounding and not only what the service has noted.
class SoundTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SoundState and the output are global and outlive a test, so they are reset here as well
        // as in TearDown.
        ResetSoundForTests();
        AttachFake();
        WriteFile(scratch + "/sounds/effect.wav", MakeWav(4410));
        WriteFile(scratch + "/sounds/beep.wav", MakeWav(8820));
        WriteFile(scratch + "/sounds/music_a.wav", MakeWav(4410));
        WriteFile(scratch + "/sounds/music_b.wav", MakeWav(4410));
        WriteFile(scratch + "/sounds/tune.mod", MakeMod());
        WriteFile(scratch + "/sounds/broken.mod", "not a module");
        ASSERT_EQ(0, Lua::GetEngineState()->DoString(kSounds));
        // These must be set before InitSound, which copies them into the group volumes.
        EngineConfig.sound_volume = 50;
        EngineConfig.music_volume = 50;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real device
        if (!InitSound()) GTEST_SKIP() << "no dummy audio output";
    }
    void TearDown() override {
        ResetSoundForTests();
        EngineTest::TearDown();
    }

    // Throws if the sound has no record, so a test has to load or play it first.
    static SoundRecord& Record(const std::string& name) { return SoundState.sounds.at(name); }
    static uint32_t Volume(uint32_t handle) {
        // 999 lies outside the range 0 to 100, so a volume that was never written cannot pass for
        // silence.
        uint32_t volume = 999;
        BASS_ChannelGetAttributes(handle, nullptr, &volume, nullptr);
        return volume;
    }
    // Reads the volume kept in the sample, from which later playbacks start. It can differ from
    // the volume of a channel that is already sounding.
    static uint32_t SampleVolume(const std::string& name) {
        BASS_SAMPLE info;
        BASS_SampleGetInfo(Record(name).sample, &info);
        return info.volume;
    }
    static bool Sliding(uint32_t handle) { return (BASS_ChannelIsSliding(handle) & BASS_SLIDE_VOL) != 0; }
    static bool Active(uint32_t handle) { return BASS_ChannelIsActive(handle) == BASS_ACTIVE_PLAYING; }
    static bool Stopped(uint32_t handle) { return BASS_ChannelIsActive(handle) == BASS_ACTIVE_STOPPED; }
    // Tracker music plays on the handle it was loaded with. The other groups get a channel per
    // playback, and the record holds the latest one.
    static uint32_t Playing(const std::string& name) {
        const SoundRecord& r = Record(name);
        return r.group == SOUND_GROUP_TRACKER_MUSIC ? r.music : r.channel;
    }

    // Waits for the output to get there; false after five seconds.
    static bool WaitUntil(const std::function<bool()>& done) {
        // The limit turns a fade that never ends into a failed check instead of a test that hangs.
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (Clock::now() > give_up) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static long MsSince(Clock::time_point start) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }
    // Holds every playback where it is, so values can be read exactly.
    static void Freeze() { BASS_Pause(); }
    static void Thaw() { BASS_Start(); }

    // Advances game time only, which is what ducks are timed by; the mixer's slides run on the
    // output's own time. The tests use 0.125 and 0.25 seconds, which a float holds exactly, so the
    // summed milliseconds come out exact.
    void RunFrames(int count, float seconds) {
        fake->frame_delta = seconds;
        for (int i = 0; i < count; ++i) {
            fake->StepFrame();
            UpdateSoundSlides();
        }
    }
    int Logged(const std::string& level, const std::string& text) const {
        // The level is padded to the ten columns of the log line, so "Error" gets five spaces. It
        // must not be longer than ten characters, or the subtraction wraps around. The full stop
        // is added here, so callers leave it off.
        return CountLogLines("| " + level + std::string(10 - level.size(), ' ') + "| " + text + ". | at tern_sound:");
    }
};

}  // namespace

TEST_F(SoundTest, StartUpTakesTheConfiguredVolumesAndTurnsEveryGroupOn) {
    // The fixture has already opened the output with volumes of 50, and a second start without
    // this reset would be refused.
    ResetSoundForTests();
    EngineConfig.sound_volume = 70;
    EngineConfig.music_volume = 30;
    ASSERT_TRUE(InitSound());
    EXPECT_EQ(70, SoundState.group_volume[0]);
    EXPECT_EQ(30, SoundState.group_volume[1]);
    EXPECT_EQ(30, SoundState.group_volume[2]);  // copied from group 1, not left at 100
    for (bool on : SoundState.group_on) EXPECT_TRUE(on);
    EXPECT_EQ(70, EngineConfig.sound_volume);
    EXPECT_EQ(30, EngineConfig.music_volume);
}

TEST_F(SoundTest, FailedStartLeavesTheGameSilent) {
    // The output is already open, so a second start is refused.
    EXPECT_FALSE(InitSound());
    EXPECT_EQ(1, Logged("Error", "BASS was not initialized, BASS errorcode is " + std::to_string(BASS_ERROR_ALREADY)));
    EXPECT_FALSE(SoundState.sound_on);
    const size_t lines = LogLines().size();
    EXPECT_FALSE(LoadSound("effect"));
    EXPECT_EQ(lines, LogLines().size());  // no line of its own
    PlaySound("effect", -1000);
    EXPECT_FALSE(IsSoundPlaying("effect"));
    // One line comes from PlaySound and one from IsSoundPlaying; LoadSound has just been shown to
    // add none.
    EXPECT_EQ(2, Logged("Error", "sound not found [effect]"));
    // Stopping and ducking a sound without a record must simply do nothing.
    StopSound("effect", 0);
    DuckSoundVolume("effect", 50, 10, 10);
    EXPECT_TRUE(SoundState.duck_list.empty());
}

TEST_F(SoundTest, EffectiveVolumeIsGroupTimesOwnClamped) {
    struct Case {
        int group_volume, own_volume, expected;
    } cases[] = {
        {50, 80, 40}, {100, 100, 100}, {33, 50, 16}, {150, 80, 80}, {-20, 80, 0}, {50, 300, 100}, {50, -10, 0},
    };
    // The group volume is clamped before the product: 150 x 80 counts as 100 x 80 and gives 80,
    // not 100. The own volume is not: 50 x 300 makes 150, and only that result is cut to 100.
    // Fractions are dropped, so 33 x 50 gives 16 from 16.5.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, EffectiveVolume(c.group_volume, c.own_volume)) << c.group_volume << " x " << c.own_volume;
    }
}

TEST_F(SoundTest, GroupVolumeReachesLoadedSoundsAndTheConfiguration) {
    PlaySound("effect", 0);
    PlaySound("music_a", 0);
    ASSERT_TRUE(LoadSound("tracker"));
    const HCHANNEL effect = Record("effect").channel;
    EXPECT_EQ(40u, Volume(effect));

    SetGroupVolume(2, 30);  // either music group sets both
    EXPECT_EQ(30, SoundState.group_volume[1]);
    EXPECT_EQ(30, SoundState.group_volume[2]);
    EXPECT_EQ(30, EngineConfig.music_volume);
    EXPECT_EQ(30u, SampleVolume("music_a"));
    EXPECT_EQ(30u, Volume(Record("music_a").channel));  // the playing music follows at once
    // The tracker's own volume is 90, so 30 x 90 / 100 = 27. It is loaded but not playing, and
    // takes the new volume all the same.
    EXPECT_EQ(27u, Volume(Record("tracker").music));
    EXPECT_EQ(40u, SampleVolume("effect"));
    SetGroupVolume(0, 150);
    EXPECT_EQ(100, SoundState.group_volume[0]);
    EXPECT_EQ(100, EngineConfig.sound_volume);
    EXPECT_EQ(80u, SampleVolume("effect"));
    EXPECT_EQ(40u, Volume(effect));  // an effect already sounding keeps its volume
    // Only a new playback picks up the sample's new volume of 100 x 80 / 100 = 80.
    PlaySound("effect", 0);
    EXPECT_EQ(80u, Volume(Record("effect").channel));
    // Clamped to 0, and the music groups keep their 30.
    SetGroupVolume(0, -5);
    EXPECT_EQ(0, EngineConfig.sound_volume);
    EXPECT_EQ(30, EngineConfig.music_volume);
    SetGroupVolume(7, 60);  // no such group: nothing changes
    EXPECT_EQ(0, EngineConfig.sound_volume);
    EXPECT_EQ(30, EngineConfig.music_volume);
}

TEST_F(SoundTest, PlayStartsAtOnceOrSilentWithAFadeByGroup) {
    struct Case {
        const char* name;
        int fade;
        uint32_t start_volume;
        bool fades;
    } cases[] = {
        {"effect", -1000, 40, false},  // effects take no default fade
        {"effect", 0, 40, false},
        {"effect", 500, 0, true},
        {"music_a", -1000, 0, true},  // music fades in over the default
        {"music_a", 0, 50, false},
        {"music_a", 500, 0, true},
        {"tracker", -1000, 0, true},
        {"tracker", 0, 45, false},
    };
    // With the output held, a fade stays at its first value, so a start volume of 0 can be read
    // exactly.
    Freeze();
    for (const Case& c : cases) {
        PlaySound(c.name, c.fade);
        EXPECT_TRUE(Record(c.name).playing) << c.name << " " << c.fade;
        EXPECT_EQ(c.start_volume, Volume(Playing(c.name))) << c.name << " " << c.fade;
        EXPECT_EQ(c.fades, Sliding(Playing(c.name))) << c.name << " " << c.fade;
        // Stopping without a fade leaves nothing sounding that could reach into the next case.
        StopSound(c.name, 0);
    }
}

TEST_F(SoundTest, DefaultFadeInRunsItsLengthToTheEffectiveVolume) {
    // Both default fades become 300 ms, so that -1000 below stands for a length the test can
    // afford to wait for.
    SetSoundTuning(300, 300, true);
    const auto start = Clock::now();
    PlaySound("music_b", -1000);
    const HCHANNEL channel = Record("music_b").channel;
    ASSERT_TRUE(WaitUntil([&] { return !Sliding(channel); }));
    EXPECT_GE(MsSince(start), 250);  // the output may run a little ahead of the clock
    // music_b has an own volume of 60, so the fade ends at 50 x 60 / 100 = 30.
    EXPECT_EQ(30u, Volume(channel));
    EXPECT_TRUE(IsSoundPlaying("music_b"));
}

TEST_F(SoundTest, FourthPlaybackOfAnEffectTakesOverTheOldest) {
    std::vector<HCHANNEL> channels;
    // The effect loops, so a playback found inactive afterwards was ended by the fourth start and
    // did not run out by itself.
    for (int i = 0; i < 4; ++i) {
        PlaySound("effect", 0);
        channels.push_back(Record("effect").channel);
    }
    EXPECT_FALSE(Active(channels[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Active(channels[i])) << i;
    // The new playback gets a handle of its own, so the old handle cannot be mistaken for it.
    EXPECT_NE(channels[3], channels[0]);
}

TEST_F(SoundTest, MusicSwitchFadesTheOldOutWhileTheNewFadesIn) {
    PlayMusic("tracker", 0, 0);
    const HMUSIC old_music = Record("tracker").music;
    ASSERT_TRUE(Active(old_music));
    const auto start = Clock::now();
    // The first length fades out the music that was playing, the second fades in the new one. With
    // 100 ms against 1500 ms the old one is gone long before the new one is at full volume, which
    // the checks below rely on.
    PlayMusic("music_b", 100, 1500);
    const HCHANNEL new_music = Record("music_b").channel;
    EXPECT_FALSE(Record("tracker").playing);
    EXPECT_TRUE(Record("music_b").playing);
    EXPECT_TRUE(Sliding(old_music));
    EXPECT_TRUE(Sliding(new_music));

    ASSERT_TRUE(WaitUntil([&] { return !Active(old_music); }));
    EXPECT_TRUE(Sliding(new_music));  // both sounded together for a while
    EXPECT_LT(Volume(new_music), 30u);
    ASSERT_TRUE(WaitUntil([&] { return !Sliding(new_music); }));
    // A little under 1500 ms, since the output may run ahead of the clock.
    EXPECT_GE(MsSince(start), 1400);
    EXPECT_EQ(30u, Volume(new_music));
    EXPECT_FALSE(IsSoundPlaying("tracker"));
    EXPECT_TRUE(IsSoundPlaying("music_b"));
}

TEST_F(SoundTest, MusicAlreadyPlayingRestartsOnlyWhenAsked) {
    // Without restart the second PlayMusic leaves the channel and its volume alone. With restart
    // the old channel ends and a new one starts at the full 50, even though fades of 1000 ms were
    // asked for.
    for (bool restart : {false, true}) {
        SetSoundTuning(1500, 1500, restart);
        PlayMusic("music_a", 0, 0);
        const HCHANNEL first = Record("music_a").channel;
        PlayMusic("music_a", 1000, 1000);
        const HCHANNEL now = Record("music_a").channel;
        EXPECT_EQ(restart, now != first) << restart;
        EXPECT_TRUE(Active(now)) << restart;
        EXPECT_FALSE(Sliding(now)) << restart;  // a restart has no fades
        EXPECT_EQ(50u, Volume(now)) << restart;
        EXPECT_EQ(!restart, Active(first)) << restart;
        StopSound("music_a", 0);
    }
}

TEST_F(SoundTest, PlayMusicIgnoresEffectsAndStopMusicTakesThePlayingOne) {
    PlayMusic("effect", 0, 0);
    // PlayMusic has loaded the effect, since the record exists, but has not started it because its
    // group is not music.
    EXPECT_FALSE(Record("effect").playing);
    StopMusic(0);  // nothing plays: nothing happens

    PlaySound("effect", 0);
    PlayMusic("music_a", 0, 0);
    StopMusic(0);
    EXPECT_FALSE(Record("music_a").playing);
    EXPECT_FALSE(Active(Record("music_a").channel));
    // StopMusic leaves sounds of the effect group alone.
    EXPECT_TRUE(Record("effect").playing);
    EXPECT_TRUE(Active(Record("effect").channel));
}

TEST_F(SoundTest, StopTakesTheFadeItIsGiven) {
    struct Case {
        const char* name;
        int fade;
        bool fades;
    } cases[] = {
        {"effect", 0, false}, {"effect", 150, true}, {"effect", -1000, true},
        {"tracker", 0, false}, {"tracker", 150, true}, {"tracker", -1000, true},
    };
    SetSoundTuning(150, 150, true);
    for (const Case& c : cases) {
        PlaySound(c.name, 0);
        const uint32_t handle = Playing(c.name);
        // Held between the start and the stop so that a fade of 150 ms cannot finish before it is
        // checked. Thaw then lets it run to its end.
        Freeze();
        StopSound(c.name, c.fade);
        EXPECT_FALSE(Record(c.name).playing) << c.name << " " << c.fade;
        // A stop without a fade ends the playback at once, so whether it has stopped is asked
        // before whether it slides.
        EXPECT_EQ(c.fades, !Stopped(handle) && Sliding(handle)) << c.name << " " << c.fade;
        Thaw();
        EXPECT_TRUE(WaitUntil([&] { return Stopped(handle); })) << c.name << " " << c.fade;
    }
}

TEST_F(SoundTest, StopWithoutFadeEndsEveryPlaybackAndAFadeOnlyTheLatest) {
    PlaySound("effect", 0);
    const HCHANNEL earlier = Record("effect").channel;
    PlaySound("effect", 0);
    const HCHANNEL latest = Record("effect").channel;
    // The record knows only the latest channel, so a fade reaches that one and the earlier loop
    // plays on.
    StopSound("effect", 100);
    ASSERT_TRUE(WaitUntil([&] { return !Active(latest); }));
    EXPECT_TRUE(Active(earlier));

    PlaySound("effect", 0);
    // Without a fade the whole sample is stopped, including the earlier playback whose channel the
    // record no longer holds.
    StopSound("effect", 0);
    EXPECT_FALSE(Active(earlier));
    EXPECT_FALSE(Active(Record("effect").channel));
}

TEST_F(SoundTest, StopOfASoundNeverPlayedDoesNothing) {
    ASSERT_TRUE(LoadSound("music_a"));
    const size_t lines = LogLines().size();
    StopSound("music_a", 0);
    // Both ways of stopping have to cope with a channel of 0, which means that nothing was started
    // yet.
    StopSound("music_a", 500);
    EXPECT_FALSE(Record("music_a").playing);
    EXPECT_EQ(0u, Record("music_a").channel);
    EXPECT_EQ(lines, LogLines().size());
}

TEST_F(SoundTest, DuckSlidesToPartOfOwnVolumeAndBackAfterSlideAndHold) {
    PlaySound("effect", 0);
    const HCHANNEL channel = Record("effect").channel;
    DuckSoundVolume("effect", 30, 100, 2000);
    ASSERT_EQ(1u, SoundState.duck_list.size());
    // This reference is good only while the list stays unchanged, so after the frames below the
    // entry is looked up again.
    const DuckEntry& duck = SoundState.duck_list[0];
    EXPECT_EQ(channel, duck.channel);
    EXPECT_EQ(40, duck.restore_volume);  // effective volume
    EXPECT_EQ(24, duck.target_volume);   // 30 % of own 80: the group does not enter
    ASSERT_TRUE(WaitUntil([&] { return !Sliding(channel); }));
    EXPECT_EQ(24u, Volume(channel));

    // 16 frames of 125 ms make 2000 ms, short of the 100 ms slide plus the 2000 ms hold. The next
    // frame reaches 2125 ms, past 2100, and ends the duck.
    RunFrames(16, 0.125f);  // 2000 ms: not yet slide + hold
    ASSERT_EQ(1u, SoundState.duck_list.size());
    EXPECT_EQ(2000, SoundState.duck_list[0].elapsed_ms);
    EXPECT_EQ(24u, Volume(channel));
    RunFrames(1, 0.125f);  // 2125 ms
    EXPECT_TRUE(SoundState.duck_list.empty());
    // The way back is a slide as well, so the volume is read only once it has finished.
    ASSERT_TRUE(WaitUntil([&] { return !Sliding(channel); }));
    EXPECT_EQ(40u, Volume(channel));
}

TEST_F(SoundTest, DuckPercentIsClampedAndOnlyFinishedDucksLeave) {
    PlaySound("effect", 0);
    PlaySound("music_a", 0);
    Freeze();
    DuckSoundVolume("effect", 150, 0, 100);
    DuckSoundVolume("music_a", -20, 0, 300);
    // A second duck of the same channel is added beside the first and does not replace it.
    DuckSoundVolume("effect", 50, 0, 200);
    // 150 % counts as 100 % of the own volume 80, and -20 % as 0 %.
    EXPECT_EQ(80, SoundState.duck_list[0].target_volume);
    EXPECT_EQ(0, SoundState.duck_list[1].target_volume);
    // One frame of 250 ms passes the ends at 100 and 200 ms but not the one at 300 ms, so both
    // entries of the effect leave and the one of music_a stays.
    RunFrames(1, 0.25f);
    ASSERT_EQ(1u, SoundState.duck_list.size());
    EXPECT_EQ(Record("music_a").channel, SoundState.duck_list[0].channel);
    EXPECT_EQ(250, SoundState.duck_list[0].elapsed_ms);
    EXPECT_EQ(40u, Volume(Record("effect").channel));  // restored at once: no slide time
}

TEST_F(SoundTest, StopWithAFadeDropsTheDuckSoItCannotComeBack) {
    PlaySound("effect", 0);
    PlaySound("music_a", 0);
    const HCHANNEL effect = Record("effect").channel;
    DuckSoundVolume("effect", 25, 0, 100);
    DuckSoundVolume("music_a", 25, 0, 100);
    // The fade out must take the effect's duck with it. Left in the list, the duck would end
    // during the 300 ms and bring the volume back up on a sound that is meant to fall silent.
    StopSound("effect", 300);
    ASSERT_EQ(1u, SoundState.duck_list.size());
    EXPECT_EQ(Record("music_a").channel, SoundState.duck_list[0].channel);
    RunFrames(1, 0.125f);  // the remaining duck ends; the stopped effect is not brought back
    EXPECT_TRUE(Sliding(effect));
    ASSERT_TRUE(WaitUntil([&] { return !Active(effect); }));
}

TEST_F(SoundTest, PlayingStateFollowsTheOutput) {
    PlaySound("beep", 0);  // 200 ms long, not looping
    EXPECT_TRUE(IsSoundPlaying("beep"));
    // The record's flag only says that the sound was started and not stopped, while IsSoundPlaying
    // asks the output. The two part once a sound that does not loop has run out.
    ASSERT_TRUE(WaitUntil([] { return !IsSoundPlaying("beep"); }));
    EXPECT_TRUE(Record("beep").playing);  // started and not stopped

    PlaySound("tracker", 0);
    EXPECT_TRUE(IsSoundPlaying("tracker"));
    PauseSound();
    // A paused output counts as not playing, although the tracker has not been stopped and goes on
    // after the resume.
    EXPECT_FALSE(IsSoundPlaying("tracker"));
    ResumeSound();
    EXPECT_TRUE(IsSoundPlaying("tracker"));
    EXPECT_FALSE(IsSoundPlaying("music_a"));  // loaded, never played
}

// At a change of screen, sounds no longer sounding let their decoded sound
// go and play again when asked; those still sounding go on.
TEST_F(SoundTest, IdleSoundsRestAndPlayAgainWhileSoundingOnesGoOn) {
    PlaySound("beep", 0);  // 200 ms long, not looping
    const uint32_t finished = Playing("beep");
    ASSERT_TRUE(WaitUntil([] { return !IsSoundPlaying("beep"); }));
    PlaySound("effect", 0);  // looping
    PlaySound("tracker", 0);
    const uint32_t looping = Playing("effect");

    // Only the beep has finished by now; the effect and the tracker loop and must come through
    // untouched.
    RestIdleSounds();
    EXPECT_TRUE(Active(looping));
    EXPECT_TRUE(Active(Playing("tracker")));
    EXPECT_FALSE(BASS_ChannelPlay(finished, true)) << "the finished playback went with its sound";
    EXPECT_EQ(BASS_ERROR_HANDLE, BASS_ErrorGetCode());

    PlaySound("beep", 0);
    EXPECT_NE(finished, Playing("beep"));
    EXPECT_TRUE(IsSoundPlaying("beep"));
    // Resting must not lose the volumes: the effect keeps 50 x 80 / 100 = 40, and the beep, loaded
    // again, has its 50 x 100 / 100 = 50.
    EXPECT_EQ(40u, SampleVolume("effect"));
    EXPECT_EQ(50u, SampleVolume("beep"));
}

TEST_F(SoundTest, PlayWithOwnAttributesBypassesTheGroupVolume) {
    struct Case {
        int volume, pan, frequency;
        uint32_t expect_volume;
        int expect_pan;
        uint32_t expect_frequency;
    } cases[] = {
        {-1000, -1000, -1000, 40, 0, 44100},  // the sample's own defaults
        {70, -50, 22050, 70, -50, 22050},
    };
    Freeze();
    for (const Case& c : cases) {
        // An attribute of -1000 is left at the sample's default, which for the volume already
        // includes the group: 40. A given volume is used as it stands, so 70 stays 70 and does not
        // become 35.
        PlaySoundEx("effect", c.volume, c.pan, c.frequency);
        uint32_t volume = 0, frequency = 0;
        // Starts from a value no case expects, so a pan that was never written shows up.
        int pan = 99;
        ASSERT_TRUE(BASS_ChannelGetAttributes(Record("effect").channel, &frequency, &volume, &pan));
        EXPECT_EQ(c.expect_volume, volume) << c.volume;
        EXPECT_EQ(c.expect_pan, pan) << c.volume;
        EXPECT_EQ(c.expect_frequency, frequency) << c.volume;
        EXPECT_TRUE(Record("effect").playing);
    }
    PlaySoundEx("tracker", 50, 0, 44100);  // tracker music is not played this way
    // The record exists, so the tracker was loaded by the call, but it must not have been started.
    EXPECT_FALSE(Record("tracker").playing);
    EXPECT_FALSE(Active(Record("tracker").music));
}

TEST_F(SoundTest, LoadingTwiceSaysSoAndSucceeds) {
    ASSERT_TRUE(LoadSound("effect"));
    EXPECT_TRUE(LoadSound("effect"));
    EXPECT_EQ(1, Logged("Notice", "sound [effect] already loaded"));
    EXPECT_EQ(40u, SampleVolume("effect"));
}

TEST_F(SoundTest, SoundsThatCannotLoadSayWhyAndAreTriedAgain) {
    struct Case {
        const char* name;
        std::string message;
    } cases[] = {
        {"no_file", "BASS_SampleLoad failed, BASS errorcode is " + std::to_string(BASS_ERROR_FILEOPEN) +
                        ". Sound [no_file] has not been loaded"},
        {"broken_tracker", "BASS_MusicLoad failed, BASS errorcode is " + std::to_string(BASS_ERROR_FILEFORM) +
                               ". Sound [broken_tracker] has not been loaded"},
        {"nothing", "No such sound desriptor [nothing]"},
        {"not_a_table", "No such sound desriptor [not_a_table]"},
        // An unknown group is a failure, not a silent success.
        {"bad_group", "Unknown sound group 3. Sound [bad_group] has not been loaded"},
    };
    // Each of the four calls tries to load the sound and logs the reason again, hence 4. LoadSound
    // by itself adds no "sound not found" line, hence 3. No record may remain after a failure,
    // because the next call would take it for a loaded sound.
    for (const Case& c : cases) {
        EXPECT_FALSE(LoadSound(c.name)) << c.name;
        PlaySound(c.name, 0);
        PlayMusic(c.name, 0, 0);
        EXPECT_FALSE(IsSoundPlaying(c.name));
        EXPECT_EQ(4, Logged("Error", c.message)) << c.name;
        EXPECT_EQ(3, Logged("Error", "sound not found [" + std::string(c.name) + "]")) << c.name;
        EXPECT_EQ(0u, SoundState.sounds.count(c.name)) << c.name;
    }
}

TEST_F(SoundTest, GroupLoadTakesBothMusicGroupsTogether) {
    struct Case {
        int group;
        std::vector<std::string> loaded;
        size_t entries;  // those that fail to load too
    } cases[] = {
        {1, {"music_a", "music_b", "tracker"}, 4},
        {2, {"music_a", "music_b", "tracker"}, 4},
        {0, {"beep", "effect"}, 3},
        {3, {}, 1},
    };
    // Whole, or spread over calls whose time is spent at once: one entry a
    // call, each tried once.
    for (const bool spread : {false, true}) {
        // The expected names are listed alphabetically, the order in which SoundState gives them
        // back. Each case starts from a reset, so that sounds loaded for an earlier group do not
        // count.
        for (const Case& c : cases) {
            ResetSoundForTests();
            ASSERT_TRUE(InitSound());
            // Starts at 1 because the call that reports the end is not counted in the loop's body.
            // Group 0 takes 3 calls: effect, beep and no_file, which fails but is still an entry.
            // The limit of 20 ends the loop if the loading never reports that it is done.
            size_t calls = 1;
            if (!spread) {
                LoadSoundGroup(c.group);
            } else {
                while (!LoadSoundGroupWithin(c.group, 0) && calls < 20) ++calls;
            }
            std::vector<std::string> loaded;
            for (const auto& entry : SoundState.sounds) loaded.push_back(entry.first);
            EXPECT_EQ(c.loaded, loaded) << c.group << (spread ? " spread" : "");
            if (spread) {
                EXPECT_EQ(c.entries, calls) << c.group;
            }
        }
    }
    // One line from the whole load and one from the spread load of group 3. Loading the other
    // groups does not touch bad_group.
    EXPECT_EQ(2, Logged("Error", "Unknown sound group 3. Sound [bad_group] has not been loaded"));
}

TEST_F(SoundTest, MissingSoundsTableIsReportedNotFatal) {
    // The table is read when sounds are loaded and not at InitSound, so removing it after the
    // start is enough to make loading fail.
    ASSERT_EQ(0, Lua::GetEngineState()->DoString("SOUNDS = nil"));
    LoadSoundGroup(0);
    EXPECT_EQ(1, Logged("Error", "descriptor table [SOUNDS] not found"));
    EXPECT_FALSE(LoadSound("effect"));
    EXPECT_EQ(1, Logged("Error", "No such sound desriptor [effect]"));
}
