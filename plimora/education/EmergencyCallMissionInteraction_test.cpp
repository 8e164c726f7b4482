/*
 * Runs the emergency-call exercise from its action button to the completion popup, using the
 * registered templates and clicks on the real confirm button. Popups are told apart by their
 * GameObject names, which carry the mission type. The tests step a frame after opening or
 * confirming, before they look at the active popups.
 */
#include "plimora/education/EmergencyCallMissionInteraction.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/EmergencyCallMissionPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class EmergencyCallMissionInteractionTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    // Comes before the base set-up because the popups have to be registered before the UI manager
    // is made.
    EducationBlueprints::Register();
    UISceneTest::SetUp();
    Load("RoadEducationTown");
  }
  EmergencyCallMissionInteraction* Exercise(EmergencyCallMissionTypes type, std::vector<std::string> answers) {
    auto* exercise = Engine::GameObject::Create("Exercise")->AddComponent<EmergencyCallMissionInteraction>();
    exercise->missionType = type;
    exercise->answers = std::move(answers);
    return exercise;
  }
  // Lists only popups that are active in the scene, skipping empty or inactive entries of the
  // manager's list.
  static std::vector<std::string> OpenPopupNames() {
    std::vector<std::string> names;
    for (const auto& popup : ui().ActivePopups())
      if (popup && popup->gameObject()->activeInHierarchy()) names.push_back(popup->gameObject()->name());
    return names;
  }
  static EmergencyCallMissionPopup* OpenSheet() {
    for (const auto& popup : ui().ActivePopups())
      if (auto* sheet = dynamic_cast<EmergencyCallMissionPopup*>(popup.get())) return sheet;
    return nullptr;
  }
  // Fills inputs by position, stopping at the shorter of the two lists, then confirms. Its ASSERT
  // returns only from here, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Answer(EmergencyCallMissionPopup& sheet, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < sheet.answerInputs.size(); ++i)
      sheet.answerInputs[i]->InputField()->SetText(texts[i]);
    ASSERT_TRUE(Engine::UIDriver::Click(sheet.confirmButton->gameObject()));
    engine.Frames(1);
  }
  // One entry per input; a hint that is missing or hidden counts as empty text.
  static std::vector<std::string> Hints(const EmergencyCallMissionPopup& sheet) {
    std::vector<std::string> hints;
    for (const auto& input : sheet.answerInputs)
      hints.push_back(input->InfoText() && input->InfoText()->gameObject()->activeInHierarchy()
                          ? input->InfoText()->text()
                          : "");
    return hints;
  }
};

TEST_F(EmergencyCallMissionInteractionTest, OnlyExactlyTheExpectedAnswersCompleteTheExercise) {
  const std::vector<std::string> answers = {"새싹로", "12", "가로등"};
  EmergencyCallMissionInteraction* exercise = Exercise(EmergencyCallMissionTypes::ObjectAddress, answers);
  EXPECT_EQ(exercise->actionButtonName(), "Mission");
  exercise->OnButtonClicked();
  engine.Frames(1);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EmergencyCallMission - ObjectAddress"});
  EmergencyCallMissionPopup* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->answerInputs.size(), 3u);
  EXPECT_EQ(sheet->Answers(), answers);

  const std::string hint = EducationBlueprints::kEmergencyHint;
  // One stray space is enough to fail: after the road name in the first try, inside the object
  // name in the second. All three inputs then show the hint, because the sheet does not say which
  // one was wrong.
  const std::vector<std::string> wrongTries[] = {{"새싹로 ", "12", "가로등"}, {"새싹로", "12", "가로 등"}};
  for (const auto& wrong : wrongTries) {
    ASSERT_NO_FATAL_FAILURE(Answer(*sheet, wrong));
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EmergencyCallMission - ObjectAddress"}) << wrong[0];
    EXPECT_EQ(Hints(*sheet), (std::vector<std::string>{hint, hint, hint}));
    EXPECT_EQ(sheet->answerInputs[2]->InputField()->text(), wrong[2]) << "the inputs keep their texts";
  }
  ASSERT_NO_FATAL_FAILURE(Answer(*sheet, answers));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EmergencyCallMissionComplete - ObjectAddress"});
}

// With no expected answers the sheet still has one input, so confirming compares a list of one
// empty text with an empty list. The sizes differ and the sheet stays open.
TEST_F(EmergencyCallMissionInteractionTest, ASheetWithMoreFieldsThanAnswersNeverCompletes) {
  Exercise(EmergencyCallMissionTypes::NationalCode, {})->OnButtonClicked();
  engine.Frames(1);
  EmergencyCallMissionPopup* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->missionType, EmergencyCallMissionTypes::NationalCode);
  ASSERT_EQ(sheet->answerInputs.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(Answer(*sheet, {""}));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EmergencyCallMission - NationalCode"});

  // The national-code sheet takes its one answer.
  ui().CloseAllActivePopups();
  engine.Frames(1);
  Exercise(EmergencyCallMissionTypes::NationalCode, {"다사 1234 5678"})->OnButtonClicked();
  engine.Frames(1);
  // OpenSheet returns the first sheet it finds, so the unanswered one had to be closed before this
  // lookup.
  sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_NO_FATAL_FAILURE(Answer(*sheet, {"다사 1234 5678"}));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EmergencyCallMissionComplete - NationalCode"});
}

}  // namespace
}  // namespace Plimora
