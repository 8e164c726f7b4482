/*
 * Drives the switch against a scripted backend and compares both what is shown and what was sent.
 * Clicks are raised on the buttons directly, and the tests then run frames until the reply has
 * changed the flag or ended the task. The cases cover the normal round trip, a repeated Init, a
 * refusal by the server, and hiding and showing again.
 */
#include "plimora/world/OpenMiboTownUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/ui/UIBuild.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Testing::Reply;

class OpenMiboTownUITest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // The default answer accepts the change; the refusal test replaces it.
    backend.Script("Space/SetTownOpenClose", Reply::Envelope(200, "ok"));
    Load("MiboTown", [this] {
      SceneCanvas("DecorateCanvas", 2, [this](Engine::Transform* canvas) {
        noti = PanelUnder<UI::Testing::CountingPanel>(canvas, "OpenTownNotiPopup", false);
        confirm = UI::UIBuild::MakeButton("ConfirmButton", noti->transform(), "확인", {200, 80}, {0, -100});
        Engine::GameObject* root = UI::UIBuild::Child("OpenMiboTownUI", canvas, {400, 200})->gameObject();
        // Kept inactive until the references are set, so the component does not come alive half
        // filled.
        root->SetActive(false);
        toggle = UI::UIBuild::MakeButton("Toggle", root->transform(), "", {120, 60}, {0, 0});
        ui = root->AddComponent<OpenMiboTownUI>();
        ui->_notiPopup = noti;
        ui->_confirmButton = confirm;
        for (auto* part : {&ui->_on, &ui->_off, &ui->_guideUI})
          *part = Engine::GameObject::Create("Part", root->transform());
        root->SetActive(true);
      });
    });
  }
  // What shows: "on", "off" or "off+guide", with "?" while the confirmation is up.
  std::string Shows() const {
    // An open town gives "on", a closed one "off+guide", and a closed one with the popup up
    // "off+guide?".
    std::string out = ui->_on->activeSelf() ? "on" : "";
    if (ui->_off->activeSelf()) out += "off";
    if (ui->_guideUI->activeSelf()) out += "+guide";
    if (noti->gameObject()->activeSelf()) out += "?";
    return out;
  }
  // The flag of each request in the order sent, with an empty string where the field is missing.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& r : backend.Requests("Space/SetTownOpenClose"))
      out.push_back(r.Field("userTownOpenYn").value_or(""));
    return out;
  }
  // The sign-in's loading cover may still lie over the screen, so the click goes to the button itself.
  static bool Click(Engine::Button* button) {
    // Invoking the event would work even on a hidden button, so this check makes such a click
    // fail.
    if (!button->gameObject()->activeInHierarchy()) return false;
    button->onClick.Invoke();
    return true;
  }

  UI::Testing::CountingPanel* noti = nullptr;
  Engine::Button* confirm = nullptr;
  Engine::Button* toggle = nullptr;
  OpenMiboTownUI* ui = nullptr;
};

TEST_F(OpenMiboTownUITest, ClosingGoesAtOnceAndOpeningOnlyOnConfirmEachTakenOnceTheServerAgrees) {
  ui->Init(true);
  EXPECT_EQ(ui->ToggleButton(), toggle);
  EXPECT_EQ(Shows(), "on");
  ASSERT_TRUE(Click(toggle));
  // The flag turns only after the server's answer, so waiting for it also waits for the reply.
  ASSERT_TRUE(FramesUntilReply([&] { return !ui->IsMiboTownOpened(); }));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"N"}));
  EXPECT_EQ(Shows(), "off+guide");

  ASSERT_TRUE(Click(toggle));
  // The town still shows as closed here: the popup alone changes neither the flag nor the images.
  EXPECT_EQ(Shows(), "off+guide?");
  EXPECT_EQ(noti->opened, 1);
  EXPECT_EQ(Sent().size(), 1u) << "nothing sent before the confirmation";
  ASSERT_TRUE(Click(confirm));
  ASSERT_TRUE(FramesUntilReply([&] { return ui->IsMiboTownOpened(); }));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"N", "Y"}));
  EXPECT_EQ(Shows(), "on");
}

TEST_F(OpenMiboTownUITest, ASecondInitStillSwitchesOncePerClick) {
  ui->Init(true);
  // If the first binding stayed, the click below would run the toggle twice.
  ui->Init(true);
  ASSERT_TRUE(Click(toggle));
  ASSERT_TRUE(FramesUntilReply([&] { return !ui->IsMiboTownOpened(); }));
  ASSERT_TRUE(backend.WaitForRequest("Space/SetTownOpenClose", std::chrono::seconds(5)));
  // Extra frames give an unwanted second request time to appear before the count is checked.
  engine.Frames(10);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"N"}));
  ASSERT_TRUE(Click(toggle));
  // The town is closed now, so this click takes the popup path; a doubled listener would open it
  // twice.
  EXPECT_EQ(noti->opened, 1);
}

TEST_F(OpenMiboTownUITest, ARefusedChangeLeavesTheSwitchAsItWas) {
  // Cleared first so that the accepting answer from the setup no longer applies.
  backend.ClearScripts();
  backend.Script("Space/SetTownOpenClose", Reply::Envelope(500, "refused"));
  ui->Init(false);
  // The task is kept because a refusal leaves the flag unchanged, which gives nothing else to wait
  // for.
  auto change = ui->SetTownOpenClose();
  ASSERT_TRUE(FramesUntilReply([&] { return change.IsCompleted(); }));
  // The request did go out, so the unchanged flag comes from the refusal and not from a missing
  // call.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Y"}));
  EXPECT_FALSE(ui->IsMiboTownOpened());
  EXPECT_EQ(Shows(), "off+guide");
}

TEST_F(OpenMiboTownUITest, HidingThePanelClosesTheConfirmationAndShowingItAgainShowsTheGuideWhenClosed) {
  ui->Init(false);
  ui->ShowNotiPopup();
  ui->Deactivate();
  EXPECT_FALSE(ui->gameObject()->activeSelf());
  // Closed through CloseUI, which the panel counts, and not merely hidden with its parent.
  EXPECT_EQ(noti->closed, 1);
  ui->Activate();
  EXPECT_TRUE(ui->_guideUI->activeSelf());
}

}  // namespace
}  // namespace Plimora
