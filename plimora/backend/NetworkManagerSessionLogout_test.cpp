/*
 * Drives the ways out of a session against a scripted backend: logout, quitting from the client,
 * and the application's own quit. The fixture signs in, fills the stored entries and local files,
 * and then forgets the requests recorded so far, so each test counts only what it causes. Logout
 * is spread over many frames, so the tests tick until a callback or the scene change shows that it
 * is done. They then compare the requests sent with what is left in storage.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"

namespace Plimora::Network {
namespace {

class NetworkManagerLogoutTest : public NetworkManagerSessionTest {
 protected:
  // The order matters: the base fixture comes first, the replies are scripted before anything can
  // ask for them, and the recorder is cleared last so that the sign-in requests do not count.
  void SetUp() override {
    NetworkManagerSessionTest::SetUp();
    backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
    backend.Script("Account/SignOut", Reply::Envelope(200, "ok"));
    SignInAndFetch();
    // Gives every listed key a value, so that a key the logout fails to delete shows up in
    // StoredEntries.
    for (const char* key : NetworkManager::kStoredSignInPrefKeys) Engine::PlayerPrefs::SetString(key, "stale");
    WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
    WriteLocal(Home() / "Home.json", "{}");
    WriteLocal(HomeJsonManager::VectorFolderPath() / "temp.json", "{}");
    backend.ClearRecorded();
  }
  void SetAutoSignIn(bool on) { Engine::PlayerPrefs::SetString(AuthHelper::kShouldAutoSignInKey, on ? "Y" : "N"); }
  static bool CredentialsStored() { return AuthHelper::GetKeyAuth().has_value(); }
  // The stored entries still present, by name.
  static std::vector<std::string> StoredEntries() {
    std::vector<std::string> left;
    for (const char* key : NetworkManager::kStoredSignInPrefKeys)
      if (Engine::PlayerPrefs::HasKey(key)) left.emplace_back(key);
    // The credentials are not a preference, so they are asked for separately and listed under a
    // name of their own.
    if (CredentialsStored()) left.emplace_back("symbol");
    if (Engine::PlayerPrefs::HasKey(AuthHelper::kShouldAutoSignInKey)) left.emplace_back("ShouldAutoSignIn");
    return left;
  }
};

TEST_F(NetworkManagerLogoutTest, LogoutAndQuitRemoveOrKeepTheStoredEntriesAndLocalFiles) {
  struct Case {
    const char* name;
    bool autoSignIn;
    bool viaQuit;
  };
  // The case that keeps everything leaves the client signed in, so the third case can follow it
  // without a new sign-in.
  const Case cases[] = {{"logout", true, false}, {"quit, automatic sign-in on", true, true},
                        {"quit, automatic sign-in off", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAutoSignIn(c.autoSignIn);
    int done = 0, logouts = 0;
    auto handle = Client().OnLogoutEvent.Add([&] { ++logouts; });
    if (c.viaQuit) {
      Client().Quit([&] { ++done; });
    } else {
      Client().StartAscyLogOut([&] { ++done; });
    }
    ASSERT_TRUE(TickUntil([&] { return done == 1; }));
    // Only Quit looks at the automatic sign-in setting; the first case has it on and still expects
    // everything removed.
    const bool keeps = c.viaQuit && c.autoSignIn;
    if (keeps) {
      EXPECT_TRUE(Client().IsSignIn()) << "a sign-out keeps the whole mirror";
      // Seven preference keys, plus the credentials and the automatic sign-in flag, make nine.
      EXPECT_EQ(StoredEntries().size(), 7u + 2u);
      EXPECT_TRUE(Exists(HomeJsonManager::TwinHomeJsonFilePath()));
      EXPECT_EQ(backend.Requests("Account/SignOut").size(), 1u);
      EXPECT_TRUE(backend.Requests("Account/SignOutAndRevoke").empty());
      // A plain sign-out does not raise the logout event, because it does not pass through Logout.
      EXPECT_EQ(logouts, 0);
    } else {
      // The callback above fires on the server's reply, which says nothing about the scene change,
      // so that is waited for on its own.
      ASSERT_TRUE(LoggedOutTo("MiboIntro"));
      EXPECT_EQ(StoredEntries(), std::vector<std::string>{});
      EXPECT_FALSE(User().IsSignIn()) << "both clients are signed out";
      EXPECT_TRUE(Client().MyGroundList() == std::nullopt);
      for (const auto& file : {HomeJsonManager::TwinHomeJsonFilePath(), Home() / "Home.json",
                               HomeJsonManager::VectorFolderPath() / "temp.json"})
        EXPECT_FALSE(Exists(file)) << file;
      EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), 1u);
      EXPECT_TRUE(backend.Requests("Account/SignOut").empty());
      EXPECT_EQ(logouts, 1);
      // The next case starts signed in again.
      LoadSceneWithPopups();
      // Logout deleted these entries and the twin home file; without putting them back, the case
      // that expects them kept would fail.
      for (const char* key : NetworkManager::kStoredSignInPrefKeys) Engine::PlayerPrefs::SetString(key, "stale");
      SignInAndFetch();
      WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
    }
    // The handler refers to the counter of this pass, so it must go before that variable does.
    Client().OnLogoutEvent.Remove(handle);
    backend.ClearRecorded();
  }
}

TEST_F(NetworkManagerLogoutTest, TheLeaveReportsGoWithTheUserAndTokenBeforeTheMirrorIsCleared) {
  // The user number and token are copied now, because the logout empties the mirror they are read
  // from.
  const std::string seq = Client().UserSeqNo();
  const std::string token = Client().AccessToken();
  Client().CreateUserSpaceIn("2101");
  Client().CreateUserMenuIn("2201");
  Drain();
  // The enter reports use the same paths as the leave reports, so they are drained and forgotten
  // before the logout starts.
  backend.ClearRecorded();
  Client().StartAscyLogOut({});
  ASSERT_TRUE(LoggedOutTo("MiboIntro"));
  Drain();
  struct Case {
    const char* path;
    const char* codeField;
    const char* code;
  };
  for (const Case& c : {Case{"Usage/CreateUserSpaceUsage", "spaceCode", "2101"},
                        Case{"Usage/CreateUserMenuUsage", "menuCode", "2201"}}) {
    SCOPED_TRACE(c.path);
    std::vector<Dev::RecordedRequest> sent = backend.Requests(c.path);
    // LeaveAndClearUsage drops the codes right after reporting them; if they stayed, the scene
    // change could report them a second time.
    ASSERT_EQ(sent.size(), 1u) << "once, not again by the clean-up change";
    EXPECT_EQ(sent[0].Field("userSeqNo"), seq);
    EXPECT_EQ(sent[0].Field(c.codeField), c.code);
    EXPECT_EQ(sent[0].Field("usageCode"), "2302");
    // The token matches only if the report was built before ClearSessionMirror ran.
    EXPECT_EQ(sent[0].BearerToken(), token);
  }
}

// Asks at different moments meet different guards: during the fade _loggingOut ends the routine,
// and after the clean-up IsSignIn does.
TEST_F(NetworkManagerLogoutTest, ManyAsksForALogoutEndInOne) {
  int logouts = 0;
  Client().OnLogoutEvent.Add([&] { ++logouts; });
  Client().StartAscyLogOut({});
  Client().StartAscyLogOut({});
  engine.Frames(10);
  // Starts the routine directly, to show that the guard sits in LogOutRoutine and not in
  // StartAscyLogOut.
  Client().StartCoroutine(Client().LogOutRoutine({}));
  ASSERT_TRUE(LoggedOutTo("MiboIntro"));
  Client().StartAscyLogOut({});
  // Logout has a sign-in check of its own, so a direct call now sends nothing and raises no event.
  Client().Logout({});
  Drain();
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), 1u);
}

TEST_F(NetworkManagerLogoutTest, TheCredentialsLiveOnlyEncryptedInTheSecureStore) {
  // What the sign-in left: nowhere in the data folder in plain text, and sealed in the store under
  // the credential key.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (!entry.is_regular_file()) continue;
    // Searches the raw content of every regular file under the data folder, subfolders included.
    EXPECT_EQ(ReadLocal(entry.path()).find("devpass01!"), std::string::npos) << entry.path();
  }
  auto store = AuthHelper::OpenCredentialStore();
  ASSERT_TRUE(store);
  std::optional<std::string> sealed = (*store)->Get(AuthHelper::kCredentialsKey);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(sealed->find("devpass01!"), std::string::npos);
  // Decrypting shows that the entry really holds the credentials; the search above would also pass
  // on unrelated data.
  EXPECT_EQ(*StringUtility::AesDecrypt(*sealed, StringUtility::TOKEN_KEY()), "devuser01:devpass01!:ID");
}

TEST_F(NetworkManagerLogoutTest, QuittingTheAppSignsOutOrRevokesWithoutClearingAnything) {
  // Both settings can run on one sign-in because OnApplicationQuit clears neither the mirror nor
  // the stored credentials.
  for (bool autoSignIn : {true, false}) {
    SCOPED_TRACE(autoSignIn);
    SetAutoSignIn(autoSignIn);
    // Needed in each pass, since the quit drops the current space code and would otherwise have no
    // space to report leaving.
    Client().CreateUserSpaceIn("2101");
    Drain();
    backend.ClearRecorded();
    Client().OnApplicationQuit();
    Drain();
    EXPECT_EQ(backend.Requests("Account/SignOut").size(), autoSignIn ? 1u : 0u);
    EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), autoSignIn ? 0u : 1u);
    // The enter report was cleared above, so the last request on this path comes from the quit.
    EXPECT_EQ(backend.LastRequest("Usage/CreateUserSpaceUsage")->Field("usageCode"), "2302");
    EXPECT_TRUE(Client().IsSignIn());
    EXPECT_TRUE(CredentialsStored());
  }
}

}  // namespace
}  // namespace Plimora::Network
