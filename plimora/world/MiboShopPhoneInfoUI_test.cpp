/*
 * Clicks the panel's buttons and checks which addresses reach the phone's browser. The page
 * address comes from an environment variable that the settings pick up on reload, so each change
 * to the variable is followed by a reload. The second half clears it and expects a logged error
 * instead of a page.
 */
#include "plimora/world/MiboShopPhoneInfoUI.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NativePhone.h"
#include "plimora/core/AppSettings.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class MiboShopPhoneInfoUITest : public UI::Testing::UISceneTest {
 protected:
  void TearDown() override {
    ::unsetenv("PLIMORA_PHONE_SHOP_PAGE_URL");
    // Settings outlive a test, so they are read again once the variable is gone.
    ASSERT_TRUE(AppSettings::Reload().ok());
  }
};

TEST_F(MiboShopPhoneInfoUITest, BothButtonsOpenTheConfiguredConsultationPage) {
  ::setenv("PLIMORA_PHONE_SHOP_PAGE_URL", "https://phone.example.test/consult", 1);
  ASSERT_TRUE(AppSettings::Reload().ok());
  MiboShopPhoneInfoUI* info = nullptr;
  Load("Shop", [&] {
    Engine::GameObject* root = Engine::GameObject::Create("PhoneInfo");
    info = root->AddComponent<MiboShopPhoneInfoUI>();
    info->proButton = UI::UIBuild::MakeButton("Pro", root->transform(), "Pro", {200, 80});
    info->miniButton = UI::UIBuild::MakeButton("Mini", root->transform(), "Mini", {200, 80});
  });
  // Gives Start a frame to run; the click listeners are added there.
  engine.Frames(1);
  for (Engine::Button* button : {info->proButton.get(), info->miniButton.get()}) {
    // Counting from here shows that each button opens exactly one page.
    const std::size_t before = Engine::NativePhone::OpenedUrls().size();
    button->onClick.Invoke();
    ASSERT_EQ(Engine::NativePhone::OpenedUrls().size(), before + 1);
    EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), "https://phone.example.test/consult");
  }

  ::unsetenv("PLIMORA_PHONE_SHOP_PAGE_URL");
  ASSERT_TRUE(AppSettings::Reload().ok());
  Engine::LogCapture log;
  const std::size_t before = Engine::NativePhone::OpenedUrls().size();
  info->proButton->onClick.Invoke();
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().size(), before) << "no address, no page";
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, MiboShopPhoneInfoUI::kNoAddressError));
}

}  // namespace
}  // namespace Plimora
