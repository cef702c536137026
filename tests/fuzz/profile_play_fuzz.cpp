// profile_<n>.lua, then what the game does with its values: on the demo
// data (loaded once), the loaded player's level is chosen, the trophy room
// awards the first waiting trophy with its new-trophy window, the city's
// olive tree takes its look and the save point is applied. Nothing may stop
// the game, and what the screens were given must be in range.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/tern_fx_modules.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_texture.h"
#include "game/app/start_game.h"
#include "game/city/city_olive.h"
#include "game/city/save_points.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/level_position.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a37_new_trophy.h"
#include "game/shell/screen_table.h"
#include "platform/fake_hge.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace game;
using namespace tern_engine;

namespace {

// The city's reactions to a save point are not played here, only its reading.
class QuietCity : public SavePointSeam {
public:
    void ResetCity() override {}
    bool IsBuilt(const std::string&) override { return false; }
    void ClearEventChances() override {}
    void SetEventChance(const std::string&, int) override {}
    std::vector<std::string> LiveMen() override { return {}; }
    void AddQuestToMan(const std::string&, const std::string&, int) override {}
    void RestartLiveMan(const std::string&) override {}
    void AddQuestToAll(const std::string&, int) override {}
    void RestartAll() override {}
    void ManStopAndChoose(const std::string&) override {}
    void RestartMan(const std::string&) override {}
    void SetManLive(const std::string&, bool) override {}
    void ResetCrash() override {}
    void QueueCrashCommand(const std::string&, const std::string&, int) override {}
    void ApplyGuideEvent(const std::string&) override {}
    void ApplyGeneralStatus(const std::string&) override {}
    bool IsMapScreenActive() override { return false; }
    void StartReel(const std::string&) override {}
};

QuietCity g_city;

// The demo data as the game's start-up reads it, from the built game folder.
void LoadDemoDataOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    char back[4096];
    fuzz::Check(getcwd(back, sizeof back) != nullptr, "the working folder is known");
    fuzz::Check(chdir(AURENFIELD_GAME_DIR) == 0, "the game folder " AURENFIELD_GAME_DIR " is there");
    Lua::State* engine = Lua::GetEngineState();
    fuzz::Check(engine->DoFile("tern_engine.lua") == 0, "tern_engine.lua runs");
    // Level files are found from the game folder, whatever the working
    // folder. Pictures are not read: no value of the file chooses one, and
    // decoding them would cost most of every input.
    const std::string dir = AURENFIELD_GAME_DIR "/";
    fuzz::Check(engine->DoString("for _, t in pairs(TEXTURES) do t.file = '' end "
                                 "dir_leveldata = [[" + dir + "]] .. dir_leveldata") == 0,
                "the data is set for the run");
    InitTextures();
    RegisterFXModules();
    RegisterEmitterShapes();
    RegisterAffectors();
    ParticleSystemManager::LoadTemplates();
    LoadGameData();
    TrophyBook.Load();
    SetProfileGameScript(&GameScript);
    SetSavePointSeam(&g_city);
    CityOlive.Load();
    fuzz::Check(chdir(back) == 0, "back in the working folder");
}

void ActivatePlayer() {
    ProfileList = ProfileListRecord();
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.slot[0] = 0;
    ProfileList.active_num = 0;
    CurrentProfile = PlayerProfile();
    GameOptions = GameOptionsRecord();
    TrophyBook.ClearPending();
}

void ChooseTheLevel() {
    CastleFlag = false;
    try {
        ChooseLevel();
    } catch (const Lua::Error&) {
        std::fprintf(stderr, "%s\n", Lua::LastErrorContext().c_str());
        fuzz::Check(false, "choosing the player's level does not end the game");
    }
    fuzz::Check(!CurrentLevelName.empty(), "a level is chosen");
}

// Trophies the room shows or awards other than a new player's.
bool AnyTrophy() {
    if (TrophyBook.HasPending()) return true;
    for (int level : CurrentProfile.trophy) {
        if (level != -1) return true;
    }
    return false;
}

// The award show of the first waiting trophy, a long frame per step.
void AwardInTheTrophyRoom() {
    platform::FakeHge* hge = platform::FakeHge::Instance();
    hge->frame_delta = 5.0f;
    A25_Open(2);
    for (int step = 0; step < 8 && TrophyAwardRunning; ++step) {
        hge->StepFrame();
        A25_Update();
        if (IsScreenActive(Screen::kNewTrophy)) {
            A37_Update();
            A37_Close();
        }
    }
    A25_Close();
    for (int kind = 0; kind < kAwardableTrophyKinds; ++kind) {
        const int level = CurrentProfile.trophy[kind];
        fuzz::Check(level >= -1 && level <= 2, "trophy levels stay in -1..2");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    LoadDemoDataOnce();
    fuzz::PutFile("profile_0.lua", data, size);
    ActivatePlayer();
    LoadProfile();

    ChooseTheLevel();
    PlayerProfile settled = CurrentProfile;
    fuzz::Check(SettleLevelPosition(GameScript, settled) && settled.level_type == CurrentProfile.level_type &&
                    settled.level_num == CurrentProfile.level_num,
                "the chosen level is one the chapter lists");
    ApplySavePoint(MakeSavePointName());
    ApplySavePoint("restored");
    fuzz::Check(IsSavePoint(CurrentProfile.save_point), "the applied save point is one");
    CityOlive.RefreshLook();
    fuzz::Check(CityOlive.tree != nullptr, "the olive tree has a look");
    // The room is costly to build; a new player's trophies it has seen.
    static bool room_seen = false;
    if (AnyTrophy() || !room_seen) AwardInTheTrophyRoom();
    room_seen = true;
    return 0;
}
