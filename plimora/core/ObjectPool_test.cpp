/*
 * Checks the pool's bookkeeping through its public calls: how many copies exist, how many are
 * free, and which one comes out next. Each test builds its own pool, mostly from a small template
 * with one child, and runs a frame where a destroyed object has to be gone before the check. The
 * misuse cases read the log as well as the counts.
 */
#include "plimora/core/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "plimora/core/Poolable.h"

namespace Plimora {
namespace {

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The template gets a child so that a test can tell a whole copied tree from a bare object. It
  // may be inactive, in which case its copies start inactive too.
  ObjectPool* MakePool(int count, bool templateActive = true) {
    Engine::GameObject* src = Engine::GameObject::Create("Coin");
    Engine::GameObject::Create("Shine", src->transform());
    src->SetActive(templateActive);
    ObjectPool* pool = Engine::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    pool->Init(src, count);
    return pool;
  }

  Engine::TestEngine engine{0.02};
};

// Reserve states a target for free copies, not a number to add: 3 then Reserve(5) gives 5, and
// Reserve(2) changes nothing.
TEST_F(ObjectPoolTest, ReserveMakesOnlyTheMissingCopiesUnderThePool) {
  ObjectPool* pool = MakePool(3);
  ASSERT_EQ(pool->Available(), 3);
  pool->Reserve(5);
  EXPECT_EQ(pool->Available(), 5);
  EXPECT_EQ(pool->Capacity(), 5);
  pool->Reserve(2);
  EXPECT_EQ(pool->Capacity(), 5);
  ASSERT_EQ(pool->transform()->childCount(), 5);
  Engine::Transform* copy = pool->transform()->GetChild(0);
  EXPECT_EQ(copy->childCount(), 1);  // a whole copy of the template tree
  EXPECT_EQ(copy->GetComponent<Poolable>()->Pool(), pool);
}

// The pool is drained first, so the next Get has to grow it. From 9 it adds 9 / 3 = 3, hands one
// out and keeps 2 free; from 2 and from 0 the division gives 0, so one copy is added and none
// stays free.
TEST_F(ObjectPoolTest, AnEmptyPoolGrowsByAThirdOfItsCapacityAndAtLeastOne) {
  struct Case {
    int capacity, grownTo;
  } cases[] = {{9, 12}, {2, 3}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    ObjectPool* pool = MakePool(c.capacity);
    for (int i = 0; i < c.capacity; ++i) ASSERT_NE(pool->Get(), nullptr);
    ASSERT_EQ(pool->Available(), 0);
    EXPECT_NE(pool->Get(), nullptr);
    EXPECT_EQ(pool->Capacity(), c.grownTo);
    EXPECT_EQ(pool->Available(), c.grownTo - c.capacity - 1);
  }
}

// Runs with an active and an inactive template, because the copies of an inactive one wake only in
// Get, after they have left the pool's object, and must still know their pool.
TEST_F(ObjectPoolTest, ReleasedObjectComesBackResetAndIsHandedOutAgain) {
  for (bool templateActive : {true, false}) {
    SCOPED_TRACE(templateActive);
    ObjectPool* pool = MakePool(1, templateActive);
    EXPECT_EQ(pool->transform()->GetChild(0)->gameObject()->activeSelf(), templateActive);
    Engine::GameObject* coin = pool->Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->parent(), nullptr);
    EXPECT_TRUE(coin->activeSelf());
    // Moved, turned, scaled and put under another parent, so that each part of the reset has
    // something to undo.
    coin->transform()->SetParent(Engine::GameObject::Create("Table")->transform());
    coin->transform()->SetLocalPosition({1, 2, 3});
    coin->transform()->SetLocalEulerAngles({0, 90, 0});
    coin->transform()->SetLocalScale({2, 2, 2});

    coin->GetComponent<Poolable>()->Return();
    EXPECT_EQ(coin->transform()->parent(), pool->transform());
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(coin->transform()->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(coin->transform()->localScale(), Engine::Vector3::one());
    // With a capacity of 1, getting the same object back proves that it was reused and not copied
    // anew.
    EXPECT_EQ(pool->Get(), coin);
    EXPECT_EQ(pool->Capacity(), 1);
  }
}

TEST_F(ObjectPoolTest, ClearDestroysOnlyTheFreeCopies) {
  ObjectPool* pool = MakePool(3);
  Engine::Ref<Engine::GameObject> out = pool->Get();
  // Get took the copy made last, so the first child is still a free one.
  Engine::Ref<Engine::GameObject> free = pool->transform()->GetChild(0)->gameObject();
  pool->Clear();
  // The destroyed copies are looked at only after a frame has run.
  engine.Frames(1);
  EXPECT_FALSE(free);
  ASSERT_TRUE(out);
  // The copy still handed out stays in the count, and it can return to the cleared pool
  // afterwards.
  EXPECT_EQ(pool->Capacity(), 1);
  EXPECT_EQ(pool->Available(), 0);
  out->GetComponent<Poolable>()->Return();
  EXPECT_EQ(pool->Get(), out.get());
}

// The second copy is on top of the stack, so Get meets the destroyed one first, drops it from the
// count (2 to 1) and hands out the one below.
TEST_F(ObjectPoolTest, AFreeCopyDestroyedElsewhereIsSkippedAndNoLongerCounted) {
  ObjectPool* pool = MakePool(2);
  Engine::GameObject* last = pool->transform()->GetChild(1)->gameObject();
  Engine::GameObject* first = pool->transform()->GetChild(0)->gameObject();
  Engine::Destroy(last);
  engine.Frames(1);
  EXPECT_EQ(pool->Get(), first);
  EXPECT_EQ(pool->Capacity(), 1);
}

// A second entry for the same object would let two callers receive it at once.
TEST_F(ObjectPoolTest, ReleasingAFreeObjectTwiceKeepsOneEntry) {
  ObjectPool* pool = MakePool(1);
  Poolable* coin = pool->Get()->GetComponent<Poolable>();
  coin->Return();
  Engine::LogCapture logs;
  coin->Return();
  EXPECT_TRUE(logs.Contains(Engine::LogType::Assert, "already free"));
  EXPECT_EQ(pool->Available(), 1);
}

// Init is not called, so the pool has no template; Get tries to grow, Reserve logs the error, and
// the result is null.
TEST_F(ObjectPoolTest, WithoutATemplateGetLogsAndGivesNothing) {
  ObjectPool* pool = Engine::GameObject::Create("Pool")->AddComponent<ObjectPool>();
  Engine::LogCapture logs;
  EXPECT_EQ(pool->Get(), nullptr);
  EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "no template"));
}

}  // namespace
}  // namespace Plimora
