// Until the board and the in-level interface are in place, the level screen
// shows nothing of its own. So that the road through a level can be played
// and left, this stand-in runs while the level screen is up and no level
// has begun (LevelStarted stays false): it opens the level-start window,
// draws a still board picture for a few seconds, and then opens the
// level-failed window, whose buttons lead back. It goes quiet by itself as
// soon as a real level begins.
#pragma once

namespace game {

void LevelStandInUpdate();
void LevelStandInRender();
// Forgets a run, so the next opening of the level screen starts afresh.
void ResetLevelStandIn();

// The level time of the stand-in, ms.
const int kStandInLevelMs = 4000;

}  // namespace game
