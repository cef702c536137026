// Writes the demo data's generated assets into the game folder given as the
// only argument. Every asset is drawn or synthesised in code, so the build
// needs no binary files from elsewhere.
#include <cstdio>
#include <string>

#include "tools/make_assets/city_art.h"
#include "tools/make_assets/city_life_art.h"
#include "tools/make_assets/city_men_art.h"
#include "tools/make_assets/comic_art.h"
#include "tools/make_assets/background_sheets.h"
#include "tools/make_assets/board_border_textures.h"
#include "tools/make_assets/board_play_textures.h"
#include "tools/make_assets/board_textures.h"
#include "tools/make_assets/castle_art.h"
#include "tools/make_assets/cursors.h"
#include "tools/make_assets/dialog_art.h"
#include "tools/make_assets/fonts.h"
#include "tools/make_assets/gallery_art.h"
#include "tools/make_assets/front_art.h"
#include "tools/make_assets/front_sounds.h"
#include "tools/make_assets/hero_art.h"
#include "tools/make_assets/hero_power_textures.h"
#include "tools/make_assets/hidden_object_art.h"
#include "tools/make_assets/interface_art.h"
#include "tools/make_assets/particle_textures.h"
#include "tools/make_assets/players_art.h"
#include "tools/make_assets/shop_art.h"
#include "tools/make_assets/shop_sounds.h"
#include "tools/make_assets/sounds.h"
#include "tools/make_assets/tips_olive_art.h"
#include "tools/make_assets/textures.h"

// Runs the writers one after another and sums up their results in the exit code: 0 when all
// succeeded, 1 when at least one reported a failure, 2 when the command line was wrong and nothing
// was written. A build step can therefore rely on the code alone, while the messages on stderr are
// for people.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <game folder>\n");
        return 2;
    }
    // The writers join their file names straight onto this string, so the slash has to be added
    // here: "game" becomes "game/", and the icon atlas goes to "game/textures/g_int_icons.png".
    const std::string out = std::string(argv[1]) + "/";
    bool ok = assets::WriteTextures(out);
    // The call stands to the left of `&& ok` from here on. Written the other way round, the first
    // failure would skip the remaining writers, whereas now one run attempts them all and `ok`
    // still stays false once it has become so.
    ok = assets::WriteFonts(out) && ok;
    ok = assets::WriteSounds(out) && ok;
    ok = assets::WriteCursors(out) && ok;
    ok = assets::WriteParticleTextures(out) && ok;
    ok = assets::WriteFrontArt(out) && ok;
    ok = assets::WriteFrontSounds(out) && ok;
    ok = assets::WriteCityArt(out) && ok;
    ok = assets::WriteCityLifeArt(out) && ok;
    ok = assets::WriteBackgroundSheets(out) && ok;
    ok = assets::WriteBoardTextures(out) && ok;
    ok = assets::WriteInterfaceArt(out) && ok;
    ok = assets::WriteBoardPlayTextures(out) && ok;
    ok = assets::WriteBoardBorderTextures(out) && ok;
    ok = assets::WriteGalleryArt(out) && ok;
    ok = assets::WriteHeroArt(out) && ok;
    ok = assets::WriteHeroPowerTextures(out) && ok;
    ok = assets::WriteDialogArt(out) && ok;
    ok = assets::WriteShopArt(out) && ok;
    ok = assets::WriteShopSounds(out) && ok;
    ok = assets::WriteComicArt(out) && ok;
    ok = assets::WriteComicSounds(out) && ok;
    ok = assets::WriteCastleArt(out) && ok;
    ok = assets::WritePlayersArt(out) && ok;
    ok = assets::WriteTipsOliveArt(out) && ok;
    ok = assets::WriteHiddenObjectArt(out) && ok;
    ok = assets::WriteCityMenArt(out) && ok;
    ok = assets::WriteCityMenSounds(out) && ok;
    if (!ok) std::fprintf(stderr, "make_assets: some assets could not be written\n");
    return ok ? 0 : 1;
}
