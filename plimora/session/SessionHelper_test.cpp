/*
 * Checks where the return from a screen ends up, with and without a visit. The fixture scripts the
 * town reply and counts session initializations; Visit() puts the app in user 1002's home as a
 * guest. The tests then call the helper and judge by the active scene, the session name and the
 * town requests sent.
 */
#include "plimora/session/SessionHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
using Dev::RecordedRequest;
using Dev::Reply;

constexpr std::int32_t kHostUser = 1002;

class SessionHelperTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The forced return during a visit asks for the host's town; this reply describes one that is
    // open to visitors.
    backend.Handle("Space/GetTown", [](const RecordedRequest&) {
      return Reply::Envelope(200, "ok", {{"userTownOpenYn", "Y"}, {"userTownEditYn", "N"}});
    });
    Sessions().OnSessionInitialized.Add([this] { ++initialized; });
  }
  static std::string Final(const std::string& name) { return SessionManager::MakeFinalSessionName(name); }
  // In the host's home as a guest.
  void Visit() {
    Sessions().SetHostUserSeqNo(kHostUser);
    Sessions().GotoUserHome();
    ASSERT_TRUE(Connected(Final("User_1002_Home_")));
    ASSERT_EQ(Sessions().Mode(), Mode::Guest);
    // Forgets the requests made on the way in, so that later checks see only those the helper
    // causes.
    backend.ClearRecorded();
  }
  int initialized = 0;
};

TEST_F(SessionHelperTest, OutsideAVisitOnlyTheForcedReturnLoadsTheTownWithoutASession) {
  for (bool force : {false, true}) {
    SCOPED_TRACE(force);
    Engine::SceneManager::LoadScene("MiboHome");
    engine.Frames(1);
    Sessions().Empty();
    SessionHelper::ConnectToPrevSession(force, nullptr);
    if (force) {
      ASSERT_TRUE(TickUntil([] { return Active() == "MiboTown"; }));
      EXPECT_EQ(SessionManager::GetInstance(), nullptr) << "the session manager is removed on the way";
    } else {
      // Nothing is expected to happen, so there is no condition to wait for: a few frames pass,
      // then scene and pending connection are checked.
      engine.Frames(10);
      EXPECT_EQ(Active(), "MiboHome");
      EXPECT_FALSE(Sessions().PendingConnect().has_value());
    }
    EXPECT_TRUE(backend.Requests("Space/GetTown").empty()) << "no visit";
  }
}

TEST_F(SessionHelperTest, InAVisitReturnsToTheLastSessionHereOrToTheHostsTown) {
  Visit();
  EXPECT_EQ(SessionHelper::VisitUserSeq(), kHostUser);
  // The return leads to the same session name, scene and mode as before, so only a rise of this
  // counter shows that a connection was made anew.
  const int before = initialized;
  SessionHelper::ConnectToPrevSession(false, nullptr);
  ASSERT_TRUE(TickUntil([&] { return initialized > before; }));
  EXPECT_TRUE(Connected(Final("User_1002_Home_")));
  EXPECT_EQ(Sessions().Mode(), Mode::Guest);
  EXPECT_EQ(Active(), "MiboHome");
  EXPECT_TRUE(backend.Requests("Space/GetTown").empty());

  SessionHelper::ConnectToPrevSession(true, nullptr);
  ASSERT_TRUE(Connected(Final("User_1002_Town_")));
  EXPECT_EQ(Active(), "MiboTown");
  // The town asked for must be the host's, 1002, not the signed-in user's own.
  std::optional<RecordedRequest> check = backend.LastRequest("Space/GetTown");
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->Field("userSeqNo"), "1002");
  EXPECT_EQ(Sessions().Mode(), Mode::Guest);
}

}  // namespace
}  // namespace Plimora
