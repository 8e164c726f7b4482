/*
 * Checks DisappearObject against objects that are null, repeated, already inactive or destroyed,
 * in one pass from filling the set to clearing it.
 */
#include "plimora/ui/DisappearObject.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Plimora::UI {
namespace {

TEST(DisappearObjectTest, HidesAndShowsEveryHeldObjectTogether) {
  Engine::TestEngine engine;
  Engine::GameObject* minimap = Engine::GameObject::Create("Minimap");
  Engine::GameObject* chat = Engine::GameObject::Create("Chat");
  Engine::GameObject* hiddenBefore = Engine::GameObject::Create("Emotion");
  hiddenBefore->SetActive(false);
  Engine::GameObject* gone = Engine::GameObject::Create("Gone");

  DisappearObject set;
  set.AddObjects({});
  set.AddObject(nullptr);
  EXPECT_TRUE(set.Objects().empty());
  set.AddObject(minimap);
  set.AddObjects({chat, hiddenBefore, gone, chat});
  // Minimap, chat, hiddenBefore, gone and chat again make five.
  EXPECT_EQ(set.Objects().size(), 5u);  // duplicates stay
  EXPECT_EQ(set.Objects()[1].get(), chat);

  Engine::DestroyImmediate(gone);
  set.Disappear();
  EXPECT_FALSE(minimap->activeSelf() || chat->activeSelf() || hiddenBefore->activeSelf());
  set.Appear();
  // Appear also shows the object that was inactive before Disappear, because no earlier state is
  // kept.
  EXPECT_TRUE(minimap->activeSelf() && chat->activeSelf() && hiddenBefore->activeSelf());

  set.Clear();
  // With the set emptied, Disappear reaches nothing, so minimap keeps its active state.
  set.Disappear();
  EXPECT_TRUE(minimap->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
