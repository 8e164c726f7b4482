// The fixture of the family, town-invitation and memo-list tests: the space server (so a family
// ground can be made and listed), popups, a settled sign-in, and waits for the replies that nobody
// is told of. Tests only; main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"

namespace Plimora::Network {

class NetworkManagerSocialTest : public NetworkManagerHomeTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
  }

  // Ticks until no request has been under way for a few frames, follow-ups included.
  bool Quiet() {
    int quietFrames = 0;
    return TickUntil([&] {
      quietFrames = NothingInFlight() ? quietFrames + 1 : 0;
      return quietFrames >= 10;
    });
  }
  // The form of the one request to path; "<me>" stands for the signed-in user.
  void ExpectOneForm(const std::string& path, Plimora::Dev::NameValues want) {
    for (auto& [name, value] : want)
      if (value == "<me>") value = Client().UserSeqNo();
    const auto sent = backend.Requests(path);
    ASSERT_EQ(sent.size(), 1u) << path;
    EXPECT_EQ(sent[0].method, "POST") << path;
    EXPECT_EQ(sent[0].form, want) << path;
  }
  std::size_t Sent(const std::string& path) const { return backend.Requests(path).size(); }
  static int Logged(const Engine::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const Engine::LogEntry& entry : log.Entries()) n += entry.message.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::string> PopupTexts() const {
    std::vector<std::string> out;
    for (const auto* popup : OpenPopups()) out.push_back(ContentOf(popup));
    return out;
  }
};

}  // namespace Plimora::Network
