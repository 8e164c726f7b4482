// The fixture the WebRequest tests share: a dev backend on loopback, the engine under a test clock,
// and waits that tick frames against a bound of real time (replies arrive on the wall clock, not the
// frame clock). Plus a temporary folder removed when the test ends. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "engine/core/TestEngine.h"
#include "engine/net/WebRequest.h"

namespace Engine {

using namespace std::chrono_literals;
using Plimora::Dev::Reply;

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("net-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

  // The names in the folder, to see that nothing was left behind.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }

  static void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(backend.Start()); }

  std::string Url(std::string_view path) const { return backend.BaseUrl() + std::string(path); }

  // Ticks frames until the condition holds or the budget of real time is spent.
  template <class Pred>
  bool TickUntil(Pred&& condition, std::chrono::milliseconds budget = 30s) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  const WebResponse& Run(WebRequest& request) {
    request.Send();
    EXPECT_TRUE(TickUntil([&] { return request.isDone(); })) << request.Describe();
    return request.response();
  }

  TestEngine engine;
  Plimora::Dev::DevBackend backend;
};

}  // namespace Engine
