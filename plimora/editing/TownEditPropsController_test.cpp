/*
 * Exercises the floating controls against a running town session, with buttons built by hand and
 * tapped through the UI driver. The fixture sets up the family role, the family's home file and a
 * selected plot, which together decide whether a delete asks first. The tests then follow the
 * popup's answers, including one that arrives after the selection has changed, and the per-frame
 * button states. Undo counts and active flags show whether a prop was really removed.
 */
#include "plimora/editing/TownEditPropsController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownEditorTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using Codes = TownItemCategoryCodes;
using Engine::Vector3;
using Testing::Json;
using Testing::Reply;

class TownEditPropsControllerTest : public Testing::MiboTownEditorTest {
 protected:
  static constexpr int kFamily = 77;

  void SetUp() override {
    MiboTownEditorTest::SetUp();
    // The family refresh of a session start answers with the role the case gives the user.
    backend.Handle("Member/GetFamilyUserInformation", [this](const Dev::RecordedRequest&) {
      // The role is read when the request is answered, not when the handler is set, so a late
      // refresh agrees with what JoinFamily chose.
      return Reply::Envelope(200, "ok", FamilyJson());
    });
    PlimoraDecorateEditUI* root = editor->EditUI()->ParentUI();
    ASSERT_NE(root, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("TownPropsController", root->transform());
    Engine::RectTransform* rect = UI::UIBuild::Place(*object, {300, 120});
    controls = object->AddComponent<TownEditPropsController>();
    controls->_confirmButton = UI::UIBuild::MakeButton("Confirm", rect, "", {80, 80}, {-100, 0});
    controls->_rotateButton = UI::UIBuild::MakeButton("Rotate", rect, "", {80, 80}, {0, 0});
    controls->_deleteButton = UI::UIBuild::MakeButton("Delete", rect, "", {80, 80}, {100, 0});
    // Enabled again so that the buttons set above are bound.
    object->SetActive(false);
    object->SetActive(true);
    // The root is pointed at these controls, so the editor's panel and the test work with the same
    // object.
    root->_propsControllerUI = controls;
    // Until the editor is handed over, TargetEditor() is null and the buttons have nothing to act
    // on.
    controls->Init(editor);
    Floor();
  }
  void TearDown() override {
    // The session start's family refresh may still be on its way.
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    MiboTownEditorTest::TearDown();
  }

  Json FamilyJson() const {
    return {{"familySeqNo", std::to_string(kFamily)},
            {"familyUserCount", "1"},
            {"familyUserList", Json::array({{{"userSeqNo", std::to_string(kUser)}, {"familyUserTypeCode", role}}})}};
  }
  // The user in the family with the case's role, as a family load leaves it.
  void JoinFamily(const std::string& familyRole) {
    // Set before anything else, so that a family refresh from the backend repeats this role
    // instead of undoing it.
    role = familyRole;
    MemberManager::Instance()->familySeqNo = std::to_string(kFamily);
    MemberData me;
    me.userSeqNo = std::to_string(kUser);
    me.familyUserTypeCode = role;
    MemberManager::Instance()->OnGetFamilyData({std::to_string(kFamily), "1", {me}});
    ASSERT_TRUE(MemberManager::Instance()->MyMemberData().has_value());
  }
  // A ground plot listed in the editor, selected.
  EditableObject* SelectedPlot(bool family, int placedId) {
    // Plots stand 3 units apart by id, at x = 3, 6, 9 and so on, so those of different cases do
    // not share a spot.
    EditableObject* plot = Prop("Plot", {static_cast<float>(placedId) * 3, 0, 0}, Codes::Ground);
    plot->SetPlacedId(placedId);
    MiboGround* ground = plot->gameObject()->AddComponent<MiboGround>();
    ground->Init(plot);
    ground->SetFamilyGround(family);
    plot->StartEdit();
    plot->CompleteFirstMove();
    editor->SetTargetProp(plot);
    return plot;
  }
  static void WriteFamilyHome() {
    const std::filesystem::path path = HomeJsonManager::FamilyHomeJsonFilePath(kFamily);
    // An output stream does not create missing directories, so they are made first. An empty JSON
    // object is enough for the host to be asked.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "{}";
  }
  // A tap once no request is out: the network indicator lies over everything while one is.
  // A background request can start between the wait and the tap; a swallowed tap is tapped again.
  bool Tap(Engine::Component* target) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
      // Two more frames after the last answer give the indicator time to leave the screen.
      engine.Frames(2);
      if (Engine::UIDriver::Click(target->gameObject())) return true;
    }
    return false;
  }
  // Common popups made and not closed, oldest first.
  static std::vector<UI::PlimoraUICommonPopup*> Popups() {
    std::vector<UI::PlimoraUICommonPopup*> out;
    // Other popup kinds are skipped, so back() is the newest common popup, which the tests take as
    // the question just asked.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get())) out.push_back(common);
    return out;
  }

  TownEditPropsController* controls = nullptr;
  std::string role = MemberManager::MEMBER_CODE;
};

