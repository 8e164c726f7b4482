/*
 * Checks the slot helper in two ways: through two overlapping coroutine loads, where the newer one
 * must win, and directly on the tokens that successive calls return.
 */
#include "plimora/ui/MiboCancellationTokenSource.h"

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/TestEngine.h"

namespace Plimora::UI {
namespace {

// An icon load as the cells write it: wait for the fetch, drop the result when cancelled.
Engine::Task<> Load(std::unique_ptr<MiboCancellationTokenSource>& slot, double seconds, int value, int& shown) {
  // The token is taken before the wait, so a later call on the same slot can cancel this load
  // while it waits.
  Engine::CancellationToken token = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(slot);
  co_await Engine::Delay(seconds);
  if (token.IsCancellationRequested()) co_return;
  shown = value;
}

TEST(MiboCancellationTokenSourceTest, ANewerLoadThroughTheSlotDropsTheOlderOnesResult) {
  Engine::TestEngine engine(0.1);
  std::unique_ptr<MiboCancellationTokenSource> slot;
  int shown = 0;
  Engine::Task<> slow = Load(slot, 1.0, 1, shown);
  // This call cancels the first load's token, waits 0.3 s and writes 2. The first load wakes at
  // 1.0 s, sees the cancellation and returns; without that check it would overwrite the 2 with 1.
  Engine::Task<> quick = Load(slot, 0.3, 2, shown);
  // Both tasks hold references to slot and shown, so the test waits for both to complete, not just
  // the quick one.
  engine.FramesUntil([&] { return slow.IsCompleted() && quick.IsCompleted(); }, 30);
  EXPECT_EQ(shown, 2) << "the first load finished last and was dropped";
}

TEST(MiboCancellationTokenSourceTest, CancelsAndDisposesTheHeldSourceButNotOneAlreadyDisposed) {
  std::unique_ptr<MiboCancellationTokenSource> slot;
  Engine::CancellationToken first = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(slot);
  ASSERT_TRUE(slot);
  EXPECT_FALSE(slot->IsDisposed());
  Engine::CancellationToken second = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(slot);
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(second.IsCancellationRequested());

  // Disposed by hand without a Cancel, so the helper skips its cancel branch.
  slot->Dispose();
  Engine::CancellationToken third = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(slot);
  EXPECT_FALSE(second.IsCancellationRequested()) << "a disposed source is only replaced";
  EXPECT_FALSE(third.IsCancellationRequested());
}

}  // namespace
}  // namespace Plimora::UI
