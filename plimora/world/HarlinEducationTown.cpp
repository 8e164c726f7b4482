/*
 * Makes the first root to wake the live instance and starts the county video on its screen, if
 * there is one.
 */
#include "plimora/world/HarlinEducationTown.h"

#include "plimora/core/Client.h"
#include "plimora/world/MediaUtility.h"

namespace Plimora {

void HarlinEducationTown::Awake() {
  Client::Instance()->Activation();
  if (!_instance) _instance = this;
}

void HarlinEducationTown::Start() {
  if (townVideoPlayer) MediaUtility::PlayVideoFromAssetSeqNo(TownVideoSeqNo, *townVideoPlayer).Forget();
}

void HarlinEducationTown::OnDestroy() {
  // A later root's end leaves the first in place.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora
