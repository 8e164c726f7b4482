// GpuSlot: what the graphics device keeps for one asset (a texture's image, a mesh's buffers, a
// render target's framebuffer), freed with the asset. A copy of the asset starts with an empty slot;
// the device fills it on first use. The device's own types derive from GpuObject. Main thread only.
#pragma once

#include <memory>

namespace Engine {

class GpuObject {
 public:
  virtual ~GpuObject() = default;
};

class GpuSlot {
 public:
  GpuSlot();
  GpuSlot(const GpuSlot&);
  GpuSlot& operator=(const GpuSlot&);
  GpuSlot(GpuSlot&&) noexcept;
  GpuSlot& operator=(GpuSlot&&) noexcept;
  ~GpuSlot();

  GpuObject* get() const { return object_.get(); }
  template <class T>
  T* As() const {
    return static_cast<T*>(object_.get());
  }
  void Reset(std::unique_ptr<GpuObject> object = nullptr);

 private:
  std::unique_ptr<GpuObject> object_;
};

}  // namespace Engine
