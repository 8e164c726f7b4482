/*
 * Sets the shop page through an environment variable and checks which address the test phone
 * recorded as opened.
 */
#include "plimora/world/Airship.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/NativePhone.h"
#include "plimora/core/AppSettings.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class AirshipTest : public UI::Testing::UISceneTest {
 protected:
  // Reloading after the variable is removed keeps the test address out of later tests.
  void TearDown() override {
    ::unsetenv("PLIMORA_SHOP_PAGE_URL");
    ASSERT_TRUE(AppSettings::Reload().ok());
  }
};

TEST_F(AirshipTest, TheAirshipOpensTheConfiguredShopPageInTheBrowser) {
  ::setenv("PLIMORA_SHOP_PAGE_URL", "https://shop.example.test/goods", 1);
  ASSERT_TRUE(AppSettings::Reload().ok());
  auto* airship = Engine::GameObject::Create("Airship")->AddComponent<Airship>();
  airship->OnOpenNQShopURL();
  // Asserted first, because back() on an empty list is undefined.
  ASSERT_FALSE(Engine::NativePhone::OpenedUrls().empty());
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), "https://shop.example.test/goods");
}

}  // namespace
}  // namespace Plimora
