#include "plimora/core/ResourceManagerMeter.h"

#include <algorithm>

namespace Plimora {

void ResourceManagerMeter::StartBundle(int index, std::uint64_t previousSize) {
  index_ = index;
  timer_ = 0;
  if (index > 0) {
    bytesDone_ += previousSize;
    lastMark_ = bytesDone_;
  }
}

void ResourceManagerMeter::Frame(double deltaTime, std::uint64_t received, float requestProgress) {
  timer_ += deltaTime;
  const std::uint64_t bytesNow = bytesDone_ + received;
  if (timer_ >= 1.0) {
    timer_ = 0;
    // The mark may lie above what a bundle reports when its listed size was too large.
    speedSum_ += bytesNow > lastMark_ ? bytesNow - lastMark_ : 0;
    ++samples_;
    lastMark_ = bytesNow;
    averageSpeed_ = speedSum_ / samples_;
  }
  if (total_ > 0) {
    progress_ = static_cast<float>(std::min(1.0, static_cast<double>(bytesNow) / static_cast<double>(total_)));
  } else if (bundleCount_ > 0) {
    const double share = (index_ + std::clamp(static_cast<double>(requestProgress), 0.0, 1.0)) / bundleCount_;
    progress_ = static_cast<float>(std::min(1.0, share));
  }
  if (averageSpeed_ != 0) remainSec_ = (bytesNow >= total_ ? 0 : total_ - bytesNow) / averageSpeed_;
}

}  // namespace Plimora
