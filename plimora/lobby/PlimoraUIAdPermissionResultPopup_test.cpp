#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <regex>

#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"

namespace Plimora {
namespace {

using Types = PlimoraUIAdPermissionResultPopup::Types;

class PlimoraUIAdPermissionResultPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* root = Engine::GameObject::Create("AdPermissionResultPopup", canvas->transform());
    PlimoraUIAdPermissionResultPopup::BuildTemplate(*root);
    popup = root->GetComponent<PlimoraUIAdPermissionResultPopup>();
    ASSERT_NE(popup, nullptr);
  }
  // The shown local time read back as a moment; null when it does not read as one.
  static std::optional<std::time_t> ReadLocal(const std::string& text) {
    std::tm local{};
    local.tm_isdst = -1;
    const char* end = strptime(text.c_str(), "%Y. %m. %d %H:%M:%S", &local);
    if (!end || *end != '\0') return std::nullopt;
    return std::mktime(&local);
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
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.isOn ? " on" : " off"));
    popup->Init(c.type, c.isOn);
    EXPECT_EQ(popup->_title->text(), c.title);
    EXPECT_EQ(popup->_info->text(), c.info);
  }
}

TEST_F(PlimoraUIAdPermissionResultPopupTest, TheTimeLineNamesTheSenderAndTheLocalTimeToTheSecond) {
  // The popup's clock: time() reads a coarser clock that can still be in the previous second.
  const auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  const std::time_t before = now();
  popup->Init(Types::Receive, true);
  const std::time_t after = now();
  const std::string shown = popup->_Time->text();
  const std::string head = "전송자:(주)웬들\n처리일시: ";
  ASSERT_EQ(shown.substr(0, head.size()), head);
  const std::string time = shown.substr(head.size());
  EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}\. \d{2}\. \d{2} \d{2}:\d{2}:\d{2})"))) << time;
  const std::optional<std::time_t> at = ReadLocal(time);
  ASSERT_TRUE(at) << time;
  EXPECT_GE(*at, before);
  EXPECT_LE(*at, after);
}

}  // namespace
}  // namespace Plimora
