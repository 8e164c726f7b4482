/*
 * Checks that an event's listener list stays fixed during an invoke and that copies diverge once
 * one is changed.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(EventTest, ListenersChangedDuringInvokeApplyNextTime) {
  Event<int> e;
  std::vector<int> got;
  EventHandle second = 0;
  EventHandle first = e.Add([&](int v) {
    got.push_back(v);
    e.Remove(second);
    e.Add([&](int w) { got.push_back(w * 100); });
  });
  second = e.Add([&](int v) { got.push_back(-v); });
  e.Invoke(1);
  EXPECT_EQ(got, (std::vector<int>{1, -1}));  // the removed listener still ran this time
  got.clear();
  e.Remove(first);
  // Only the w * 100 listener added by the first invoke is left, so 2 gives 200.
  e.Invoke(2);
  EXPECT_EQ(got, (std::vector<int>{200}));
  EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, CopyKeepsItsOwnListeners) {
  Event<> a;
  int n = 0;
  a.Add([&] { ++n; });
  Event<> b = a;
  b.Add([&] { n += 10; });
  a.Invoke();
  EXPECT_EQ(n, 1);
  // b holds both listeners: 1 + 1 + 10 = 12.
  b.Invoke();
  EXPECT_EQ(n, 12);
}

}  // namespace
}  // namespace Engine
