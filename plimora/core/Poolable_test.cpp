/*
 * Checks how a Poolable finds its pool on waking and what Return does when it has none.
 */
#include "plimora/core/Poolable.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "plimora/core/ObjectPool.h"

namespace Plimora {
namespace {

// Adding the component to an active object wakes it at once, so Pool() can be read straight away.
// The loose object has no parent and stays without a pool.
TEST(PoolableTest, WakingUnderAPoolTakesThatPool) {
  Engine::TestEngine engine;
  auto* pool = Engine::GameObject::Create("Pool")->AddComponent<ObjectPool>();
  Engine::GameObject* child = Engine::GameObject::Create("Placed", pool->transform());
  EXPECT_EQ(child->AddComponent<Poolable>()->Pool(), pool);
  EXPECT_EQ(Engine::GameObject::Create("Loose")->AddComponent<Poolable>()->Pool(), nullptr);
}

TEST(PoolableTest, ReturnWithoutAPoolLogsAnError) {
  Engine::TestEngine engine;
  auto* loose = Engine::GameObject::Create("Loose")->AddComponent<Poolable>();
  Engine::LogCapture logs;
  loose->Return();
  EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "has no pool"));
  // The failed return leaves the object as it was, still active.
  EXPECT_TRUE(loose->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
