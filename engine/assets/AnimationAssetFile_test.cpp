/*
 * Reads clips, controllers and override controllers from JSON through AnimationAssetFile and
 * checks either the objects that come out or the words of the refusal. The fixture keeps a map of
 * named objects in the place of a bundle, and the readers reach it through the callback that
 * Resolver returns. A controller has to be put into that map before an override controller naming
 * it is read. The last test leaves the map aside and sends the same kinds of text through
 * BundleBuilder from a folder on disk.
 */
#include "engine/assets/AnimationAssetFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// The first curve names no type and ends up on a Transform channel, while the second names
// GameObject. Keys come with two numbers, time and value, or with more, where the third is the in
// tangent. The curves end at 1 and at 0.8, so the clip's length is 1.
constexpr const char* kIdle = R"({"wrapMode": "Loop", "frameRate": 30,
  "curves": [{"path": "Body/Arm", "property": "localRotation.z", "keys": [[0, 0], [0.5, 1, 2, 0], [1, 0]],
              "postWrapMode": "Loop"},
             {"path": "Body/Flag", "type": "GameObject", "property": "m_IsActive", "keys": [[0, 1], [0.8, 0]]}],
  "events": [{"time": 0.25, "functionName": "Step", "stringParameter": "left", "intParameter": 2}]})";
// The motions are asset names, so "idle" and "run" must both be found by the resolver, or in the
// folder when a bundle is built, for this text to be accepted.
constexpr const char* kBody = R"({"parameters": [{"name": "Run", "type": "Bool"}, {"name": "Wave", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "motion": "idle", "loop": true,
     "transitions": [{"destination": "Run", "conditions": [{"mode": "If", "parameter": "Run"}], "duration": 0.1}]},
    {"name": "Run", "motion": "run", "speed": 1.5}],
   "anyStateTransitions": [{"destination": "Idle", "conditions": [{"mode": "If", "parameter": "Wave"}],
                            "canTransitionToSelf": false}]}]})";

// Clips by name, as a bundle's loads would hand them out.
class AnimationAssetFileTest : public ::testing::Test {
 protected:
  // Only "idle" has content to check. The other two are empty clips, told apart by pointer and
  // name.
  void SetUp() override {
    assets["idle"] = *AnimationAssetFile::ReadClip(kIdle, "idle");
    assets["run"] = std::make_shared<AnimationClip>("run");
    assets["wave"] = std::make_shared<AnimationClip>("wave");
  }
  // The callback holds the fixture and searches the map when it is called, so an asset added after
  // this returns is still found. Names must match exactly here, case included.
  AssetResolver Resolver() {
    return [this](std::string_view name) -> std::shared_ptr<Object> {
      // A find rather than an index, since indexing would insert a null entry for each unknown
      // name.
      auto hit = assets.find(std::string(name));
      return hit == assets.end() ? nullptr : hit->second;
    };
  }

  // Declared before the assets, so it is destroyed after them.
  TestEngine engine;
  std::map<std::string, std::shared_ptr<Object>> assets;
};

TEST_F(AnimationAssetFileTest, AClipKeepsItsCurvesEventsAndModes) {
  // The map holds plain Objects, so the clip's own type has to be recovered first.
  auto clip = std::dynamic_pointer_cast<AnimationClip>(assets["idle"]);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(clip->frameRate(), 30);
  ASSERT_EQ(clip->curves().size(), 2u);
  const auto& [arm, curve] = clip->curves()[0];
  EXPECT_EQ(arm.channel, TransformChannel::RotationZ);
  // The key is [0.5, 1, 2, 0], and its third number arrives as the in tangent.
  EXPECT_EQ(curve.keys()[1].inTangent, 2);
  EXPECT_EQ(curve.postWrapMode(), WrapMode::Loop);
  EXPECT_EQ(clip->curves()[1].first.kind, CurveTargetKind::GameObject);
  // Set by the arm's last key at 1, not by the flag's at 0.8.
  EXPECT_FLOAT_EQ(clip->length(), 1);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_EQ(clip->events()[0].stringParameter, "left");
  EXPECT_EQ(clip->events()[0].intParameter, 2);
}

TEST_F(AnimationAssetFileTest, AControllerRunsOnTheClipsItNames) {
  auto body = AnimationAssetFile::ReadController(kBody, "body", Resolver());
  ASSERT_TRUE(body) << body.status().ToString();
  const AnimatorControllerLayer& base = (*body)->layers().at(0);
  EXPECT_EQ(base.defaultState, "Idle");
  EXPECT_EQ(base.states[0].motion, assets["idle"]) << "the clip asset itself, not a copy";
  EXPECT_EQ(base.states[1].speed, 1.5f);
  EXPECT_EQ(base.states[0].transitions[0].duration, 0.1f);
  EXPECT_FALSE(base.anyStateTransitions[0].canTransitionToSelf);
  EXPECT_EQ((*body)->parameters()[1].type, AnimatorControllerParameterType::Trigger);

  // The override text below names its controller "body", which the resolver can only find once it
  // is stored here.
  assets["body"] = *body;
  auto emote = AnimationAssetFile::ReadOverrideController(R"({"controller": "body", "overrides": [{"original": "idle", "clip": "wave"}]})",
                                                          "emote", Resolver());
  ASSERT_TRUE(emote) << emote.status().ToString();
  EXPECT_EQ((*emote)->runtimeAnimatorController(), assets["body"]);
  EXPECT_EQ((*emote)->GetClip("idle"), assets["wave"]);
  // Null means that no replacement is set, although the controller does use a clip of that name.
  EXPECT_EQ((*emote)->GetClip("run"), nullptr) << "not overridden";
  // Seen through the override controller, the Idle state plays "wave" where the controller beneath
  // it has "idle".
  EXPECT_EQ((*emote)->layers()[0].states[0].motion, assets["wave"]);
}