TEST_F(TownEditPropsControllerTest, OnlyTheHostIsAskedBeforeTheFamilysEnterableGroundGoes) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  const struct Case {
    // The rows stop AsksBeforeDelete at different points: the first at the type, the second at the
    // family flag, the third at the role and the fourth at the missing home. Only the last passes
    // every check and asks.
    const char* what;
    Codes type;
    bool familyGround, homeOnDevice;
    const char* role;
    bool asks;
  } cases[] = {
      {"a plain prop", Codes::Prop, false, true, MemberManager::ADMIN_CODE, false},
      {"an own ground", Codes::Ground, false, true, MemberManager::ADMIN_CODE, false},
      {"the family ground, by a member", Codes::Ground, true, true, MemberManager::MEMBER_CODE, false},
      {"the family ground without its home", Codes::Ground, true, false, MemberManager::ADMIN_CODE, false},
      {"the family ground, by the host", Codes::Ground, true, true, MemberManager::ADMIN_CODE, true},
  };
  int placedId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(JoinFamily(c.role));
    // Every row uses the same family, so the home written for the member's row would still be
    // there for the row that needs none.
    std::filesystem::remove(HomeJsonManager::FamilyHomeJsonFilePath(kFamily));
    if (c.homeOnDevice) WriteFamilyHome();
    EditableObject* target = SelectedPlot(c.familyGround, placedId++);
    // SelectedPlot always makes a ground, so the type is overwritten afterwards; the plain prop
    // therefore still carries a MiboGround, and its type alone ends the check.
    target->PropData().Type = static_cast<std::int32_t>(c.type);
    // Both counts are taken before the tap and compared relatively, because the session lives on
    // through all rows and earlier deletes leave their undo steps behind.
    const int steps = editor->EditorUndo().undoCnt();
    const std::size_t popups = Popups().size();

    ASSERT_TRUE(Tap(controls->DeleteButton()));
    if (!c.asks) {
      EXPECT_EQ(Popups().size(), popups);
      EXPECT_FALSE(target->gameObject()->activeSelf());
      EXPECT_EQ(editor->TargetObject(), nullptr);
      EXPECT_EQ(editor->EditorUndo().undoCnt(), steps + 1) << "the delete is undoable";
      continue;
    }
    ASSERT_EQ(Popups().size(), popups + 1);
    UI::PlimoraUICommonPopup* ask = Popups().back();
    EXPECT_EQ(ask->content->text(), TownEditPropsController::kFamilyGroundDeleteContent);
    EXPECT_EQ(ask->_textSemicontent->text(), TownEditPropsController::kFamilyGroundDeleteSemicontent);
    EXPECT_TRUE(ask->_waringIcon->activeSelf());
    EXPECT_TRUE(target->gameObject()->activeSelf()) << "nothing goes before the answer";

    // The reference turns null once the popup is destroyed. Waiting for that keeps the count
    // right: the second question must again bring the total to one more than before, which a
    // lingering cancelled popup would spoil.
    Engine::Ref<UI::PlimoraUICommonPopup> closing(ask);
    ASSERT_TRUE(Tap(ask->cancelButton.get()));
    ASSERT_TRUE(engine.FramesUntil([&] { return !closing; })) << "a closed popup goes soon after";
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_EQ(editor->TargetObject(), target);
    EXPECT_EQ(editor->EditorUndo().undoCnt(), steps);

    // Asking again after a cancel shows that the first answer left the plot selected and
    // deletable; this time the yes removes it and adds one undo step.
    ASSERT_TRUE(Tap(controls->DeleteButton()));
    ASSERT_EQ(Popups().size(), popups + 1);
    ASSERT_TRUE(Tap(Popups().back()->confirmButton.get()));
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_EQ(editor->EditorUndo().undoCnt(), steps + 1);
  }
}

