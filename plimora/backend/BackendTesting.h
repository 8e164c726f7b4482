// The fixture the backend client's tests share: the engine under a test clock, a temporary
// persistent data folder with the preference store open in it, and a dev backend on loopback with
// its default profile, which the client's settings point at (through the settings file in the data
// folder, as on a device). Waits tick frames against a bound of real time, since replies arrive on
// the wall clock. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/core/AppSettings.h"

namespace Plimora::Network {

using namespace std::chrono_literals;
using Plimora::Dev::Reply;

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    ASSERT_TRUE(backend.LoadProfile(Plimora::Dev::DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
    PointAt(backend.BaseUrl(), backend.BaseUrl());
  }
  // Routes may belong to the fixture's own members, which die before the backend does: stop serving
  // first, so no request still in flight reaches one of them.
  void TearDown() override {
    backend.Stop();
    Engine::PlayerPrefs::Close();
  }

  // The base addresses of both environments, as a device's own settings file would name them.
  void PointAt(const std::string& product, const std::string& develop) {
    const std::string json = R"({"productBaseUrl":")" + product + R"(","developBaseUrl":")" + develop + R"("})";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
  }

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

  // Ticks until the task is done; its result, or its failure rethrown.
  template <class T>
  T Await(Engine::Task<T>& task) {
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); })) << "the task did not complete";
    return task.Result();
  }
  template <class T>
  T Await(Engine::Task<T>&& task) {
    return Await(task);
  }

  // The user of the default profile.
  static ReqSignIn DevUser() {
    ReqSignIn request;
    request.password = "devpass01!";
    request.userAccountTypeCode = "7702";
    request.account = "devuser01";
    request.deviceName = "headless";
    request.deviceTypeCode = "1501";
    request.deviceVersionName = "Linux";
    request.appVersionNo = "1.0.0";
    request.appVersionCode = "100";
    return request;
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Plimora::Dev::DevBackend backend;
};

}  // namespace Plimora::Network