TEST_F(AnimationAssetFileTest, WhatDoesNotFitIsRefusedWithWhy) {
  // Stored for two uses: the override cases need a controller to build on, and one controller case
  // names it as a motion to get an object of the wrong type.
  assets["body"] = *AnimationAssetFile::ReadController(kBody, "body", Resolver());
  enum Kind { Clip, Controller, Override };
  // The last field is a part of the expected message. An empty one is found in any text, so the
  // case with the bare array checks only that it is refused.
  struct Case {
    Kind kind;
    const char* json;
    const char* says;
  } cases[] = {
      {Clip, R"({"wrapMode": "Sometimes"})", "no wrap mode is named 'Sometimes'"},
      {Clip, R"({"curves": [{"path": "a", "property": "localSpin.x", "keys": []}]})", "no Transform property"},
      {Clip, R"({"curves": [{"path": "a", "type": "Light", "property": "intensity", "keys": []}]})", "not read from files"},
      {Clip, R"({"curves": [{"property": "localPosition.x", "keys": [[1]]}]})", "a key is [time, value]"},
      {Clip, R"([1, 2])", ""},
      {Controller, R"({"layers": [{"name": "L", "states": [{"name": "A", "motion": "missing"}]}]})", "no animation clip 'missing'"},
      {Controller, R"({"layers": [{"name": "L", "states": [{"name": "A", "motion": "body"}]}]})", "another type"},
      {Controller, R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "'A' repeats"},
      {Controller, R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"destination": "B"}]}]}]})",
       "no state 'B'"},
      {Controller,
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"destination": "A", "conditions": [{"mode": "If", "parameter": "Go"}]}]}]}]})",
       "no parameter 'Go'"},
      {Controller, R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": []})", "no parameter type"},
      {Controller, R"({"layers": [{"name": "L", "defaultState": "Z", "states": []}]})", "no default state 'Z'"},
      {Override, R"({"controller": "idle"})", "no animator controller 'idle'"},
      {Override, R"({"controller": "body", "overrides": [{"original": "jump", "clip": "wave"}]})", "no clip 'jump'"},
      {Override, R"({"controller": "body", "overrides": [{"original": "idle", "clip": "gone"}]})", "no animation clip 'gone'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A clip refers to no other asset, so its reader takes no resolver. Each branch yields a
    // Status, which lets one pair of checks serve all three readers.
    Status status = c.kind == Clip         ? AnimationAssetFile::ReadClip(c.json, "x").status()
                    : c.kind == Controller ? AnimationAssetFile::ReadController(c.json, "x", Resolver()).status()
                                           : AnimationAssetFile::ReadOverrideController(c.json, "x", Resolver()).status();
    // Expectations that do not stop the test, so the remaining cases still run after one fails.
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.ToString().find(c.says), std::string::npos) << status.ToString();
  }
}

TEST_F(AnimationAssetFileTest, TheBundleBuilderChecksWhatControllersNameAgainstTheFolder) {
  // The first case replaces "idle" with "run" because the folder has no "wave" file. The third
  // names "emote", which is the override file's own name.
  struct Case {
    const char* what;
    const char* controller;
    const char* override;
    const char* says;  // empty: builds
  } cases[] = {
      {"all present", kBody, R"({"controller": "body", "overrides": [{"original": "idle", "clip": "run"}]})", ""},
      {"a clip the folder lacks", R"({"layers": [{"name": "L", "states": [{"name": "A", "motion": "walk"}]}]})",
       R"({"controller": "body"})", "no animation clip 'walk'"},
      {"an override of itself", kBody, R"({"controller": "emote"})", "names itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so no file is left over from the one before.
    TestTempFolder folder;
    // The list of files is the same in each case; only the controller and the override differ in
    // content.
    WriteFile(folder.path() / "bundle.json",
              R"({"bundle": "anim", "assets": [{"file": "idle.anim"}, {"file": "run.anim"}, {"file": "body.controller"},
                  {"file": "emote.overrideController"}]})");
    WriteFile(folder.path() / "idle.anim", kIdle);
    // An empty object is enough for a clip, as the first case shows by building.
    WriteFile(folder.path() / "run.anim", "{}");
    WriteFile(folder.path() / "body.controller", c.controller);
    WriteFile(folder.path() / "emote.overrideController", c.override);
    auto built = BundleBuilder::BuildFromFolder(folder.path());
    if (*c.says == '\0') {
      EXPECT_TRUE(built) << built.status().ToString();
    } else {
      // Stops the test if the build succeeds, as there would be no error to read on the next line.
      ASSERT_FALSE(built);
      EXPECT_NE(built.status().ToString().find(c.says), std::string::npos) << built.status().ToString();
    }
  }
}

}  // namespace
}  // namespace Engine
