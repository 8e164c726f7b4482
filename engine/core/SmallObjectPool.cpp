#include "engine/core/SmallObjectPool.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = SmallObjectPool::kMaxSize / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs;
};

// Never freed: objects may still be released while statics are torn down at exit.
SizeClass* Classes() {
  static SizeClass* classes = new SizeClass[kClasses];
  return classes;
}

// Under AddressSanitizer every object gets its own heap block, so stale pointers are still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

void Refill(SizeClass& c, std::size_t blockSize) {
  // operator new[] aligns to 16 bytes, the granule.
  auto slab = std::unique_ptr<std::byte[]>(new std::byte[kSlabBytes]);
  const std::size_t count = kSlabBytes / blockSize;
  // Blocks are threaded so that they are handed out in address order.
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(slab.get() + i * blockSize);
    b->next = c.free;
    c.free = b;
  }
  c.slabs.push_back(std::move(slab));
}

}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kMaxSize) return ::operator new(size);
  SizeClass& c = Classes()[ClassOf(size)];
  if (!c.free) Refill(c, (ClassOf(size) + 1) * kGranule);
  FreeBlock* b = c.free;
  c.free = b->next;
  return b;
}

void SmallObjectPool::Free(void* p, std::size_t size) {
  if (!p) return;
  if (!kPooled || size == 0 || size > kMaxSize) {
    ::operator delete(p);
    return;
  }
  SizeClass& c = Classes()[ClassOf(size)];
  auto* b = static_cast<FreeBlock*>(p);
  b->next = c.free;
  c.free = b;
}

}  // namespace Engine
