// ResourceManagerMeter: the progress and time-left arithmetic of the bundle download: bytes done
// against the listed total, and an average speed sampled once per second of frame time. A listed
// total of 0, or one smaller than what actually arrives, must not give a progress outside 0..1 nor a
// time left that wraps around. A value owned by the running download; main thread only.
//
//   ResourceManagerMeter meter(total, bundleCount);
//   meter.StartBundle(i, i > 0 ? sizes[i - 1] : 0);
//   meter.Frame(Time::deltaTime(), request.downloadedBytes(), request.downloadProgress());
#pragma once

#include <cstdint>
#include <optional>

namespace Plimora {

class ResourceManagerMeter {
 public:
  ResourceManagerMeter(std::uint64_t total, int bundleCount) : total_(total), bundleCount_(bundleCount) {}

  // Bundle `index` starts; previousSize is the listed size of the one before it (0 for the first).
  void StartBundle(int index, std::uint64_t previousSize);
  // One frame of the running bundle: frame time, bytes it received so far, and its own progress 0..1.
  void Frame(double deltaTime, std::uint64_t received, float requestProgress);

  // Share of the total done, 0..1; by bundles when the total is 0.
  float progress() const { return progress_; }
  // Whole seconds left; none until a speed has been measured.
  std::optional<std::uint64_t> remainSec() const { return remainSec_; }
  std::uint64_t averageSpeed() const { return averageSpeed_; }

 private:
  std::uint64_t total_;
  int bundleCount_;
  int index_ = 0;
  std::uint64_t bytesDone_ = 0;
  std::uint64_t lastMark_ = 0;
  std::uint64_t speedSum_ = 0;
  std::uint64_t samples_ = 0;
  std::uint64_t averageSpeed_ = 0;
  double timer_ = 0;
  float progress_ = 0;
  std::optional<std::uint64_t> remainSec_;
};

}  // namespace Plimora
