/*
 * Checks that a sprite's size in canvas units reaches the rect by both ways, through a layout
 * group and through SetNativeSize, and that the fill amount is clamped.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

TEST(Image, SpriteSizeIsItsNaturalAndPreferredSize) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* column = UITestScene::MakeRect("Column", canvas->transform(), {300, 300});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Without force expand the icon isn't stretched over the 300 x 300 column, so its rect shows the
  // preferred size.
  group->SetChildForceExpandHeight(false);
  group->SetChildForceExpandWidth(false);
  auto* icon = UITestScene::MakeRect("Icon", column, {10, 10})->gameObject()->AddComponent<Image>();
  auto texture = std::make_shared<Texture2D>(128, 128);
  // 200 sprite pixels per unit on a canvas of 100: the 64 x 32 sprite is 32 x 16 units.
  icon->SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 200));
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_EQ(icon->rectTransform()->rect().size(), Vector2(32, 16));

  // The group is switched off and the rect spoiled, so the size expected next can only come from
  // SetNativeSize.
  group->SetEnabled(false);
  icon->rectTransform()->SetSizeDelta({1, 1});
  icon->SetNativeSize();
  EXPECT_EQ(icon->rectTransform()->rect().size(), Vector2(32, 16));

  icon->SetType(Image::Type::Filled);
  icon->SetFillAmount(1.5f);
  EXPECT_EQ(icon->fillAmount(), 1);
  icon->SetFillAmount(0.25f);
  EXPECT_EQ(icon->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace Engine
