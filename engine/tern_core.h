// The engine's spine: it owns the HGE interface, the storage folder and the
// log, starts and stops every engine service, and sits between HGE's frame
// and render callbacks and the game's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hge.h"

namespace tern_engine {

typedef bool (*GameFunc)();

void SetFrameFunc(GameFunc f);
void SetRenderFunc(GameFunc f);
void SetFocusLostFunc(GameFunc f);
void SetFocusGainFunc(GameFunc f);
void SetExitFunc(GameFunc f);
void SetFullscreenSwitchFunc(GameFunc f);
void SetLocalStorage(bool local);
void SetIconId(uint16_t id);
void SetGameName(const std::string& name);
// Work of the program's own that needs no window (running scripts in
// interpreters of its own, say): StartEngine runs it on a worker once the
// engine script has run, while the main thread does nothing but open the
// window, and waits for it before going on. It may read the engine
// script's globals and must change nothing the engine holds. What it
// throws, StartEngine throws again.
void SetWindowOpeningWork(std::function<void()> work);

// False when the engine cannot run; see AnotherCopyRuns for the one case
// that is no failure.
bool StartEngine(void* parent);
// StartEngine stopped because another copy of the game holds the storage
// folder (it was asked to show its window instead).
bool AnotherCopyRuns();
// The engine's data for a program that drives an HGE of its own (tests and
// golden programs): the engine script and what StartEngine loads after it
// (the texture table, the effect modules, emitter shapes, affectors and
// particle templates), without a window, cursors or sound. The working
// folder stands for the game folder: the scripts and the files named
// relative to the program are read from it. False when the engine script
// does not run.
bool LoadEngineData();
bool RunMainLoop();
void ShutdownEngine();
void RequestExit();

HGE* GetHge();
const std::string& GetStorageDir();
const std::u16string& GetExeDir();
void* GetWindowHandle();
bool IsZBufferEnabled();
float GetFrameDelta();
int GetFrameDeltaMs();
int GetTimeMs();
void SetFullscreen(bool full);
// Whether the window covers its whole display now, whatever was asked.
bool IsFullscreenShown();
void TakeSnapshot(const std::string& name);
bool IsAppActive();

// The storage folder for a given per-user data home (empty: none known),
// created level by level; "./userdata" when it cannot be made.
std::string ChooseStorageDir(const std::string& data_home, const std::string& game_name, bool local);

// The three averages logged at shut-down; 0 where nothing was measured.
struct FrameAverages {
    float update_ms, render_ms, fps;
};
FrameAverages ComputeFrameAverages(int frame_count, int update_ms_total, int render_ms_total);

// Test seams: forget everything StartEngine set, or hand the core an
// interface (and storage folder) without starting the engine.
void ResetEngineForTests();
void AttachHgeForTests(HGE* hge, const std::string& storage_dir);

}  // namespace tern_engine
