// What the tutorial contents' tests share: the client root, the UI manager's canvases, the shipped
// default bundle with the client's tutorial templates, the town and home scenes, and the user's
// side of the mascot's talks (tapping lines, answering the last one). Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/Client.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/lobby/TutorialBlueprints.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::Testing {

// The user's side of the mascot's talks, through the dialog box's own buttons.
class TalkDriver {
 public:
  explicit TalkDriver(Engine::TestEngine& engine) : engine_(engine) {}

  // Runs until a line is shown; its text, empty when none came.
  std::string WaitLine() {
    if (!engine_.FramesUntil([] { return NPCDialogUI::Current() != nullptr; })) return "";
    return NPCDialogUI::Current()->Content();
  }
  static bool Asks() {
    NPCDialogUI* dialog = NPCDialogUI::Current();
    return dialog && dialog->ConfirmButton();
  }
  // Taps through the lines of a talk until it asks or no line is left; how many were tapped.
  int TapThroughTalk() {
    int lines = 0;
    while (!WaitLine().empty() && !Asks() && lines < 20) {
      EXPECT_TRUE(Engine::UIDriver::Click(NPCDialogUI::Current()->_panelButton->gameObject()));
      ++lines;
      engine_.Frames(1);
    }
    return lines;
  }
  // Answers the asking line of a talk.
  void Answer(bool confirm) {
    ASSERT_FALSE(WaitLine().empty());
    ASSERT_TRUE(Asks());
    NPCDialogUI* dialog = NPCDialogUI::Current();
    EXPECT_TRUE(Engine::UIDriver::Click((confirm ? dialog->ConfirmButton() : dialog->CancelButton())->gameObject()));
    engine_.Frames(1);
  }

 private:
  Engine::TestEngine& engine_;
};

// A talk whose box is still there when a test ends would leave its waiters for ever unresumed once
// the engine resets: its boxes go while frames still run, and the cancelled waits end.
inline void EndOpenTalks(Engine::TestEngine& engine) {
  for (NPCDialogUI* dialog : Engine::FindObjectsOfType<NPCDialogUI>()) Engine::DestroyImmediate(dialog->gameObject());
  engine.Frames(3);
}

class TutorialTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    TutorialBlueprints::Register();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
    for (const char* scene : {"MiboTown", "Through"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    client = Plimora::Client::Instance();
    manager = TutorialManager::Instance();
    engine.Frames(1);
  }
  void TearDown() override {
    EndOpenTalks(engine);
    NetworkManagerTest::TearDown();
  }

  // The live content as its type, or null.
  template <class T>
  T* Live() const {
    return dynamic_cast<T*>(manager->CurrentTutorialContent());
  }
  std::string WaitLine() { return talks.WaitLine(); }
  static bool Asks() { return TalkDriver::Asks(); }
  int TapThroughTalk() { return talks.TapThroughTalk(); }
  void Answer(bool confirm) { talks.Answer(confirm); }
  void PutPlayerAt(Engine::Vector3 position) {
    client->Player()->playerController->MovePosition(position, Engine::Quaternion::identity(), false);
    engine.Frames(1);
  }

  Plimora::Client* client = nullptr;
  TutorialManager* manager = nullptr;
  TalkDriver talks{engine};
};

}  // namespace Plimora::Testing
