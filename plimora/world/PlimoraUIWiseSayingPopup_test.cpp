/*
 * Checks that the gallery makes its cells once, through the real popup request and then through a
 * direct copy of the open popup.
 */
#include "plimora/world/PlimoraUIWiseSayingPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/TownSignBlueprints.h"

namespace Plimora {
namespace {

class PlimoraUIWiseSayingPopupTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    TownSignBlueprints::Register();
    UISceneTest::SetUp();
    Load("ChannelIndoor");
  }
  // Null when the popup is missing or of another type, which the test asserts before using it.
  static PlimoraUIWiseSayingPopup* Request() {
    return dynamic_cast<PlimoraUIWiseSayingPopup*>(ui().RequestGetPopup(PlimoraUIWiseSayingPopup::kPopupName));
  }
};

TEST_F(PlimoraUIWiseSayingPopupTest, EachPictureGetsOneCellNamedAfterItAndACopyMakesNoMore) {
  PlimoraUIWiseSayingPopup* popup = Request();
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->defaultImageList.empty());
  const auto& cells = popup->WiseSayingImageList();
  // The sizes must agree before the loop, since it indexes both lists with the same i.
  ASSERT_EQ(cells.size(), popup->defaultImageList.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->transform()->parent(), popup->contentTrans.get());
    EXPECT_EQ(cells[i]->name(), popup->defaultImageList[i]->name());
    EXPECT_EQ(cells[i]->GetComponent<Engine::Image>()->sprite(), popup->defaultImageList[i]);
  }
  // Showing twice and letting frames run gives a repeated fill the chance to appear.
  popup->Show();
  popup->Show();
  engine.Frames(5);
  EXPECT_EQ(popup->WiseSayingImageList().size(), popup->defaultImageList.size()) << "showing again adds none";
  EXPECT_EQ(popup->contentTrans->childCount(), static_cast<int>(popup->defaultImageList.size()));

  // The copy wakes with its cells already present. With the three default pictures, a second fill
  // would leave six children under its content instead of three.
  Engine::GameObject* copy = Engine::Instantiate(popup->gameObject(), popup->transform()->parent(), false);
  auto* twin = copy->GetComponent<PlimoraUIWiseSayingPopup>();
  EXPECT_EQ(twin->contentTrans->childCount(), static_cast<int>(popup->defaultImageList.size()))
      << "the copied cells are the copy's cells";
}

}  // namespace
}  // namespace Plimora
