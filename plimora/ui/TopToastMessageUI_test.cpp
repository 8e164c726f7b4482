#include "plimora/ui/TopToastMessageUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class TopToastMessageUITest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    defaultBundle = Testing::LoadDefaultBundle();  // the toasts' templates
    Load("Town");
  }
  void TearDown() override {
    if (defaultBundle) defaultBundle->Unload(true);
  }
  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  static TopToastMessageUI* OnlyToast() {
    auto toasts = LiveObjectsOfType<TopToastMessageUI>();
    return toasts.size() == 1 ? toasts.front() : nullptr;
  }
};

TEST_F(TopToastMessageUITest, WhiteAtTheTopAndBlueAtTheBottom) {
  struct Case {
    const char* what;
    bool white;
    bool top;
    Engine::Vector2 position;
    Engine::Vector2 anchor;
  };
  const Case cases[] = {
      {"white toast at the top", true, true, {0, -48}, {0.5f, 1}},
      {"blue toast at the bottom", false, false, {0, 60}, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Task<> shown =
        c.white ? ui().ShowWhiteToast("저장했어요", 1, c.top) : ui().ShowBlueToast("저장했어요", 1, c.top);
    TopToastMessageUI* toast = OnlyToast();
    ASSERT_NE(toast, nullptr);
    const auto* rect = Engine::RectTransform::Of(toast->transform());
    EXPECT_EQ(rect->anchoredPosition(), c.position);
    EXPECT_EQ(rect->anchorMin(), c.anchor);
    EXPECT_EQ(toast->transform()->parent(), ui().PopupPanelManager()->transform());
    EXPECT_EQ(toast->_text->text(), "저장했어요");
    EXPECT_TRUE(ui().ActivePopups().empty());
    ui().CloseAllActivePopups();
    EXPECT_EQ(OnlyToast(), toast);  // toasts are not popups
    engine.Frames(250);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(OnlyToast(), nullptr);
  }
}

TEST_F(TopToastMessageUITest, ToastTaskEndsWithItsTimerAndTheToastThreeSecondsLater) {
  Engine::Task<> shown = ui().ShowWhiteToast("3초", 3, true);
  Engine::Ref<TopToastMessageUI> toast = OnlyToast();
  Engine::Ref<NotificationPanel> panel = toast->_notificationManager;
  EXPECT_TRUE(panel->isOn());
  engine.Frames(145);  // 2.9 s
  EXPECT_FALSE(shown.IsCompleted());
  engine.Frames(10);  // 3.1 s
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(panel->isOn());  // closed by its timer
  engine.Frames(20);            // 3.5 s
  EXPECT_FALSE(panel);          // and gone after its close movement
  EXPECT_TRUE(toast);
  engine.Frames(120);  // 5.9 s
  EXPECT_TRUE(toast);
  engine.Frames(10);  // 6.1 s
  EXPECT_FALSE(toast);
}

TEST_F(TopToastMessageUITest, AToastKeptByItsOwnerStaysAndTakesNewTexts) {
  auto* toast = Engine::Instantiate(Engine::Resources::Load<TopToastMessageUI>(UIBlueprints::kWhiteToast));
  Engine::Ref<TopToastMessageUI> kept(toast);
  toast->Init(ui().PopupPanelManager()->transform(), "첫 안내", -1, false, true);
  engine.Frames(500);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(toast->_notificationManager->isOn());
  toast->Init(ui().PopupPanelManager()->transform(), "다음 안내", -1, false, true);
  EXPECT_EQ(toast->_text->text(), "다음 안내");
  toast->DestroyThisObject();
  engine.Frames(1);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Plimora::UI
