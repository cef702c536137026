/*
 * Builds a sea scene from one scenario's table and draws it back to front. For the water and the
 * coast, Build reads a moving flag that decides between a scrolling effect and a still node;
 * Render tests the same stored flags, so it draws the handles Build filled. Effect names are kept
 * as members because the draw calls take them again each frame. Build has to run before Render.
 */
#include "game/backgrounds/serene_background.h"

namespace game {

using tern_engine::Lua::StackValue;

SereneBackground SereneScene;

bool SereneBackground::Build(int scenario) {
    StartBuild(scenario);
    const StackValue s = ScenarioValue();
    sky_name_ = s.GetField("sky").ToString();
    CreateSceneNode(sky_, sky_name_);

    const StackValue water = s.GetField("water");
    water_moving_ = water.GetField("moving").ToBool();
    water_name_ = water.GetField("name").ToString();
    if (water_moving_) {
        LoadSceneEffect(water_scroller_, water_name_);
    } else {
        CreateSceneNode(water_, water_name_);
    }

    const StackValue coast = s.GetField("coast");
    coast_moving_ = coast.GetField("moving").ToBool();
    coast_fore_name_ = coast.GetField("fore").ToString();
    coast_back_name_ = coast.GetField("back").ToString();
    if (coast_moving_) {
        LoadSceneEffect(coast_fore_scroller_, coast_fore_name_);
        LoadSceneEffect(coast_back_scroller_, coast_back_name_);
    } else {
        CreateSceneNode(coast_fore_, coast_fore_name_);
        CreateSceneNode(coast_back_, coast_back_name_);
    }

    const StackValue boats = s.GetField("boats");
    // This one held count bounds both the loop that fills boats_ and the loop in Render; with zero
    // boats the "nodes" field is not read.
    boat_count_ = CountWithin(boats.GetField("num").ToInt(), kMaxBoats, "serene boats.num");
    if (boat_count_ > 0) {
        const StackValue nodes = boats.GetField("nodes");
        // Lua arrays start at 1, so boats_[0] takes the first name.
        for (int i = 0; i < boat_count_; ++i) CreateSceneNode(boats_[i], nodes.GetIndex(i + 1).ToString());
    }

    clouds_name_ = s.GetField("clouds").ToString();
    LoadSceneEffect(clouds_, clouds_name_);

    const StackValue moun = s.GetField("moun");
    for (int i = 0; i < 2; ++i) {
        foreground_names_[i] = moun.GetIndex(i + 1).ToString();
        CreateSceneNode(foreground_[i], foreground_names_[i]);
    }

    const StackValue ripples = s.GetField("ripples");
    for (int i = 0; i < 3; ++i) {
        // Cleared first, since the flag may still be true from an earlier Build. An empty name
        // leaves it false: with "a", "", "b", Render draws slots 0 and 2.
        ripple_present_[i] = false;
        ripple_names_[i] = ripples.GetIndex(i + 1).ToString();
        if (ripple_names_[i].empty()) continue;
        ripple_present_[i] = true;
        LoadSceneEffect(ripples_[i], ripple_names_[i]);
    }

    CreateSceneSeries(waves_, 3, "gb14_waves");
    groups_.Read(s.GetField("serene"), "on_boat", false);
    return true;
}

void SereneBackground::Render() {
    DrawSceneNode(sky_);
    DrawSceneEffect(clouds_, clouds_name_);
    if (coast_moving_) {
        DrawSceneEffect(coast_back_scroller_, coast_back_name_);
        DrawSceneEffect(coast_fore_scroller_, coast_fore_name_);
    } else {
        DrawSceneNode(coast_back_);
        DrawSceneNode(coast_fore_);
    }
    if (water_moving_) {
        DrawSceneEffect(water_scroller_, water_name_);
    } else {
        DrawSceneNode(water_);
    }
    for (int i = 0; i < 3; ++i) {
        if (ripple_present_[i]) DrawSceneEffect(ripples_[i], ripple_names_[i]);
    }
    DrawSceneNodes(waves_, 3);
    // Comes before the first RenderGroups of the frame. With two boats the order is layer -1, boat
    // 0, layer 0, boat 1, layer 1, so a later boat covers the groups of an earlier one.
    groups_.ClearDrawn();
    RenderGroups(-1);
    for (int b = 0; b < boat_count_; ++b) {
        DrawSceneNode(boats_[b]);
        RenderGroups(b);
    }
    DrawSceneNodes(foreground_, 2);
}

}  // namespace game
