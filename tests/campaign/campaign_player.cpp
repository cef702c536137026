#include "tests/campaign/campaign_player.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/hge.h"

namespace campaign {

using game::Event;

namespace {

// A chapter's levels and a few rounds of its extra levels: more means the
// chapter goes round and never opens its final.
const int kMostLevelsInAChapter = 30;
// A window that opened unseen (its event lost among others) is answered
// after this long; one that stays up after its answer is answered again.
const int kUnansweredWindowMs = 5000;
const int kAnswerAgainMs = 3000;
// The time the tasks' own completion (three and a half seconds) takes, and
// more: a chord a tip swallowed is given again after it.
const int kChordAgainMs = 10000;
// Where a click that may land anywhere goes: the middle of the picture, as
// a person's would, and for the level-start window a corner off the board,
// so that a click after the window has gone makes no move.
const float kMiddleX = 512, kMiddleY = 400;
const float kOffBoardX = 12, kOffBoardY = 756;
// A person's moment between seeing a window open and clicking in it; the
// places of its buttons, told as they take the mouse, come in meanwhile.
const int kReactMs = 400;
// Shops opened in a row without a purchase before the road counts as stuck.
const int kMostShopsWithoutPurchase = 3;

// The town's own life says things all the time; only these move the road.
bool Moves(Event e) {
    return e != Event::kGuide && e != Event::kManBalloon && e != Event::kPlace && e != Event::kHeroRank;
}

int Number(const std::string& s) { return std::atoi(s.c_str()); }

}  // namespace

CampaignPlayer::CampaignPlayer(Hands* hands, RoadPlan plan) : hands_(hands), plan_(plan) {}

void CampaignPlayer::Read(const std::string& line) {
    if (done) return;
    game::EventLine e;
    const bool event = game::ReadEvent(line, &e);
    const bool critical = game::IsCriticalLine(line);
    if (event && (e.event == Event::kGuide || e.event == Event::kManBalloon || e.event == Event::kPlace) && !critical) {
        if (e.event == Event::kPlace) Note(e);
        return;
    }
    if (!event && !critical && line.find("| Error ") == std::string::npos) return;
    recent_.push_back(line);
    if (recent_.size() > 30) recent_.erase(recent_.begin());
    if (critical) return Fail("the game reported a critical error");
    if (event) Note(e);
}

void CampaignPlayer::Note(const game::EventLine& e) {
    ++events_;
    if (Moves(e.event)) idle_ms_ = 0;
    const std::string& a0 = e.Argument(0);
    switch (e.event) {
        case Event::kPlace:
            places_[a0] = Place{game::SceneRect{static_cast<float>(Number(e.Argument(1))),
                                                static_cast<float>(Number(e.Argument(2))),
                                                static_cast<float>(Number(e.Argument(3))),
                                                static_cast<float>(Number(e.Argument(4)))},
                                events_};
            break;
        case Event::kScreenOn:
            screens_.insert(a0);
            if (a0 == "picture_game") picture_tip_closed_ = picture_help_ready_ = false;
            if (a0 == "level") play_clicks_ = 0;
            break;
        case Event::kScreenOff:
            screens_.erase(a0);
            if (a0 == "intro") prompt_up_ = false;
            if (a0 == "main_menu") menu_at_rest_ = false;
            if (a0 == "map") map_at_rest_ = false;
            if (a0 == "reel") {
                reel_.clear();
                allowed_.clear();
            }
            if (window_ == a0) window_.clear();
            break;
        case Event::kTransitionStarted:
            transition_ = true;
            menu_at_rest_ = map_at_rest_ = false;
            break;
        case Event::kTransitionFinished: transition_ = false; break;
        case Event::kWindowOpen:
            opened.push_back(a0);
            pause_ms_ = std::max(pause_ms_, kReactMs);
            if (a0 == "main_menu") {
                menu_at_rest_ = true;
            } else if (a0 == "map") {
                map_at_rest_ = true;
            } else if (a0 == "reel") {
                reel_window_open_ = true;
            } else {
                window_ = a0;
                answered_ms_ = -1;
            }
            break;
        case Event::kPromptUp: prompt_up_ = true; break;
        case Event::kNoticeShown: notice_ = a0; break;
        case Event::kMapOpen:
            map_ = MapPlace{Number(a0), Number(e.Argument(2)), Number(e.Argument(3)), e.Argument(1)};
            break;
        case Event::kMapReminder: reminder_ = a0; break;
        case Event::kShopOpen:
            shop_open_ = true;
            map_at_rest_ = false;
            pause_ms_ = std::max(pause_ms_, kReactMs);
            // The slot opened its shop: should it close without a purchase,
            // the slot is tried again, a few times.
            if (++shops_without_purchase_ > kMostShopsWithoutPurchase) {
                return Fail("the shop closes without a purchase, " + std::to_string(shops_without_purchase_) +
                            " times in a row");
            }
            slot_tried_.clear();
            break;
        case Event::kBuildingRestored:
            bought_ = true;
            slot_tried_.clear();
            shops_without_purchase_ = 0;
            break;
        case Event::kReelStep:
            reel_ = e.arguments;
            map_at_rest_ = false;
            reel_window_open_ = false;
            if (e.Argument(2) == "a3_forb") allowed_ = e.Argument(4);
            break;
        case Event::kLevelBegun:
            level_begun_ = true;
            level_ = e.arguments;
            break;
        case Event::kLevelEnded: {
            level_begun_ = false;
            if (e.Argument(1) != "won") return Fail("a level ended without a win: " + a0);
            ++wins_;
            const int chapter = Number(level_.size() > 2 ? level_[2] : "-1");
            std::ostringstream line;
            line << "chapter " << chapter + 1 << ", " << (level_.size() > 3 ? level_[3] : "") << " "
                 << (level_.size() > 4 ? level_[4] : "") << ": " << a0 << " ("
                 << (level_.size() > 1 ? level_[1] : "") << ")";
            won.push_back(line.str());
            if (on_win) on_win(won.back());
            if (chapter != won_chapter_) {
                won_chapter_ = chapter;
                wins_in_chapter_ = 0;
            }
            if (++wins_in_chapter_ > kMostLevelsInAChapter) {
                return Fail("the chapter does not end: " + std::to_string(wins_in_chapter_) + " levels won in it");
            }
            // The close button at once, the moment the win is told.
            if (plan_.close_at_win && wins_ == plan_.quit_after_wins) {
                if (on_leaving) on_leaving();
                closed_window_ = true;
                hands_->CloseWindow();
            }
            break;
        }
        case Event::kComicOpen:
            if (a0 == "final") final_comic = true;
            break;
        case Event::kComicButton:
            if (e.Argument(1) == "close_button" && e.Argument(2) == "shown") comic_close_shown_ = true;
            break;
        case Event::kResultsCount:
            if (a0 != "begun") results_over_ = true;
            break;
        case Event::kTrophyShowOver: trophy_show_over_ = true; break;
        case Event::kPicture:
            if (a0 == "tip_closed") picture_tip_closed_ = true;
            if (a0 == "help_ready") picture_help_ready_ = true;
            if (a0 == "continue_shown") continue_shown_ = true;
            break;
        case Event::kIspy:
            if (a0 == "continue_shown") continue_shown_ = true;
            break;
        default: break;
    }
}

void CampaignPlayer::Fail(const std::string& why) {
    std::ostringstream out;
    out << why << "\n  at chapter " << map_.chapter + 1 << " (" << map_.group << " " << map_.level_num
        << "), level " << (level_.empty() ? "-" : level_[0]) << ", screens open:";
    for (const std::string& s : screens_) out << " " << s;
    if (where) out << "\n  " << where();
    out << "\n  last lines of the log:\n";
    for (const std::string& line : recent_) out << "    " << line << "\n";
    failure = out.str();
    done = true;
}

void CampaignPlayer::Ended() {
    if (done) return;
    if (said_yes_to_exit_ || closed_window_) {
        done = true;
        return;
    }
    Fail("the game ended before the road did");
}

void CampaignPlayer::Step(int ms) {
    if (done) return;
    idle_ms_ += ms;
    if (answered_ms_ >= 0) answered_ms_ += ms;
    if (idle_ms_ > plan_.stall_ms) return Fail("the campaign stands still");
    if (hands_->Busy()) return hands_->Step();
    if (pause_ms_ > 0) {
        pause_ms_ -= ms;
        return;
    }
    Decide();
    hands_->Step();
}

bool CampaignPlayer::ClickPlace(std::initializer_list<const char*> names, int pause_ms) {
    const Place* best = nullptr;
    for (const char* name : names) {
        auto it = places_.find(name);
        if (it != places_.end() && (!best || it->second.told > best->told)) best = &it->second;
    }
    if (!best) return false;
    hands_->Click((best->box.x1 + best->box.x2) / 2, (best->box.y1 + best->box.y2) / 2);
    pause_ms_ = pause_ms;
    return true;
}

void CampaignPlayer::ClickAnywhere(float x, float y, int pause_ms) {
    hands_->Click(x, y);
    pause_ms_ = pause_ms;
}

bool CampaignPlayer::Answering(const std::string& screen) {
    if (window_ != screen) return false;
    if (answered_ms_ >= 0 && answered_ms_ < kAnswerAgainMs) return false;
    first_answer_ = answered_ms_ < 0;
    answered_ms_ = 0;
    return true;
}

bool CampaignPlayer::WantsToLeave() const {
    if (plan_.quit_after_wins >= 0 && !plan_.close_at_win && wins_ >= plan_.quit_after_wins &&
        (bought_ || !plan_.leave_after_purchase)) {
        return true;
    }
    if (plan_.quit_at_chapter >= 0 && map_.chapter >= plan_.quit_at_chapter) return true;
    return plan_.to_new_lap && new_lap_;
}

void CampaignPlayer::Decide() {
    if (transition_) return;
    if (final_comic && !plan_.to_new_lap) {
        done = true;
        return;
    }
    if (Up("intro")) {
        if (prompt_up_) ClickAnywhere(kMiddleX, kMiddleY);
        return;
    }
    if (Up("storage_notice")) {  // over any screen: read it and go on
        if (Answering("storage_notice")) {
            if (first_answer_) told.push_back(notice_);
            ClickPlace({"a21_ok"});
        }
        return;
    }
    if (Up("comics")) {  // its close button's key jumps to the title page
        if (comic_close_shown_) {
            comic_close_shown_ = false;
            hands_->Key(HGEK_ESCAPE);
            pause_ms_ = 1000;
        }
        return;
    }
    // Windows over a screen, each answered once it has opened.
    if (Up("player_name")) {
        if (Answering("player_name")) {
            hands_->Type("Hero\r");
            pause_ms_ = 1000;
        }
        return;
    }
    if (Up("difficulty")) {  // the play style
        if (Answering("difficulty")) ClickPlace({"a20_timed"});
        return;
    }
    if (Up("exit")) {  // the exit question: only ever asked on the way out
        if (Answering("exit")) {
            said_yes_to_exit_ = leaving_;
            ClickPlace({"a10_yes"});
        }
        return;
    }
    if (Up("confirm")) {  // the new lap's question
        if (Answering("confirm") && ClickPlace({"a11_newlap_yes"})) new_lap_ = true;
        return;
    }
    if (Up("treasures") && !Up("new_trophy")) {  // the trophy room, once its show is over
        if (trophy_show_over_) {
            trophy_show_over_ = false;
            hands_->Key(HGEK_ESCAPE);
            pause_ms_ = 1500;
        }
        return;
    }
    for (const char* w : {"new_trophy", "tips", "game_help", "hero_open", "olive", "map_help"}) {
        if (!Up(w)) continue;
        if (Answering(w) || (window_ != w && idle_ms_ > kUnansweredWindowMs)) {
            // The olive tree's hero speaks page by page, each turned by a
            // click; once he has gone, Escape leaves.
            if (std::string(w) == "olive") hands_->Click(kMiddleX, kMiddleY);
            hands_->Key(HGEK_ESCAPE);
            pause_ms_ = 1500;
        }
        return;
    }
    if (Up("level_results")) {  // the results, once counted
        if (results_over_ && ClickPlace({"a7_ok_normal", "a7_ok_notime"})) results_over_ = false;
        return;
    }
    if (Up("picture_game")) return OnPicture();
    if (Up("reel")) return OnReel();
    if (Up("level_start")) {
        if (Answering("level_start")) ClickAnywhere(kOffBoardX, kOffBoardY);
        return;
    }
    if (Up("level")) return InLevel();
    if (Up("map")) return OnMap();
    if (Up("main_menu")) return OnMainMenu();
}

void CampaignPlayer::OnMainMenu() {
    if (!menu_at_rest_) return;
    // Play: on to the map, to the final comic, or after a won story the new
    // lap's question. A click the menu did not take is given again.
    ClickPlace({leaving_ ? "a2_exit" : "a2_play"}, 2000);
}

// Buys what the reminder points at, the first variant; otherwise plays on.
void CampaignPlayer::OnMap() {
    if (shop_open_) {
        if (ClickPlace({"shop_variant_1"})) shop_open_ = false;
        return;
    }
    if (!map_at_rest_) return;
    if (!seen_map_) {
        seen_map_ = true;
        first_map = map_;
        if (on_first_map) on_first_map();
    }
    // After its wins, a start buys what the map points at before it leaves:
    // how much gold a win brings depends on how fast it was won, so the
    // reminder may first point at the shop on the map where the player
    // leaves. A start that leaves as soon as a map is up buys nothing. A
    // slot that opened no shop is not tried again until a purchase.
    const bool leaves_after_wins = plan_.quit_after_wins >= 0 && wins_ >= plan_.quit_after_wins;
    if (reminder_.compare(0, 5, "slot_") == 0 && reminder_ != slot_tried_ && (!WantsToLeave() || leaves_after_wins)) {
        slot_tried_ = reminder_;
        ClickPlace({reminder_.c_str()});
        return;
    }
    if (WantsToLeave()) {
        if (!leaving_ && on_leaving) on_leaving();
        leaving_ = true;
        map_at_rest_ = false;
        hands_->Key(HGEK_ESCAPE);  // the map's way to the main menu
        pause_ms_ = 2000;
        return;
    }
    if (++play_clicks_ > 3) return Fail("Play is held back on the map and nothing there lets the player go on");
    ClickPlace({"a3_play"}, 2000);
}

// A reel waits for a click, an answer or the one thing it lets through; a
// click it did not take is given again while the step lasts.
void CampaignPlayer::OnReel() {
    if (reel_.size() < 5) return;
    const std::string& action = reel_[2];
    const int wait = Number(reel_[3]);
    const std::string& argument = reel_[4];
    const bool window = action.compare(0, 4, "win_") == 0;
    if (window && !reel_window_open_) return;
    if (action == "win_yes_no" || action == "win_ok") {
        ClickPlace({argument.c_str()});
    } else if (window && wait == -1) {
        ClickPlace({"reel_note"});
    } else if (wait == -2 && allowed_ == "buy") {
        if (shop_open_ && ClickPlace({"shop_variant_1"})) shop_open_ = false;
    } else if (wait == -2 && allowed_ != "all" && !allowed_.empty()) {
        // A slot, the olive tree or Play: the map tells each place.
        ClickPlace({allowed_ == "play" ? "a3_play" : allowed_.c_str()});
    }
    if (pause_ms_ <= 0) pause_ms_ = 1000;
}

// The picture game: the first click closes its tip; the help, once its bar
// has filled, puts the picture together; a click after the win goes on.
void CampaignPlayer::OnPicture() {
    if (continue_shown_) {
        continue_shown_ = false;
        return ClickAnywhere(kMiddleX, kMiddleY);
    }
    if (!picture_tip_closed_) return ClickAnywhere(kMiddleX, kMiddleY, 3000);
    if (picture_help_ready_ && ClickPlace({"p_help"})) picture_help_ready_ = false;
}

// The tasks panel's chord wins a board level, the hidden-object game's own
// chord its scene. A tip that holds the level's input may swallow it, so it
// is given again while the level goes on.
void CampaignPlayer::InLevel() {
    if (continue_shown_) {  // the hidden-object game's medal or final words
        continue_shown_ = false;
        return ClickAnywhere(kMiddleX, kMiddleY);
    }
    if (!level_begun_) return;
    hands_->Chord(HGEK_A, HGEK_RIGHT);
    pause_ms_ = kChordAgainMs;
}

}  // namespace campaign
