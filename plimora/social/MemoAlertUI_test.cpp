/*
 * Takes one alert from its registered template through a call without a user, a nickname full of
 * markup and a double confirm.
 */
#include "plimora/social/MemoAlertUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/social/MemoBlueprints.h"

namespace Plimora {
namespace {

TEST(MemoAlertUI, TheSendersNicknameIsShownAsTextAndConfirmRunsTheActionOnceAndHides) {
  Engine::TestEngine engine;
  MemoBlueprints::RegisterInventory();
  auto* alert = Engine::Instantiate(Engine::Blueprints::Get(MemoAlertUI::kTemplate))->GetComponent<MemoAlertUI>();
  ASSERT_NE(alert, nullptr);
  int confirmed = 0;
  // This action must never count: the final total of 1 has to come from the second Show() alone.
  alert->Show(std::nullopt, [&] { ++confirmed; });
  EXPECT_FALSE(alert->gameObject()->activeSelf()) << "no user, no box";

  UserData sender;
  // Applied as markup, this would end the template's bold early and colour the rest.
  sender.nickname = "</b><color=red>엄마";
  alert->Show(sender, [&] { ++confirmed; });
  EXPECT_TRUE(alert->gameObject()->activeSelf());
  EXPECT_EQ(alert->_userText->text(), "<size=40px><b>" + Engine::RichTextMarkup::Escape("</b><color=red>엄마") +
                                          "</b></size> 님이\n보낸 메모가 있습니다");
  alert->OnClickConfirmBtn();
  // The second press finds the action already used, so confirmed stays at 1.
  alert->OnClickConfirmBtn();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(alert->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
