// The fixture of the floor-plan server clients' tests: the home fixture of the backend client
// (dev backend with its space server, temporary persistent data folder, sign-in on demand) with the
// floor-plan server's address pointed at the same dev backend, and a scene object to carry the
// client components. Tests only.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/core/AppSettings.h"

namespace Plimora::Testing {

class FloorplanServerTest : public Network::NetworkManagerHomeTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    std::string base = backend.BaseUrl();
    const std::string json = R"({"productBaseUrl":")" + base + R"(","developBaseUrl":")" + base +
                             R"(","floorplanServerAddr":")" + base + R"("})";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
    holder = Engine::GameObject::Create("FloorplanClients");
  }

  template <class T>
  T* Add() {
    return holder->AddComponent<T>();
  }
  // How many GETs of the path the server has seen, once `count` have arrived.
  std::size_t WaitForRequests(const char* path, std::size_t count) {
    EXPECT_TRUE(TickUntil([&] { return backend.Requests(path).size() >= count; })) << path;
    return backend.Requests(path).size();
  }

  Engine::GameObject* holder = nullptr;
};

}  // namespace Plimora::Testing
