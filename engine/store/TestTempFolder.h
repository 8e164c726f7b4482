// TestTempFolder: a fresh folder under the system temp folder, removed with everything in it when
// the object goes; plus a collector for StoreLog messages. For tests only; one test's thread.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/StoreLog.h"

namespace Engine {

class TestTempFolder {
 public:
  TestTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-test-XXXXXX").string();
    // mkdtemp replaces the six X's in `pattern` itself, which is why the string is not const.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TestTempFolder() {
    // With an error code, remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestTempFolder(const TestTempFolder&) = delete;
  TestTempFolder& operator=(const TestTempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A file that cannot be opened reads as empty.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed before Write()
    // returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  std::filesystem::path path_;
};

struct TestStoreLog {
  std::vector<std::pair<StoreLogLevel, std::string>> entries;

  // The returned function holds `this`: the log must stay in place and outlive every store that
  // uses it. Messages are copied because a view need not outlast the call.
  StoreLog Sink() {
    return [this](StoreLogLevel level, std::string_view message) { entries.emplace_back(level, std::string(message)); };
  }
  int Count(StoreLogLevel level) const {
    int n = 0;
    // The comparison adds 1 or 0.
    for (const auto& e : entries) n += e.first == level;
    return n;
  }
  // The fragment must lie within a single message of that level.
  bool Contains(StoreLogLevel level, std::string_view fragment) const {
    for (const auto& e : entries) {
      if (e.first == level && e.second.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace Engine
