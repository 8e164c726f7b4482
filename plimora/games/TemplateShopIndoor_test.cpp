#include "plimora/games/TemplateShopIndoor.h"

#include <gtest/gtest.h>

#include "plimora/games/GamesTesting.h"
#include "plimora/games/HomeInteriorShopIndoor.h"
#include "plimora/ui/ActionUIButton.h"

namespace Plimora {
namespace {

class TemplateShopIndoorTest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    backend.Handle("ItemStore/GetHomeTemplateListByPage", [](const Dev::RecordedRequest&) {
      return Dev::Reply::Envelope(200, "ok", {{"homeTemplateList", nlohmann::ordered_json::array()}});
    });
  }
  static bool WatchShown(const TemplateShopIndoor* indoor) {
    const UI::ActionUIButton* watch = indoor->ActionStrip() ? indoor->ActionStrip()->Item("Watch") : nullptr;
    return watch && watch->gameObject()->activeInHierarchy();
  }
};

TEST_F(TemplateShopIndoorTest, WatchIsShownWhileNoInteractionIsCurrentAndOpensTheListOnce) {
  auto* indoor = Engine::GameObject::Create("HomeInteriorShop")->AddComponent<HomeInteriorShopIndoor>();
  engine.Frames(1);
  ASSERT_NE(indoor->ActionStrip(), nullptr);
  ASSERT_TRUE(WatchShown(indoor));
  ASSERT_TRUE(Engine::UIDriver::Click(indoor->ActionStrip()->Item("Watch")->button->gameObject()));
  auto* list = UI::PlimoraUIManager::Instance().FindUI<HomeInteriorShopUIPanel>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->gameObject()->activeSelf());
  SettleRequests();
  EXPECT_EQ(backend.Requests("ItemStore/GetHomeTemplateListByPage").size(), 1u) << "one click, one list";
  indoor->gameObject()->SetActive(false);
  EXPECT_FALSE(WatchShown(indoor)) << "leaving the place takes the button away";
}

}  // namespace
}  // namespace Plimora
