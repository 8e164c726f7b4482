// DefaultProfileTest: a test fixture holding a dev backend started on the default profile, with the
// developer's (1001) token, and a form post that reads the reply as a tree (null when there is none
// or it is not JSON). Tests set `token` to ask as someone else or as nobody.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {

class DefaultProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.LoadProfile(DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
    token = backend.TEST_IssueToken(1001);
  }
  void TearDown() override { backend.Stop(); }

  nlohmann::json Post(const std::string& path, const httplib::Params& form) {
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Post("/" + path, {{"Authorization", "Bearer " + token}}, form);
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }

  DevBackend backend;
  std::string token;
};

}  // namespace Plimora::Dev
