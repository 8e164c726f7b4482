// The guides' test fixture: the engine under a 50-frames-a-second test clock, the real preference
// store in a temporary folder and the wall clock set to a fixed local time. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora::Testing {

class GuideTest : public ::testing::Test {
 protected:
  static constexpr Engine::LocalDateTime kStart{2026, 3, 14, 23, 50};

  void SetUp() override {
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    SetNow(kStart);
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  static void SetNow(const Engine::LocalDateTime& at) { Engine::WallClock::TEST_SetLocal(at, std::chrono::hours(9)); }
  static Engine::LocalDateTime HoursAfterStart(double hours) {
    return kStart.Plus(std::chrono::milliseconds(static_cast<long long>(hours * 3600 * 1000)));
  }
  // A guide object with its canvas group, below the scene root.
  static Engine::GameObject* GuideObject(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::CanvasGroup>();
    return object;
  }
  static float Alpha(const Engine::GameObject* object) { return object->GetComponent<Engine::CanvasGroup>()->alpha(); }

  // Game time at which alpha first reached full, first fell from full, and reached none with the
  // object hidden; a fade that never got there leaves its mark at 0.
  struct FadeMarks {
    double full = 0, falling = 0, gone = 0;
  };
  FadeMarks RunFade(const Engine::GameObject* object) {
    FadeMarks marks;
    const double began = Engine::Time::time();
    engine.FramesUntil([&] {
      const double at = Engine::Time::time() - began;
      const float alpha = Alpha(object);
      if (alpha == 1 && marks.full == 0) marks.full = at;
      if (alpha < 1 && marks.full > 0 && marks.falling == 0) marks.falling = at;
      if (!object->activeSelf()) marks.gone = at;
      return marks.gone > 0;
    }, 400);
    return marks;
  }

  Engine::TestEngine engine{1.0 / 50};
  Engine::TestTempFolder folder;
};

}  // namespace Plimora::Testing
