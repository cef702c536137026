#include "game/app/screen_handlers.h"

#include "game/city/city_map.h"
#include "game/level/a1_level.h"
#include "game/minigames/picture_game.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a15_dialog.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a22_exit_in_level.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade_choice.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a31_view.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/a3_map.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a46_quit.h"
#include "game/screens/a47_hidden_credits.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/a49_olive.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_hero_open.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/screens/a9_players.h"

namespace game {

namespace {

#define SCREEN(n) ScreenHandlerSet{A##n##_Input, A##n##_Update, A##n##_Render}

void CityMapInput() { CityMap.Input(); }
void CityMapUpdate() { CityMap.Update(); }
void CityMapRender() { CityMap.Render(); }
void PictureGameInput() { PictureGame.Input(); }
void PictureGameUpdate() { PictureGame.Update(); }
void PictureGameRender() { PictureGame.Render(); }

ScreenHandlerSet ModuleHandlers(int screen) {
    switch (screen) {
        case 1: return SCREEN(1);
        case 2: return SCREEN(2);
        case 3: return SCREEN(3);
        case 4: return SCREEN(4);
        case 5: return SCREEN(5);
        case 6: return SCREEN(6);
        case 7: return SCREEN(7);
        case 8: return SCREEN(8);
        case 9: return SCREEN(9);
        case 10: return SCREEN(10);
        case 11: return SCREEN(11);
        case 12: return SCREEN(12);
        case 13: return SCREEN(13);
        case 14: return SCREEN(14);
        case 15: return SCREEN(15);
        case 16: return SCREEN(16);
        case 17: return SCREEN(17);
        case 18: return SCREEN(18);
        case 19: return SCREEN(19);
        case 20: return SCREEN(20);
        case 22: return SCREEN(22);
        case 23: return SCREEN(23);
        case 25: return SCREEN(25);
        case 26: return SCREEN(26);
        case 27: return SCREEN(27);
        case 29: return ScreenHandlerSet{CityMapInput, CityMapUpdate, CityMapRender};
        case 30: return SCREEN(30);
        case 31: return SCREEN(31);
        case 32: return ScreenHandlerSet{PictureGameInput, PictureGameUpdate, PictureGameRender};
        case 35: return SCREEN(35);
        case 36: return SCREEN(36);
        case 37: return SCREEN(37);
        case 43: return SCREEN(43);
        case 44: return SCREEN(44);
        case 46: return SCREEN(46);
        case 47: return SCREEN(47);
        case 48: return SCREEN(48);
        case 49: return SCREEN(49);
        default: return ScreenHandlerSet();
    }
}

#undef SCREEN

struct HandlerTableInit {
    HandlerTableInit() {
        for (int s = 0; s < kScreenCount; ++s) ScreenHandlers[s] = ModuleHandlers(s);
    }
};

}  // namespace

ScreenHandlerSet ScreenHandlers[kScreenCount];
static HandlerTableInit g_handler_table_init;

const std::vector<int> kExclusiveInputScreens = {47, 22};

const std::vector<int> kInputOrder = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18, 19, 12, 20,
                                      23, 25, 26, 27, 30, 35, 36, 37, 43, 44, 46, 48, 49, 11, 29, 31, 32, 8};

const std::vector<int> kUpdateOrder = {22, 1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17, 18, 19, 12,
                                       20, 23, 25, 26, 27, 30, 31, 35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 29, 32};

const std::vector<int> kRenderOrder = {29, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17, 19, 12, 23, 25,
                                       26, 18, 27, 30, 31, 32, 35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 20, 8,  22};

}  // namespace game
