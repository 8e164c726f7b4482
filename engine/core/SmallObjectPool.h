// SmallObjectPool: size-class slabs for engine objects (components, game objects). Objects of one
// size come from the same slabs, so the frame loop walks behaviours that sit close together in memory
// instead of scattered over the heap. Freed blocks are reused; slabs are never given back.
// Main thread only, like the objects it serves.
#pragma once

#include <cstddef>

namespace Engine {

class SmallObjectPool {
 public:
  static constexpr std::size_t kMaxSize = 1024;
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size);
};

}  // namespace Engine
