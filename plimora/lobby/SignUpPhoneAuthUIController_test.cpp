/*
 * Drives one instance of the registered template through a sequence of account types and checks
 * the text, the skip button and the click event after them.
 */
#include "plimora/lobby/SignUpPhoneAuthUIController.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Plimora {
namespace {

TEST(SignUpPhoneAuthUIControllerTest, OnlyAnIdAccountMaySkipThePhoneStep) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1000, 800);
  // Registration has to come first, because Blueprints::Get looks the template up by this path.
  SignUpPhoneAuthUIController::RegisterTemplate();
  Engine::GameObject* made =
      Engine::Instantiate(Engine::Blueprints::Get(SignUpPhoneAuthUIController::kTemplatePath), canvas->transform());
  auto* header = made->GetComponent<SignUpPhoneAuthUIController>();
  ASSERT_NE(header, nullptr);
  int skipped = 0;
  header->OnSkipButtonClicked.Add([&] { ++skipped; });

  struct Case {
    UserAccountTypeCodes type;
    const char* text;  // as shown afterwards
    bool skippable;
  };
  const std::string idText =
      "휴대폰 번호를 등록하지 않으면, 비밀번호 분실 시 비밀번호 재설정 등 기능을 사용할 수 없어요.\n"
      "지금 등록하지 않으면 '설정 > 계정 관리'에서 휴대폰 번호를 등록 또는 변경할 수 있어요.";
  const std::string phoneText = "14세 미만인 사용자도 본인의 휴대폰 번호로 가입해야 합니다.";
  // The cases share one header, so their order matters: Phone hides the button, ID shows it again,
  // and 7703 must leave ID's result standing, which is why its row repeats ID's text and true.
  const Case cases[] = {{UserAccountTypeCodes::Phone, phoneText.c_str(), false},
                        {UserAccountTypeCodes::ID, idText.c_str(), true},
                        {static_cast<UserAccountTypeCodes>(7703), idText.c_str(), true}};  // changes nothing
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    header->SetAccountTypeCode(c.type);
    EXPECT_EQ(header->_descText->text(), c.text);
    EXPECT_EQ(header->_skipButton->gameObject()->activeSelf(), c.skippable);
  }
  // ID was the last type accepted, so the button is active here. A count of 1 shows that the
  // template's listener passes the click on to OnSkipButtonClicked once.
  ASSERT_TRUE(Engine::UIDriver::Click(header->_skipButton->gameObject()));
  EXPECT_EQ(skipped, 1);
}

}  // namespace
}  // namespace Plimora
