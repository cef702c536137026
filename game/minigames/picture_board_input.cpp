// The player's hand on the picture board. Only the topmost loose part under
// the mouse is lifted and can be taken; a part is taken when the button goes
// down, and the release of that same click does not drop it: it follows
// the mouse until the next release.
#include <algorithm>

#include "engine/tern_config.h"
#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_sound.h"
#include "game/minigames/picture_board.h"
#include "game/minigames/picture_game.h"
#include "game/shell/cursor_name.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// Which part the hand took or let go.
void TellHand(const char* what, int index) { TellEvent(Event::kPicturePart, {what, std::to_string(index + 1)}); }

}  // namespace

// Moves a part and its shadow between their rest and lifted offsets. The same effect serves both
// directions: going down just swaps the end points handed to Restart. The end points are the fixed
// offsets read by Load, not the current position.
void PictureBoardModule::Lift(int index, bool up) {
    PicturePart& p = parts[index];
    p.hovered = up;
    const hgeVector& part_from = up ? part_rest : part_lift;
    const hgeVector& part_to = up ? part_lift : part_rest;
    const hgeVector& shadow_from = up ? shadow_rest : shadow_lift;
    const hgeVector& shadow_to = up ? shadow_lift : shadow_rest;
    p.part->StartFX("p_c_part_cover");
    if (p.part->GetFX()) p.part->GetFX()->Restart(part_from.x, part_from.y, part_to.x, part_to.y);
    p.shadow->StartFX("p_c_part_cover");
    if (p.shadow->GetFX()) p.shadow->GetFX()->Restart(shadow_from.x, shadow_from.y, shadow_to.x, shadow_to.y);
}

void PictureBoardModule::Input() {
    if (!loaded) return;
    // A take ends the frame's input.
    if (!holding && Hover()) return;
    // Hover stops at the topmost part under the mouse and never reaches those below. If the mouse
    // goes from the part at k = 3 to an overlapping one at k = 1, the lower one is still lifted
    // and is put down here.
    KeepOneLift();
    if (!holding) return;
    SetCursorName("cursor_hand");
    if (!KeyClick.WasReleased()) return;
    // The first release belongs to the click that took the part, so it only clears the flag. The
    // release of the next click reaches Drop.
    if (release_pending) {
        release_pending = false;
        return;
    }
    Drop();
}

bool PictureBoardModule::Hover() {
    for (int k = 0; k < z_count; ++k) {
        const int index = z_order[k];
        PicturePart& p = parts[index];
        const hgeVector at = p.root->GetPosition();
        // The hit shape is looked up under the part's node name and placed at root's position, so
        // lifting the part does not shift the area that reacts.
        if (!IsMouseInShape("p_common", PartNodeName("part_", index), static_cast<int>(at.x), static_cast<int>(at.y))) {
            if (p.hovered) Lift(index, false);
            continue;
        }
        SetCursorName("cursor_hand");
        // Lifting only on a change keeps the effect from restarting in every frame the mouse rests
        // on the part.
        if (!p.hovered) Lift(index, true);
        if (!KeyClick.WasPressed()) return false;
        holding = true;
        held_part = index;
        release_pending = true;
        // While this is set, the screen skips Escape and its panel buttons, so the help cannot
        // solve the picture with a part in hand.
        PictureGame.part_taken = true;
        PlaySound("p_take_piece", -1000);
        TellHand("taken", index);
        // Closes the gap in the list: {4, 2, 7} with k = 1 becomes {4, 7}, and z_count falls from
        // 3 to 2.
        std::copy(z_order + k + 1, z_order + z_count, z_order + k);
        --z_count;
        return true;
    }
    return false;
}

void PictureBoardModule::KeepOneLift() {
    bool first = true;
    for (int k = 0; k < z_count; ++k) {
        const int index = z_order[k];
        if (!parts[index].hovered) continue;
        // The first lifted part in the list is the topmost one, so it keeps its lift and the rest
        // go down.
        if (first) {
            first = false;
        } else {
            Lift(index, false);
        }
    }
}

void PictureBoardModule::Drop() {
    PicturePart& p = parts[held_part];
    const hgeVector at = p.root->GetPosition();
    const int d = IntDistanceF(at.x, at.y, p.place_pos.x, p.place_pos.y);
    // The comparison is strict: with a place_distance of 30, a distance of 29 snaps in and 30 does
    // not.
    if (d < place_distance) {
        // A placed part is not put back into z_order, so it can no longer be hovered or taken.
        p.placed = true;
        PictureGame.effect_pool.AddByNameMoving(PartNodeName("put_", held_part), "p_put_fx", p.place_pos.x,
                                                p.place_pos.y, 0, 0);
        PlaySound("p_place_piece", -1000);
        TellHand("placed", held_part);
        bool all = true;
        for (int i = 0; i < part_count; ++i) all = all && parts[i].placed;
        if (all) PictureGame.Win();
    } else {
        // Shifts the list up by one to free the top slot: {4, 7} with part 2 held becomes {2, 4,
        // 7}. The ranges overlap, hence the backward copy. There is room because Hover removed
        // this part when it was taken.
        std::copy_backward(z_order, z_order + z_count, z_order + z_count + 1);
        z_order[0] = held_part;
        ++z_count;
        // Keeps root's position within the screen so the part can be reached again; an x of -15
        // becomes 0.
        const float x = std::min(std::max(at.x, 0.0f), static_cast<float>(EngineConfig.screen_width));
        const float y = std::min(std::max(at.y, 0.0f), static_cast<float>(EngineConfig.screen_heigth));
        p.root->SetPosition(x, y, true);
        // The lift effect is replaced before the offsets are set back to rest.
        p.part->StartFX("nofx");
        p.shadow->StartFX("nofx");
        p.part->SetPosition(part_rest.x, part_rest.y, true);
        p.shadow->SetPosition(shadow_rest.x, shadow_rest.y, true);
        // Taking the part left this set. Cleared, it lets the next Hover lift the part again if
        // the mouse is still over it.
        p.hovered = false;
        PlaySound("p_return_piece", -1000);
        TellHand("let_go", held_part);
    }
    holding = false;
    PictureGame.part_taken = false;
}

}  // namespace game
