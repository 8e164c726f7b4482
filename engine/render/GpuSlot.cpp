/*
 * Keeps two assets from sharing one device object: copies start empty, moves hand the object over.
 */
#include "engine/render/GpuSlot.h"

namespace Engine {

GpuSlot::GpuSlot() = default;
GpuSlot::GpuSlot(const GpuSlot&) {}
GpuSlot& GpuSlot::operator=(const GpuSlot&) {
  // The old object belonged to the overwritten content.
  Reset();
  return *this;
}
GpuSlot::GpuSlot(GpuSlot&&) noexcept = default;
GpuSlot& GpuSlot::operator=(GpuSlot&&) noexcept = default;
GpuSlot::~GpuSlot() = default;

void GpuSlot::Reset(std::unique_ptr<GpuObject> object) { object_ = std::move(object); }

}  // namespace Engine
