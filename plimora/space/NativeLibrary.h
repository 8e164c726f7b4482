// NativeLibrary: a native library outside the system, opened on the first look-up of one of its
// entries; a missing library or entry is an error to the caller. One per library name; main thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"

namespace ZARARezaz {

class NativeLibrary {
 public:
  explicit NativeLibrary(std::string name) : name_(std::move(name)) {}
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;
  ~NativeLibrary();

  // The entry's address; Unavailable when the library or the entry is missing.
  Engine::Result<void*> Entry(std::string_view entry);

  template <class Fn>
  Engine::Result<Fn*> Function(std::string_view entry) {
    Engine::Result<void*> address = Entry(entry);
    if (!address) return address.status();
    return reinterpret_cast<Fn*>(*address);
  }

 private:
  std::string name_;
  void* handle_ = nullptr;
};

}  // namespace ZARARezaz
