/*
 * Opens a shared library on demand and looks up its entries by name.
 */
#include "plimora/space/NativeLibrary.h"

#include <dlfcn.h>

namespace ZARARezaz {

NativeLibrary::~NativeLibrary() {
  // Addresses handed out by Entry must not be used after this.
  if (handle_ != nullptr) dlclose(handle_);
}

Engine::Result<void*> NativeLibrary::Entry(std::string_view entry) {
  // The name "foo" opens "libfoo.so". A failed open leaves the handle null, so the next call tries
  // again.
  if (handle_ == nullptr) handle_ = dlopen(("lib" + name_ + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr)
    return Engine::Status(Engine::StatusCode::Unavailable, "native library " + name_ + " is missing");
  void* address = dlsym(handle_, std::string(entry).c_str());
  if (address == nullptr)
    return Engine::Status(Engine::StatusCode::Unavailable, name_ + " has no entry " + std::string(entry));
  return address;
}

}  // namespace ZARARezaz
