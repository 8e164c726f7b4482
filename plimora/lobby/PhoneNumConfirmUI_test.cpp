/*
 * Builds all three phone-number pages on a single GameObject and drives them through registration
 * and then change, reading labels and inputs back after each switch. The pages share no state, so
 * the test calls the mode method of each one itself, as a host would. Both modes run on the same
 * objects, which makes the second half also a check that change undoes what registration left
 * behind.
 */
#include "plimora/lobby/PhoneNumConfirmUI.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/PhoneNumFinishUI.h"
#include "plimora/lobby/TargetPhoneNumCheckUI.h"

namespace Plimora {
namespace {

// The three phone-number pages in both modes, each with its title, caption and input as the
// registration and the change show them.
TEST(PhoneNumConfirmUITest, EachPageShowsTheTitlesOfItsMode) {
  Engine::TestEngine engine;
  Engine::GameObject* root = Engine::GameObject::Create("Pages");
  UI::UIBuild::Place(*root, {1920, 1080});
  auto* confirm = root->AddComponent<PhoneNumConfirmUI>();
  confirm->_titleText = LobbyUIBuild::Label("ConfirmTitle", root->transform(), "", {0, 300});
  confirm->_buttonText = LobbyUIBuild::Label("ConfirmCaption", root->transform(), "", {0, 200});
  confirm->_inputUI = LobbyUIBuild::RichEntry("ConfirmInput", root->transform(), "", {0, 100});
  auto* target = root->AddComponent<TargetPhoneNumCheckUI>();
  target->_titleText = LobbyUIBuild::Label("TargetTitle", root->transform(), "", {0, 0});
  target->_inputUI = LobbyUIBuild::RichEntry("TargetInput", root->transform(), "", {0, -100});
  auto* finish = root->AddComponent<PhoneNumFinishUI>();
  finish->_titleText = LobbyUIBuild::Label("FinishTitle", root->transform(), "", {0, -200});
  finish->_inputUI = LobbyUIBuild::RichEntry("FinishInput", root->transform(), "", {0, -300});
  engine.Frames(1);

  // Registration comes first so that the confirm page's input is hidden by the time change has to
  // show it again.
  confirm->RegistPhoneMode();
  target->RegistPhoneMode();
  finish->RegistPhoneMode();
  EXPECT_EQ(confirm->_titleText->text(), "웬들 계정에 휴대폰 번호를 등록하려면\n아래 '번호 등록' 버튼을 눌러주세요.");
  EXPECT_EQ(confirm->_buttonText->text(), "번호 등록");
  EXPECT_FALSE(confirm->_inputUI->gameObject()->activeSelf()) << "nothing to show before a number exists";
  EXPECT_EQ(target->_titleText->text(), "등록할 휴대폰 번호를 입력하세요.");
  EXPECT_EQ(finish->_titleText->text(), "휴대폰 번호 등록 완료");

  // Only the confirm page takes the number here: its ChangePhoneMode both activates the input and
  // fills it, while the other two pages just swap their titles.
  confirm->ChangePhoneMode("01012345678");
  target->ChangePhoneMode();
  finish->ChangePhoneMode();
  EXPECT_EQ(confirm->_titleText->text(), "웬들 계정에 등록된 휴대폰 번호를\n변경하려면 아래 '번호 변경' 버튼을 눌러주세요.");
  EXPECT_EQ(confirm->_buttonText->text(), "번호 변경");
  EXPECT_TRUE(confirm->_inputUI->gameObject()->activeSelf());
  EXPECT_EQ(confirm->_inputUI->InputField()->text(), "01012345678");
  EXPECT_EQ(target->_titleText->text(), "변경할 휴대폰 번호를 입력하세요.");
  EXPECT_EQ(finish->_titleText->text(), "휴대폰 번호 변경 완료");
  // Clear comes from the shared base and acts on the input alone, leaving title and caption as
  // they are.
  confirm->Clear();
  EXPECT_EQ(confirm->_inputUI->InputField()->text(), "");
}

}  // namespace
}  // namespace Plimora