TEST_F(TownEditPropsControllerTest, TheHostsLateYesDeletesOnlyThePlotItWasAskedAbout) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_NO_FATAL_FAILURE(JoinFamily(MemberManager::ADMIN_CODE));
  WriteFamilyHome();
  EditableObject* familyPlot = SelectedPlot(true, 1);
  ASSERT_TRUE(Tap(controls->DeleteButton()));
  ASSERT_FALSE(Popups().empty());
  UI::PlimoraUICommonPopup* ask = Popups().back();
  // The selection moves on while the question is still open. The popup's callback then finds a
  // target other than the plot it holds, so the yes removes neither plot and the undo count stays
  // at 0.
  EditableObject* other = SelectedPlot(false, 2);
  ASSERT_TRUE(Tap(ask->confirmButton.get()));
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(familyPlot->gameObject()->activeSelf());
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 0);
}

TEST_F(TownEditPropsControllerTest, RotateOnceAllowedStaysWhileConfirmFollowsThePlacementEveryFrame) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditableObject* target = Prop("Target", {0, 0, 0});
  EditableObject* other = Prop("Other", {20, 0, 0});
  target->StartEdit();
  other->StartEdit();
  target->CompleteFirstMove();
  // All three are forced off, so that any button found usable later was switched on by the
  // controls' own Update.
  for (Engine::Button* button : {controls->ConfirmButton(), controls->RotateButton(), controls->DeleteButton()})
    button->SetInteractable(false);
  engine.Frames(1);
  EXPECT_FALSE(controls->DeleteButton()->interactable()) << "without a target the delete button is left alone";

  editor->SetTargetProp(target);
  // Order matters here, since rotate is only ever switched on by Update. At 0.5 the props overlap
  // and both buttons stay off; at 20 both come on; back at 0.5 confirm goes off again but rotate
  // stays on. Run alone, the last step would look like the first.
  const struct Step {
    const char* what;
    Vector3 other;
    bool confirm, rotate;
  } steps[] = {
      {"overlapping from the start", {0.5f, 0, 0}, false, false},
      {"in the clear", {20, 0, 0}, true, true},
      {"overlapping again", {0.5f, 0, 0}, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    other->transform()->SetPosition(step.other);
    engine.Frames(2);
    EXPECT_EQ(controls->CanConfirm(), step.confirm);
    EXPECT_EQ(controls->ConfirmButton()->interactable(), step.confirm);
    EXPECT_EQ(controls->RotateButton()->interactable(), step.rotate);
    EXPECT_TRUE(controls->DeleteButton()->interactable());
  }
}

TEST_F(TownEditPropsControllerTest, RotateTurnsTheTargetAndConfirmEndsTheSelection) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditableObject* target = Prop("Target", {0, 0, 0});
  target->StartEdit();
  target->CompleteFirstMove();
  editor->SetTargetProp(target);
  // Shown explicitly, so that the inactive object after confirm can be put down to the confirm
  // itself.
  controls->Activate();
  engine.Frames(1);
  const Engine::Quaternion before = target->transform()->rotation();
  ASSERT_TRUE(Tap(controls->RotateButton()));
  // The angle between two rotations has no sign, so this checks the size of one turn and not its
  // direction; half a degree allows for rounding.
  EXPECT_NEAR(Engine::Quaternion::Angle(before, target->transform()->rotation()), MiboTownEditor::UNIT_ROTATE_ANGLE,
              0.5f);
  ASSERT_TRUE(controls->ConfirmButton()->interactable());
  ASSERT_TRUE(Tap(controls->ConfirmButton()));
  EXPECT_EQ(editor->TargetObject(), nullptr);
  EXPECT_FALSE(controls->gameObject()->activeSelf());
  // Confirm only lets go of the prop: it stays active in the town, unlike after a delete.
  EXPECT_TRUE(target->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
