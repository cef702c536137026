// Short words for writing scene tables: a draw row or a script action in a
// few letters, so a scene file reads like its draw order and scripts.
#pragma once

#include "game/minigames/hidden_object_scene.h"

namespace game {
namespace scene_words {

inline SceneRow N(const char* node) { return {SceneRow::kNode, node}; }
inline SceneRow P(int item, int part) { return {SceneRow::kPart, nullptr, item, part}; }
inline SceneRow C(int hidden) { return {SceneRow::kCover, nullptr, hidden}; }
inline SceneRow CloudRow() { return {SceneRow::kClouds, nullptr}; }
inline SceneRow Fog() { return {SceneRow::kFog, nullptr}; }
inline SceneRow Sky() { return {SceneRow::kScroll, nullptr}; }
inline SceneAction Show(const char* node) { return {SceneAction::kShow, node, nullptr}; }
inline SceneAction Hide(const char* node) { return {SceneAction::kHide, node, nullptr}; }
inline SceneAction Fx(const char* node, const char* fx) { return {SceneAction::kFx, node, fx}; }
inline SceneAction Pool(const char* node) { return {SceneAction::kPool, nullptr, node}; }
inline SceneAction Sound(const char* sound) { return {SceneAction::kSound, nullptr, sound}; }
inline SceneAction Release() { return {SceneAction::kRelease, nullptr, nullptr}; }
inline SceneAction PartFx(int item, int part, const char* fx) {
    return {SceneAction::kPartFx, nullptr, fx, item, part};
}
inline SceneAction Fill(const char* holder, const char* node) { return {SceneAction::kFill, holder, node}; }
inline SceneAction FxAtOrigin(const char* node, const char* fx) { return {SceneAction::kFxAtOrigin, node, fx}; }
inline SceneAction Activate(const char* node) { return {SceneAction::kActivate, node, nullptr}; }
// Makes `node` anew into its holder, with `fx` started on it when given.
inline SceneAction Create(const char* node, const char* fx = nullptr) { return {SceneAction::kCreate, node, fx}; }

}  // namespace scene_words
}  // namespace game
