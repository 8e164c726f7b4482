/*
 * Runs the manager against a scripted backend that answers the lookup, serves avatar files from a
 * temporary folder and records uploads. Each test scripts the lookup first, because the first
 * Instance() call already starts the fetch. Recorded requests are cleared before an action, so the
 * counts that follow belong to that action alone.
 */
#include "plimora/avatar/AvatarManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

// Its values differ from the defaults (hair 7 against 1, top 3 against 1), so a test can tell a
// fetched set from a default one.
AvatarSet StoredSet() {
  AvatarSet set;
  set.current = AvatarSave{.avatarId = 2, .hair = 7, .top = 3, .bottom = 4, .shoes = 9, .accessory = 0,
                            .accessories = {{"2601", 12}}};
  set.outfits.emplace_back().avatarId = -1;
  return set;
}

class AvatarManagerTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    backend.Script("Avatar/SetAvatar", Reply::Envelope(200, "ok"));
    // Signed in before any manager exists; otherwise Fetch would settle for the default set
    // without asking the backend.
    SignInAndSettle();
  }
  void ServeAvatarFile(const std::string& text) {
    Engine::TestTempFolder::Write(served.path() / "avatar.json", text);
    backend.Script("Avatar/GetAvatar",
                   Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/avatar.json"}}));
  }
  // Ticks until the wait ends, whichever way the fetch went; callers then check which set is held.
  AvatarManager* Initialized() {
    AvatarManager* manager = AvatarManager::Instance();
    Engine::Task<> wait = manager->WaitForInitialized();
    EXPECT_TRUE(TickUntil([&] { return wait.IsCompleted(); }));
    return manager;
  }
  // Saves and waits until the save's requests have ended; the number of uploads it made.
  std::size_t SaveAndCountUploads(AvatarManager* manager) {
    manager->Save();
    SettleRequests();
    // Counts both endpoints, so zero means that nothing was uploaded by either route.
    return backend.Requests("Avatar/SetAvatar").size() + backend.Requests("Avatar/CreateAvatar").size();
  }

  Engine::TestTempFolder served;
};

TEST_F(AvatarManagerTest, AFetchedSetIsHeldHandedOutAsCopiesAndSavedAsAnUpdate) {
  ServeAvatarFile(Engine::Json::ToJson(StoredSet()));
  AvatarManager* manager = Initialized();

  ASSERT_TRUE(manager->AvatarSet());
  EXPECT_FALSE(manager->HoldsStandInSet());
  AvatarInfo info = manager->GetAvatarInfo();
  EXPECT_EQ(info.AvatarIndex(), 2);
  EXPECT_EQ(info.Hair(), 7);
  EXPECT_EQ(info.GetAccessory("2601"), 12);
  EXPECT_EQ(manager->AvatarSet()->outfits.size(), 1u);

  backend.ClearRecorded();
  EXPECT_EQ(SaveAndCountUploads(manager), 1u);
  auto sent = backend.LastRequest("Avatar/SetAvatar");
  ASSERT_TRUE(sent);
  const Dev::FilePart* file = sent->File("userAvatarFile");
  ASSERT_NE(file, nullptr);
  // Byte equality shows that the outfits and accessories pass through download, holding and upload
  // unchanged.
  EXPECT_EQ(file->bytes, Engine::Json::ToJson(StoredSet()));
}

TEST_F(AvatarManagerTest, AUserWithoutAvatarGetsTheDefaultSetWhichMayBeSaved) {
  backend.Script("Avatar/GetAvatar", Reply::Envelope(200, "ok", {{"userAvatarFilePath", ""}}));
  AvatarManager* manager = Initialized();

  ASSERT_TRUE(manager->AvatarSet() && manager->AvatarSet()->current);
  EXPECT_FALSE(manager->HoldsStandInSet());
  const AvatarInfo info = manager->GetAvatarInfo();
  EXPECT_EQ(std::vector<int>({info.AvatarIndex(), info.Hair(), info.Top(), info.Bottoms(), info.Shoes()}),
            std::vector<int>({0, 1, 1, 1, 1}));
  EXPECT_TRUE(manager->AvatarSet()->outfits.empty());
  backend.ClearRecorded();
  EXPECT_EQ(SaveAndCountUploads(manager), 1u);
}

TEST_F(AvatarManagerTest, AFailedOrUnreadableFetchHoldsTheDefaultSetAndNeverUploadsIt) {
  struct Case {
    const char* name;
    std::function<void()> serve;
  };
  // The first two cases fail at the lookup, the last two at the download, after a lookup that did
  // name a file.
  const Case cases[] = {
      {"lookup refused", [&] { backend.Script("Avatar/GetAvatar", Reply::HttpError(500, 500, "down")); }},
      {"lookup code not 200", [&] { backend.Script("Avatar/GetAvatar", Reply::Envelope(10001, "no")); }},
      {"file unreadable", [&] { ServeAvatarFile("<html>not an avatar</html>"); }},
      {"file missing",
       [&] {
         backend.Script("Avatar/GetAvatar",
                        Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/gone.json"}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.serve();
    AvatarManager* manager = Initialized();
    EXPECT_TRUE(manager->HoldsStandInSet());
    EXPECT_EQ(manager->GetAvatarInfo().Top(), 1);

    backend.ClearRecorded();
    Engine::LogCapture log;
    // Even a set handed in by the caller must not go up. With the plain save that follows, two
    // attempts together must give zero uploads.
    manager->Save(StoredSet());
    EXPECT_EQ(SaveAndCountUploads(manager), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "not saved"));
    // Without this the next case would get the same live manager, and its newly scripted reply
    // would never be asked for.
    AvatarManager::Clear();
  }
}

TEST_F(AvatarManagerTest, AfterClearTheNextAccessFetchesAgainAndWaitsForIt) {
  ServeAvatarFile(Engine::Json::ToJson(StoredSet()));
  AvatarManager* first = Initialized();
  ASSERT_TRUE(first->IsInitialized());
  backend.ClearRecorded();

  AvatarManager::Clear();
  EXPECT_EQ(AvatarManager::GetInstance(), nullptr);
  // The delay keeps the reply away during the single frame below, so the unfinished wait can be
  // observed.
  backend.Script("Avatar/GetAvatar", Reply::Envelope(200, "ok", {{"userAvatarFilePath", ""}}).WithDelay(std::chrono::milliseconds(100)));
  AvatarManager* second = AvatarManager::Instance();
  Engine::Task<> wait = second->WaitForInitialized();
  engine.Frames(1);
  EXPECT_FALSE(wait.IsCompleted());
  EXPECT_FALSE(second->AvatarSet());
  EXPECT_TRUE(TickUntil([&] { return wait.IsCompleted(); }));
  // Hair 1 comes from the default set; the first manager's stored set had 7, so nothing was
  // carried over.
  EXPECT_EQ(second->GetAvatarInfo().Hair(), 1);
  EXPECT_EQ(backend.Requests("Avatar/GetAvatar").size(), 1u);
}

TEST_F(AvatarManagerTest, TheLogoutDropsTheManager) {
  ServeAvatarFile(Engine::Json::ToJson(StoredSet()));
  Initialized();
  // Runs the handler that Fetch registered, which calls Clear.
  Client().OnLogoutEvent.Invoke();
  EXPECT_EQ(AvatarManager::GetInstance(), nullptr);
}

}  // namespace
}  // namespace Plimora
