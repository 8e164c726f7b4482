/*
 * Replaces the source in a slot with a new one, cancelling the old one first so that its tokens
 * report it.
 */
#include "plimora/ui/MiboCancellationTokenSource.h"

namespace Plimora::UI {

Engine::CancellationToken MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(
    std::unique_ptr<MiboCancellationTokenSource>& slot) {
  if (slot && !slot->IsDisposed()) {
    slot->Cancel();
    slot->Dispose();
  }
  slot = std::make_unique<MiboCancellationTokenSource>();
  return slot->Token();
}

}  // namespace Plimora::UI
