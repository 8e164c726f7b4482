/*
 * Walks one hand object through showing, both gestures and hiding, and checks after each step
 * which picture plays.
 */
#include "plimora/ui/UIHand.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace Plimora::UI {
namespace {

TEST(UIHandTest, PlaysOneHandAtATime) {
  Engine::TestEngine engine;
  Engine::GameObject* go = Engine::GameObject::Create("Hand");
  auto* hand = go->AddComponent<UIHand>();
  hand->_homeHand = Engine::GameObject::Create("Home", go->transform())->AddComponent<Engine::Animator>();
  hand->_thumpHand = Engine::GameObject::Create("Thumb", go->transform())->AddComponent<Engine::Animator>();
  // Playing needs both switches that SetHand turns: the animator enabled and its object active.
  auto playing = [&](Engine::Animator* a) { return a->enabled() && a->gameObject()->activeSelf(); };

  // Starts hidden, so the check after Show proves that Show itself turns the object on.
  go->SetActive(false);
  hand->Show();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(playing(hand->_homeHand.get()) || playing(hand->_thumpHand.get()));
  // The helper is already false with one switch off, so the objects are checked on their own.
  EXPECT_FALSE(hand->_homeHand->gameObject()->activeSelf() || hand->_thumpHand->gameObject()->activeSelf());

  hand->PlayHomeAni();
  EXPECT_TRUE(playing(hand->_homeHand.get()));
  EXPECT_FALSE(playing(hand->_thumpHand.get()));
  hand->PlayThumbUpAni();
  EXPECT_FALSE(playing(hand->_homeHand.get()));
  EXPECT_TRUE(playing(hand->_thumpHand.get()));

  hand->Hide();
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(hand->_thumpHand->enabled() || hand->_thumpHand->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
