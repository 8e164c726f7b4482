// AudioRing: a fixed ring of interleaved float samples between one writer (the main thread, a frame's
// mix at a time) and one reader (the sound device's thread, a block at a time). Neither side locks
// or allocates after construction; a full ring drops what does not fit, and an empty one reads as
// silence. One writer and one reader thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace Engine {

class AudioRing {
 public:
  explicit AudioRing(std::size_t capacitySamples) : buffer_(capacitySamples + 1) {}

  // How many of the samples went in.
  std::size_t Write(const float* samples, std::size_t count) {
    const std::size_t w = write_.load(std::memory_order_relaxed), r = read_.load(std::memory_order_acquire);
    const std::size_t size = buffer_.size();
    const std::size_t n = std::min(count, (r + size - w - 1) % size);
    const std::size_t first = std::min(n, size - w);
    std::copy_n(samples, first, buffer_.data() + w);
    std::copy_n(samples + first, n - first, buffer_.data());
    write_.store((w + n) % size, std::memory_order_release);
    return n;
  }

  // Fills out whole: the waiting samples, then silence. How many were samples.
  std::size_t Read(float* out, std::size_t count) {
    const std::size_t r = read_.load(std::memory_order_relaxed), w = write_.load(std::memory_order_acquire);
    const std::size_t size = buffer_.size();
    const std::size_t n = std::min(count, (w + size - r) % size);
    const std::size_t first = std::min(n, size - r);
    std::copy_n(buffer_.data() + r, first, out);
    std::copy_n(buffer_.data(), n - first, out + first);
    std::fill(out + n, out + count, 0.0f);
    read_.store((r + n) % size, std::memory_order_release);
    return n;
  }

  std::size_t waiting() const {
    const std::size_t size = buffer_.size();
    return (write_.load(std::memory_order_acquire) + size - read_.load(std::memory_order_acquire)) % size;
  }

 private:
  std::vector<float> buffer_;
  std::atomic<std::size_t> write_{0};
  std::atomic<std::size_t> read_{0};
};

}  // namespace Engine
