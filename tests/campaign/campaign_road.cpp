#include "tests/campaign/campaign_road.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/city/map_flags.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a21_storage_notice.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a3_map.h"
#include "game/screens/a3_shop.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "platform/hge.h"

namespace campaign {

namespace {

const int kStallFrames = 60 * 60;  // a minute of game time with nothing new
// A chapter's levels and a few rounds of its extra levels: more means the
// chapter goes round and never opens its final.
const int kMostLevelsInAChapter = 30;

// Places in the 1024 x 768 picture.
const float kPromptX = 512, kPromptY = 400;
const float kMenuPlayX = 190, kMenuPlayY = 290;
const float kMenuExitX = 964, kMenuExitY = 712;
const float kExitYesX = 572, kExitYesY = 500;
const float kNewLapYesX = 417, kNewLapYesY = 440;
const float kMapPlayX = 930, kMapPlayY = 668;
const float kLevelStartX = 12, kLevelStartY = 756;  // a corner off the board: the window goes on at any click
const float kResultsOnX = 512, kResultsOnY = 524;
const float kContinueX = 512, kContinueY = 400;
const float kPlayStyleTimedX = 406, kPlayStyleTimedY = 440;
const float kOliveX = 470, kOliveY = 200;
const float kPictureTipX = 600, kPictureTipY = 60;
const float kPictureHelpX = 901, kPictureHelpY = 74;
const float kNoticeOkX = 512, kNoticeOkY = 440;

bool Trace() { return std::getenv("CAMPAIGN_TRACE") != nullptr; }

// Lines that say the road went on: a screen, a transition, a level, a reel's
// step, a window, a purchase. The town's own life says things all the time.
bool Moves(const std::string& line) {
    for (const char* needle : {"| ScreenO", "| transition ", "| level ", "| reel [", "| dialog ", "| map ",
                               "| comic [", "| results count", "| ispy ", "| picture "}) {
        if (line.find(needle) != std::string::npos) return true;
    }
    return false;
}

int RestoredBuildings() {
    int n = 0;
    for (bool b : game::CurrentProfile.is_map_build) n += b;
    return n;
}

}  // namespace

bool Progress::operator==(const Progress& o) const {
    return chapter == o.chapter && level_common == o.level_common && level_num == o.level_num && gold == o.gold &&
           buildings == o.buildings && play_lap == o.play_lap && level_type == o.level_type && game_won == o.game_won;
}

std::string Progress::Text() const {
    std::ostringstream out;
    out << "chapter " << chapter + 1 << ", " << level_type << " " << level_num << " (level_common " << level_common
        << "), gold " << gold << ", " << buildings << " buildings, lap " << play_lap << (game_won ? ", won" : "");
    return out.str();
}

Progress Progress::Now() {
    const game::PlayerProfile& p = game::CurrentProfile;
    Progress now;
    now.chapter = p.chapter;
    now.level_common = p.level_common;
    now.level_num = p.level_num;
    now.level_type = p.level_type;
    now.gold = p.gold;
    now.buildings = RestoredBuildings();
    now.play_lap = p.play_lap;
    now.game_won = p.is_game_win;
    return now;
}

CampaignRoad::CampaignRoad(platform::FakeHge* fake, RoadPlan plan) : fake_(fake), hands_(fake), plan_(plan) {}

void CampaignRoad::Read() {
    for (; read_ < fake_->log_lines.size(); ++read_) {
        const std::string& line = fake_->log_lines[read_];
        if (line.find("| Debug ") == std::string::npos && line.find("| Error ") == std::string::npos &&
            line.find("| Critical ") == std::string::npos) {
            continue;
        }
        recent_.push_back(line);
        if (recent_.size() > 30) recent_.erase(recent_.begin());
        if (Trace()) std::printf("%s\n", line.c_str());
        if (Moves(line)) idle_frames_ = 0;
        Note(line);
        if (done) return;
    }
}

void CampaignRoad::Note(const std::string& line) {
    auto has = [&line](const char* needle) { return line.find(needle) != std::string::npos; };
    if (has("| Critical ")) return Fail("the game reported a critical error");
    if (has("| start-up prompt up. |")) prompt_up_ = true;
    if (has("ScreenOff 13. |")) prompt_up_ = false;
    if (has("close button shown. |")) comic_close_shown_ = true;
    if (has("| comic [final]")) final_comic = true;
    if (has("| results count over")) results_over_ = true;
    if (has("| map shop open: ")) shop_open_ = true;
    if (has("| trophy show over. |")) trophy_show_over_ = true;
    if (has("| picture tip closed. |")) picture_tip_closed_ = true;
    if (has("| picture help ready. |")) picture_help_ready_ = true;
    if (has("| picture continue shown. |") || has("| ispy continue shown: ")) continue_shown_ = true;
    if (has("| ScreenOn 32. |")) picture_tip_closed_ = picture_help_ready_ = false;
    if (has("| ScreenOn 1. |")) play_clicks_ = 0;
    const size_t dialog = line.find("| dialog ");
    if (dialog != std::string::npos && has(" open. |")) {
        opened_dialog_ = std::atoi(line.c_str() + dialog + 9);
        opened.push_back(opened_dialog_);
    }
    if (has("| level begun: ")) level_begun_ = true;
    if (has("| level ended: ")) {
        level_begun_ = false;
        if (!has(" won. |")) return Fail("a level ended without a win: " + line);
        const game::PlayerProfile& p = game::CurrentProfile;
        ++wins_;
        won.push_back("chapter " + std::to_string(p.chapter + 1) + ", " + p.level_type + " " +
                      std::to_string(p.level_num) + ": " + game::CurrentLevelName + " (" + game::CurrentLevelMode + ")");
        if (Trace()) std::printf("won: %s\n", won.back().c_str());
        if (p.chapter != won_chapter_) {
            won_chapter_ = p.chapter;
            wins_in_chapter_ = 0;
        }
        if (++wins_in_chapter_ > kMostLevelsInAChapter) {
            Fail("the chapter does not end: " + std::to_string(wins_in_chapter_) + " levels won in it");
        }
        // The close button at once, in the frame the win is known.
        if (plan_.close_at_win && wins_ == plan_.quit_after_wins) {
            at_quit = Progress::Now();
            closed_window_ = true;
            fake_->RequestClose();
            if (!fake_->stop) Fail("the window did not close after the win");
        }
    }
}

std::string CampaignRoad::Where() const {
    std::ostringstream out;
    out << Progress::Now().Text() << ", level " << game::CurrentLevelName << ", screens open:";
    for (game::Screen s : game::ActiveScreens()) out << " " << game::ScreenName(s);
    return out.str();
}

void CampaignRoad::Fail(const std::string& why) {
    std::ostringstream out;
    out << why << "\n  at " << Where() << "\n  last lines of the log:\n";
    for (const std::string& line : recent_) out << "    " << line << "\n";
    failure = out.str();
    done = true;
    fake_->stop = true;
}

void CampaignRoad::AfterRun() {
    if (done) return;
    Read();
    if (done) return;
    if (said_yes_to_exit_ || closed_window_) {
        done = true;
        return;
    }
    Fail("the game ended before the road did");
}

void CampaignRoad::BeforeFrame() {
    if (done) return;
    Read();
    if (done) return;
    if (++idle_frames_ > kStallFrames) return Fail("the campaign stands still");
    if (hands_.Busy()) return hands_.Step();
    if (pause_ > 0) {
        --pause_;
        return;
    }
    Act();
    hands_.Step();
}

// A click, then time for the game to take it before the road looks again.
void CampaignRoad::Answer(float x, float y) {
    hands_.Click(x, y);
    pause_ = 60;
}

bool CampaignRoad::Opened(game::Screen dialog) {
    const bool open = opened_dialog_ == game::ScreenIndex(dialog);
    if (open) opened_dialog_ = -1;
    return open;
}

bool CampaignRoad::MapCalm() const {
    return game::IsScreenActive(game::Screen::kMap) && !game::IsScreenActive(game::Screen::kReel) && game::MapShopState == 0 &&
           !game::MapBuildAppearing && !game::A3ShopClosing() && !game::MapScreenCovered;
}

bool CampaignRoad::WantsToLeave() const {
    const game::PlayerProfile& p = game::CurrentProfile;
    if (plan_.quit_after_wins >= 0 && wins_ >= plan_.quit_after_wins) return true;
    if (plan_.quit_at_chapter >= 0 && p.chapter >= plan_.quit_at_chapter) return true;
    return plan_.to_new_lap && final_comic && p.play_lap > 0;
}

void CampaignRoad::Act() {
    using game::IsScreenActive;
    if (game::IsTransitionRunning()) return;
    if (final_comic && !plan_.to_new_lap) {
        done = true;
        fake_->stop = true;
        return;
    }
    if (IsScreenActive(game::Screen::kIntro)) {
        if (prompt_up_) Answer(kPromptX, kPromptY);
        return;
    }
    if (IsScreenActive(game::Screen::kStorageNotice)) {  // over any screen: read it and go on
        if (Opened(game::Screen::kStorageNotice)) {
            told.push_back(game::StorageNoticeKey(game::A21Notice()));
            Answer(kNoticeOkX, kNoticeOkY);
        }
        return;
    }
    if (IsScreenActive(game::Screen::kComics)) {  // a comic: its close button's key jumps to the title page
        if (comic_close_shown_) {
            comic_close_shown_ = false;
            hands_.Key(HGEK_ESCAPE);
            pause_ = 60;
        }
        return;
    }
    // Windows over a screen, each answered once it has opened.
    if (IsScreenActive(game::Screen::kPlayerName)) {  // the player's name
        if (Opened(game::Screen::kPlayerName)) {
            hands_.Type("Hero\r");
            pause_ = 60;
        }
        return;
    }
    if (IsScreenActive(game::Screen::kDifficulty)) {  // the play style
        if (Opened(game::Screen::kDifficulty)) Answer(kPlayStyleTimedX, kPlayStyleTimedY);
        return;
    }
    if (IsScreenActive(game::Screen::kExit)) {  // the exit question: only ever asked on the way out
        if (Opened(game::Screen::kExit)) {
            said_yes_to_exit_ = leaving_;
            Answer(kExitYesX, kExitYesY);
        }
        return;
    }
    if (IsScreenActive(game::Screen::kConfirm)) {  // the new lap's question
        if (Opened(game::Screen::kConfirm)) Answer(kNewLapYesX, kNewLapYesY);
        return;
    }
    if (IsScreenActive(game::Screen::kTreasures) && !IsScreenActive(game::Screen::kNewTrophy)) {  // the trophy room, once its show is over
        if (trophy_show_over_) {
            trophy_show_over_ = false;
            hands_.Key(HGEK_ESCAPE);
            pause_ = 90;
        }
        return;
    }
    for (game::Screen window : {game::Screen::kNewTrophy, game::Screen::kTips, game::Screen::kGameHelp,
                                game::Screen::kHeroOpen, game::Screen::kOlive, game::Screen::kMapHelp}) {
        if (IsScreenActive(window)) {
            if (Opened(window) || idle_frames_ > 300) {
                // The olive tree's hero speaks page by page, each turned by a
                // click; once he has gone, Escape leaves.
                if (window == game::Screen::kOlive) hands_.Click(kContinueX, kContinueY);
                hands_.Key(HGEK_ESCAPE);
                pause_ = 90;
            }
            return;
        }
    }
    if (IsScreenActive(game::Screen::kLevelResults)) {  // the results, once counted
        if (results_over_) {
            results_over_ = false;
            Answer(kResultsOnX, kResultsOnY);
        }
        return;
    }
    if (IsScreenActive(game::Screen::kPictureGame)) return OnPicture();
    if (IsScreenActive(game::Screen::kReel)) return OnReel();
    if (IsScreenActive(game::Screen::kLevelStart)) return Answer(kLevelStartX, kLevelStartY);
    if (IsScreenActive(game::Screen::kLevel)) return InLevel();
    if (IsScreenActive(game::Screen::kMap)) return OnMap();
    if (IsScreenActive(game::Screen::kMainMenu)) return OnMainMenu();
}

void CampaignRoad::OnMainMenu() {
    if (leaving_) return Answer(kMenuExitX, kMenuExitY);
    // Play: on to the map, to the final comic, or after a won story the new lap's question.
    Answer(kMenuPlayX, kMenuPlayY);
    pause_ = 120;
}

// Buys what the gold allows, the cheapest variant; otherwise plays on.
void CampaignRoad::OnMap() {
    if (game::MapBuildAppearing || game::A3ShopClosing()) return;
    if (game::MapShopState == 1) {
        if (shop_open_) {
            shop_open_ = false;
            Answer(ShopButtonPlace(0).x, ShopButtonPlace(0).y);
        }
        return;
    }
    if (!MapCalm()) return;
    if (!seen_map_) {
        seen_map_ = true;
        first_map = Progress::Now();
    }
    if (WantsToLeave()) {
        if (!leaving_) at_quit = Progress::Now();
        leaving_ = true;
        hands_.Key(HGEK_ESCAPE);  // the map's way to the main menu
        pause_ = 120;
        return;
    }
    const int slot = game::A3FirstAffordableSlot();
    if (slot >= 0 && !game::MapBuyHidden) return Answer(SlotPlace(slot).x, SlotPlace(slot).y);
    if (++play_clicks_ > 3) return Fail("Play is held back on the map and nothing there lets the player go on");
    Answer(kMapPlayX, kMapPlayY);
    pause_ = 120;
}

tern_engine::hgeVector CampaignRoad::SlotPlace(int slot) const { return tern_engine::hgeVector(60, 190 + 98 * slot); }

tern_engine::hgeVector CampaignRoad::ShopButtonPlace(int variant) const {
    return game::MapShopButtons[variant].main->GetPosition();
}

// A reel waits for a click, an answer or the one thing it lets through.
void CampaignRoad::OnReel() {
    if (!game::A30Running()) return;
    const game::ReelAction& action = game::A30Action(game::A30ActionIndex());
    const bool window = action.type.compare(0, 4, "win_") == 0;
    if (window && !game::A30WindowShown()) return;
    if (action.type == "win_yes_no") return Answer(action.pos.x - 80, action.pos.y + 52);
    if (action.type == "win_ok") return Answer(action.pos.x, action.pos.y + 52);
    if (window && action.wait == -1) return Answer(action.pos.x, action.pos.y);
    if (action.wait == -2) {
        const std::string& allowed = game::MapAllowedButton;
        if (allowed.compare(0, 5, "slot_") == 0) {
            const tern_engine::hgeVector at = SlotPlace(std::atoi(allowed.c_str() + 5) - 1);
            return Answer(at.x, at.y);
        }
        if (allowed == "buy" && shop_open_) {
            shop_open_ = false;
            return Answer(ShopButtonPlace(0).x, ShopButtonPlace(0).y);
        }
        if (allowed == "olive") return Answer(kOliveX, kOliveY);
        if (allowed == "play") return Answer(kMapPlayX, kMapPlayY);
    }
    pause_ = 60;
}

// The picture game: the first click closes its tip; the help, once its bar
// has filled, puts the picture together; a click after the win goes on.
void CampaignRoad::OnPicture() {
    if (continue_shown_) {
        continue_shown_ = false;
        return Answer(kContinueX, kContinueY);
    }
    if (!picture_tip_closed_) return Answer(kPictureTipX, kPictureTipY);
    if (picture_help_ready_) {
        picture_help_ready_ = false;
        return Answer(kPictureHelpX, kPictureHelpY);
    }
}

// The tasks panel's chord wins a board level, the hidden-object game's own
// chord its scene. A tip that holds the level's input may swallow it, so it
// is given again while the level goes on, after the tasks' own completion
// (three and a half seconds) would have run.
void CampaignRoad::InLevel() {
    if (continue_shown_) {  // the hidden-object game's medal or final words
        continue_shown_ = false;
        return Answer(kContinueX, kContinueY);
    }
    if (!level_begun_) return;
    hands_.Chord(HGEK_A, HGEK_RIGHT);
    pause_ = 600;
}

}  // namespace campaign
