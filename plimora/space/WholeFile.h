// WholeFile: reads a file into memory in one go and writes one out, for the model and texture
// readers and the OBJ writer, whose paths are already checked (SafePath) or our own. Stateless; any
// thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/base/Result.h"

namespace ZARARezaz {

// The bytes of a whole file: a large one mapped read-only (no copy, nothing cleared), a small one
// read into memory. Move-only; the bytes live as long as the object.
class FileBytes {
 public:
  std::size_t size() const { return size_; }
  std::string_view text() const { return {data(), size_}; }
  std::span<const std::uint8_t> bytes() const { return {reinterpret_cast<const std::uint8_t*>(data()), size_}; }

 private:
  friend class WholeFile;
  struct Unmap {
    std::size_t length;
    void operator()(const char* map) const;
  };

  const char* data() const { return mapped_ ? mapped_.get() : owned_.get(); }

  std::unique_ptr<char[]> owned_;
  std::unique_ptr<const char, Unmap> mapped_;
  std::size_t size_ = 0;
};

class WholeFile {
 public:
  // NotFound for a missing file, IoError for one that cannot be read.
  static Engine::Result<FileBytes> Read(const std::filesystem::path& file);
  // Creates or replaces the file; IoError when it cannot be written.
  static Engine::Status Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace ZARARezaz
