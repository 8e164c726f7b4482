/*
 * Builds the popup straight from BuildTemplate under a test canvas, without the UI manager, then
 * calls Init and compares the labels with full expected strings. One test covers the title and
 * info line for each consent and result; the other pins the clock to check the time line. The
 * texts are spelled out whole, colour tags included, so a change to a format string has to be made
 * here too.
 */
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/TestEngine.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UITestScene.h"

namespace Plimora {
namespace {

using Types = PlimoraUIAdPermissionResultPopup::Types;

// Members initialise in declaration order, so the engine exists before the canvas is made, and
// SetUp can then parent the popup to that canvas.
class PlimoraUIAdPermissionResultPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* root = Engine::GameObject::Create("AdPermissionResultPopup", canvas->transform());
    PlimoraUIAdPermissionResultPopup::BuildTemplate(*root);
    popup = root->GetComponent<PlimoraUIAdPermissionResultPopup>();
    ASSERT_NE(popup, nullptr);
  }

  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1000, 800);
  PlimoraUIAdPermissionResultPopup* popup = nullptr;
};

TEST_F(PlimoraUIAdPermissionResultPopupTest, EachConsentStatesItsResultInTitleAndInfo) {
  struct Case {
    Types type;
    bool isOn;
    const char* title;
    const char* info;
  };
  const Case cases[] = {
      {Types::Collect, false, "광고성 정보 발송 목적 정보 수집 및 이용을\n<color=#4a56ff>철회</color>하였습니다.",
       "광고성 정보 발송 목적 수집·이용 동의: <color=#4a56ff>철회</color>"},
      {Types::Collect, true, "광고성 정보 발송 목적 정보 수집 및 이용을\n<color=#4a56ff>동의</color>하였습니다.",
       "광고성 정보 발송 목적 수집·이용 동의: <color=#4a56ff>동의</color>"},
      {Types::Receive, true, "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신을 <color=#4a56ff>동의</color>하였습니다.",
       "혜택 제공을 위한 개인정보 수집·이용 및 정보/광고 수신 동의: <color=#4a56ff>동의</color>"},
      {Types::Receive, false, "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신을 <color=#4a56ff>철회</color>하였습니다.",
       "혜택 제공을 위한 개인정보 수집·이용 및 정보/광고 수신 동의: <color=#4a56ff>철회</color>"},
      // A type outside the two reads as the collection consent.
      {static_cast<Types>(7), true, "광고성 정보 발송 목적 정보 수집 및 이용을\n<color=#4a56ff>동의</color>하였습니다.",
       "광고성 정보 발송 목적 수집·이용 동의: <color=#4a56ff>동의</color>"},
  };
  // One popup serves all cases, so each Init has to overwrite both lines left by the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.isOn ? " on" : " off"));
    popup->Init(c.type, c.isOn);
    EXPECT_EQ(popup->_title->text(), c.title);
    EXPECT_EQ(popup->_info->text(), c.info);
  }
}

TEST_F(PlimoraUIAdPermissionResultPopupTest, TheTimeLineNamesTheSenderAndTheLocalTimeToTheSecond) {
  // 23:59:59.900 UTC on the last of February is the first of March in the local zone.
  Engine::WallClock::TEST_SetLocal({2024, 3, 1, 8, 59, 59, 900}, std::chrono::hours(9));
  // With the clock at 08:59:59.900 the line must read 08:59:59: the fraction is cut, not rounded
  // up to 09:00:00.
  popup->Init(Types::Receive, true);
  EXPECT_EQ(popup->_Time->text(), "전송자:(주)웬들\n처리일시: 2024. 03. 01 08:59:59");
  // Fifteen hours on is 23:59:59.900 of the same day, which shows a 24-hour clock and a fresh
  // reading at each Init.
  Engine::WallClock::TEST_Advance(std::chrono::seconds(15 * 3600));
  popup->Init(Types::Collect, false);
  EXPECT_EQ(popup->_Time->text(), "전송자:(주)웬들\n처리일시: 2024. 03. 01 23:59:59");
}

}  // namespace
}  // namespace Plimora
