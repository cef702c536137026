// What the guide and the townsfolk share of their speech balloons: the
// display time of a line, and one balloon built from the layouts of
// m_man_swin (the largest size whose text node holds the text, its back
// for the corner of the screen the speaker stands in, his face and name).
// A balloon keeps clear of the balloons already shown and of the panels
// over the city: it takes the first of its corners that leaves it whole on
// the screen and clear of them, starting with the speaker's own corner, and
// does not open when none does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tern_node.h"
#include "engine/tern_text_node.h"
#include "game/shell/scene_rect.h"

namespace game {

// A time of 0 takes "man_dtext_time_default"; -1 (also after that) goes
// by the text's length between the shortest and the longest time of
// m_common. A length limit of 0 or less takes the longest time, with one
// warning through `warned`.
int BalloonDisplayTime(const std::string& text, int time_ms, bool* warned);

// Where a balloon's back sits for one corner of the screen, and which
// entry of the layout's "face" list places the face there.
struct BalloonCorner {
    const char* name;
    int back_x, back_y;
    int face_entry;
};

// The guide's balloon hangs a little higher than a man's.
extern const BalloonCorner kGuideCorners[4];
extern const BalloonCorner kManCorners[4];

struct BalloonRequest {
    std::string text, wtype;
    std::string title;        // the speaker's name, for layouts with a title
    std::string face_prefix;  // the face node's name before the layout's suffix
    int x = 0, y = 0;         // the speaker, in whole pixels
    int y_limit = 150;        // above it the balloon hangs from an upper corner
    const BalloonCorner* corners = nullptr;  // ul, ur, dr, dl
    bool register_parts = true;  // the register flag of each AddChild
    // In screen pixels: what the balloon keeps clear of.
    std::vector<SceneRect> keep_clear;
};

struct BalloonParts {
    std::string window, text_node, title_node, face_name, back_name, corner;
    int max_lines = 0;
    int face_pos[2] = {}, back_pos[2] = {}, text_pos[2] = {}, title_pos[2] = {};
    std::shared_ptr<tern_engine::TextNode> text, title;
    tern_engine::NodePtr face, back;
    // The back with its parts, fading in: the new slot of the balloon.
    tern_engine::NodePtr holder;
    // The back's box from the speaker, in the corner taken.
    SceneRect box;
    // No corner had room: nothing is built.
    bool no_room = false;
};

// Builds the balloon; empty when done, else what the layouts lack (then
// nothing is built).
std::string BuildBalloon(const BalloonRequest& request, BalloonParts* out);

// The panels of the screens now over the city (the main menu's, the map's
// with a slot's price panel or the shop's variant buttons, the view's, a
// reel's note and arrow with the building it points at), in screen pixels.
std::vector<SceneRect> CityPanelsShown();
// Those panels and the balloons the guide and the townsfolk show now, but
// the asking speaker's own (the guide or a man): what a new balloon keeps
// clear of.
std::vector<SceneRect> BalloonKeepClear(const void* speaker);
// A balloon keeps clear of the panels shown when it opens; a panel that
// comes later (a reel's note, its arrow or the building the arrow points at,
// a slot's price panel, the shop's buttons) closes the balloons it covers.
void CloseBalloonsUnderLaterPanels();

}  // namespace game
