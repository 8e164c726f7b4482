// MiboCancellationTokenSource: a cancellation source that knows when it has been disposed, and the
// slot helper that list cells, list panels, profile cards and decorate panels call before each icon
// or page load, so that a newer load makes the older one's late result be dropped. A slot owns its
// source; main thread only.
//
//   std::unique_ptr<MiboCancellationTokenSource> _iconLoad;   // the slot, a member
//   Engine::CancellationToken token = MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(_iconLoad);
//   auto sprite = co_await CachedAssetDictionary::GetSprite(url);
//   if (token.IsCancellationRequested()) co_return;          // a newer load took over
#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"

namespace Plimora::UI {

class MiboCancellationTokenSource : public Engine::CancellationTokenSource {
 public:
  bool IsDisposed() const { return _isDisposed; }
  // Its tokens stay as they are; the source is not used again.
  void Dispose() { _isDisposed = true; }

 private:
  bool _isDisposed = false;
};

struct MiboCancellationTokenSourceExtensions {
  // Cancels and disposes the source held in the slot (when there is one not yet disposed), puts a
  // new source there and returns its token.
  static Engine::CancellationToken CancelAndGetNewCancellationToken(std::unique_ptr<MiboCancellationTokenSource>& slot);
};

}  // namespace Plimora::UI
