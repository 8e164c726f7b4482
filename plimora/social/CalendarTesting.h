// The fixture of the calendar tests: a calendar of type T on a scene canvas with the shipped week
// row and day templates, its parts placed before its first frame; the local date is Wednesday
// 30 December 2026, 10:00. Tests only; main thread.
#pragma once

#include <chrono>

#include "engine/core/WallClock.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::Testing {

template <class T>
class CalendarSceneTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UI::Testing::UISceneTest::SetUp();
    SocialBlueprints::Register();
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, 10, 0}, std::chrono::hours(9));
    this->Load("Calendar", [this] {
      this->SceneCanvas("SceneCanvas", 0, [this](Engine::Transform* canvas) {
        Engine::RectTransform* root = UI::UIBuild::Child("CalendarUI", canvas, {700, 1200});
        calendar = root->gameObject()->template AddComponent<T>();
        calendar->_calendarRoot = UI::UIBuild::Child("Weeks", root, {700, 600});
        calendar->_currentMonthText = UI::UIBuild::MakeLabel("Month", root, "", {200, 60});
        PlaceParts(root);
      });
    });
  }
  void TearDown() override { Engine::WallClock::Reset(); }
  virtual void PlaceParts(Engine::RectTransform* /*root*/) {}

  T* calendar = nullptr;
};

}  // namespace Plimora::Testing
