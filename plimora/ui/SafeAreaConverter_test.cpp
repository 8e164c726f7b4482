/*
 * Checks that waking the converter changes only the x scale of its object.
 */
#include "plimora/ui/SafeAreaConverter.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

TEST(SafeAreaConverterTest, TakesTheSafeAreasUpperXAnchorAsItsWidthScale) {
  Engine::TestEngine engine;
  Engine::GameObject* safe = Engine::GameObject::Create("SafeArea");
  Engine::RectTransform* area = UIBuild::Place(*safe, {}, {}, {0.05f, 0}, {0.9f, 1});
  Engine::GameObject* row = Engine::GameObject::Create("Row");
  // The row is kept inactive until _targetTransform is set, because Awake reads it once and
  // returns early without it.
  row->SetActive(false);
  row->transform()->SetLocalScale({1, 2, 3});
  row->AddComponent<SafeAreaConverter>()->_targetTransform = area;
  row->SetActive(true);
  // The result is the upper anchor 0.9, not the anchor span of 0.85; the lower anchor 0.05 plays
  // no part.
  EXPECT_EQ(row->transform()->localScale(), Engine::Vector3(0.9f, 2, 3));
}

}  // namespace
}  // namespace Plimora::UI
