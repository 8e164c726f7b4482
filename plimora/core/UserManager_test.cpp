/*
 * Exercises the user cache against a secure store in the fixture's data folder, with sign-ins and
 * server replies supplied by the test. The account cases sign someone in, fill the cache and then
 * remake the service, so whatever the new instance knows must have come from the store. Memory and
 * store are checked apart because some updates touch memory alone. The last case leaves storage
 * aside and follows the space-storage flags to the lock answers.
 */
#include "plimora/core/UserManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {
namespace {

using Network::NetworkManager;

FriendData Friend(std::string seqNo, std::string nickname, std::string phone, std::string picture) {
  return {std::move(seqNo), std::move(nickname), std::move(phone), std::move(picture)};
}

// The members engine, backend and folder come from the base fixture. A reference from Users()
// belongs to the instance of that moment, so after Restart() a test goes on with the reference it
// returns.
class UserManagerTest : public Network::BackendTest {
 protected:
  // The session the sign-in service leaves, copied into the callback client's mirror.
  static void SignInAs(std::int32_t seqNo, std::string nickname) {
    Network::ResSignIn session;
    session.userInfo.userSeqNo = seqNo;
    session.userInfo.nickname = std::move(nickname);
    // The order matters: the next call passes on what this one has stored, so swapped they would
    // hand over the previous session.
    Network::MiboNetworkManager::Instance().GetUserData().SetSignInV2Info(std::move(session));
    NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  }
  UserManager& Users() {
    UserManager* users = UserManager::Instance();
    engine.Frames(1);  // its first frame
    return *users;
  }
  // A new run of the app: the service is made again and reads the store.
  UserManager& Restart() {
    // Only UserManager is remade. The signed-in session lives in the network services and outlasts
    // this restart, which is why a test that wants another account calls SignInAs() again.
    UserManager::CleanUpInstance();
    engine.Frames(1);
    return Users();
  }
  void Logout() {
    // The reply is scripted before the request goes out, and the frame afterwards lets the logout
    // take effect before the test looks at the cache.
    backend.Script("Account/SignOutAndRevoke", Plimora::Dev::Reply::Envelope(200, "ok"));
    NetworkManager::Instance()->Logout({});
    engine.Frames(1);
  }
  // Everything written below the data folder, as one text.
  std::string AllFileBytes() const {
    // Directory order is unspecified, so the joined text serves only for searching, not for
    // comparing as a whole.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  // Call it before the manager loads, since loading happens once per instance. It writes the
  // records but no owner key. A failing ASSERT leaves only this helper, not the calling test.
  void WriteStored(const std::string& json) {
    auto store = Engine::SecureStore::Open(folder.path());
    ASSERT_TRUE(store.ok());
    ASSERT_TRUE((*store)->Set(UserManager::kStoreKey, json).ok());
  }
};

TEST_F(UserManagerTest, MetUsersSurviveARestartSealedInTheSecureStore) {
  SignInAs(7, "나");
  UserManager& users = Users();
  users.UpdateSelf();
  users.UpdateFriends({Friend("12", "친구", "01012345678", "Profile/12.png")});
  // Comes after the saving calls on purpose: a save writes the whole map, so a later one would
  // store user 30 as well.
  users.UpdateNickname("30", "집주인");  // kept in memory only
  EXPECT_EQ(users.GetUserName("30"), "집주인");
  (void)Engine::PlayerPrefs::Save();

  UserManager& again = Restart();
  EXPECT_EQ(again.GetUserName("7"), "나");
  EXPECT_EQ(again.GetUserName("12"), "친구");
  EXPECT_EQ(again.GetUserProfileImagePath("12"), "Profile/12.png");
  EXPECT_EQ(again.UserInfos().at("12").PhoneNo, "01012345678");
  // User 30 was never saved, so the name falls back to "user" plus the number and the picture path
  // is absent.
  EXPECT_EQ(again.GetUserName("30"), "user30");
  EXPECT_EQ(again.GetUserProfileImagePath("30"), std::nullopt);

  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UserManager::kStoreKey));
  // The search works on raw bytes, so a phone number or a UTF-8 nickname written unsealed to any
  // file in the folder would be found.
  const std::string onDisk = AllFileBytes();
  EXPECT_EQ(onDisk.find("01012345678"), std::string::npos) << "phone numbers never lie in the clear";
  EXPECT_EQ(onDisk.find("친구"), std::string::npos);
}

TEST_F(UserManagerTest, StoredArrayIsReadWithTheLaterDuplicateWinning) {
  WriteStored(R"([{"UserSeqNo":"5","Nickname":"old","PhoneNo":null,"ProfileImageFilePath":null},)"
              R"({"UserSeqNo":"6","Nickname":"six","PhoneNo":null,"ProfileImageFilePath":"p6"},)"
              R"({"UserSeqNo":"5","Nickname":"new","PhoneNo":null,"ProfileImageFilePath":null}])");
  // Planted before Users() creates the service, so that loading meets records in both stores under
  // the same key and must choose.
  Engine::PlayerPrefs::SetString(UserManager::kStoreKey, R"([{"UserSeqNo":"9","PhoneNo":"01099998888"}])");
  UserManager& users = Users();
  EXPECT_EQ(users.GetUserName("5"), "new");
  EXPECT_EQ(users.GetUserProfileImagePath("6"), "p6");
  EXPECT_EQ(users.GetUserName("9"), "user9") << "the plain store is not read";
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UserManager::kStoreKey)) << "and what an older build left there goes";
  EXPECT_EQ(users.GetUserName("12"), "user12");
}

TEST_F(UserManagerTest, UnreadableStoreStartsEmpty) {
  // Three ways to fail: valid JSON that is an object instead of an array, an array whose elements
  // are no records, and text that is no JSON at all.
  for (const char* stored : {"{\"UserSeqNo\":\"5\"}", "[1,2]", "not json"}) {
    SCOPED_TRACE(stored);
    WriteStored(stored);
    // Must exist before Restart(), because the load that logs the error runs inside it.
    Engine::LogCapture log;
    UserManager& users = Restart();
    EXPECT_TRUE(users.UserInfos().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[UserManager] the stored users are unreadable"));
  }
}

TEST_F(UserManagerTest, NicknameUpdateLeavesCachedUsersAndClearKeepsOnlySelf) {
  SignInAs(7, "나");
  UserManager& users = Users();
  users.UpdateMembers({MemberData("12", {}, "가족", {})});
  // User 12 is already cached as a family member, so this nickname is ignored.
  users.UpdateNickname("12", "다른 이름");
  EXPECT_EQ(users.GetUserName("12"), "가족");

  users.UpdateUsers({UserData{"40", std::nullopt, "이웃", std::nullopt}});
  users.ClearMembers();
  // Clearing alone leaves the store untouched; this save then replaces the stored list, so users
  // 12 and 40 are gone after the restart.
  users.UpdateSelf();
  UserManager& again = Restart();
  ASSERT_EQ(again.UserInfos().size(), 1u);
  EXPECT_EQ(again.GetUserName("7"), "나");
}

TEST_F(UserManagerTest, LogoutForgetsEveryUserInMemoryAndOnDisk) {
  SignInAs(7, "나");
  UserManager& users = Users();
  users.UpdateSelf();
  users.UpdateFriends({Friend("12", "친구", "01012345678", "p")});
  // A result without open flags makes slot 0 the first locked one, so the -1 expected after logout
  // is a real change.
  users.FetchSpacestorage({});
  ASSERT_EQ(users.UnLockSpaceStorageStartNum(), 0);

  Logout();
  EXPECT_TRUE(users.UserInfos().empty());
  EXPECT_EQ(users.UnLockSpaceStorageStartNum(), -1);
  EXPECT_TRUE(Restart().UserInfos().empty());
}

TEST_F(UserManagerTest, AnotherAccountNeverSeesTheUsersOfTheFirst) {
  SignInAs(7, "first");
  Users().UpdateSelf();
  Users().UpdateFriends({Friend("12", "친구", "01012345678", "p")});

  // The app ends without a logout; another account signs in by hand next time.
  UserManager& users = Restart();
  SignInAs(8, "second");
  // No frame runs between the sign-in and this read: the lookup itself has to notice that the
  // account changed from 7 to 8 and drop the old records.
  EXPECT_EQ(users.GetUserName("12"), "user12");
  users.UpdateSelf();
  ASSERT_EQ(users.UserInfos().size(), 1u);
  EXPECT_EQ(users.GetUserName("8"), "second");
  EXPECT_EQ(Restart().GetUserName("7"), "user7");
}

// With the flags Y, Y, N and two unset, slots 0 and 1 are open and slot 2 is the first locked one.
// An unset flag counts as locked, while a number outside 0 to 4 answers false.
TEST_F(UserManagerTest, FirstLockedSlotComesFromTheOpenFlags) {
  UserManager& users = Users();
  EXPECT_EQ(users.UnLockSpaceStorageStartNum(), -1);
  Network::GetSpaceStorageResult storage;
  storage.spaceStorage1OpenYn = "Y";
  storage.spaceStorage2OpenYn = "Y";
  storage.spaceStorage3OpenYn = "N";
  users.FetchSpacestorage(storage);
  EXPECT_EQ(users.UnLockSpaceStorageStartNum(), 2);
  const bool expected[] = {false, false, true, true, true};
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(users.GetSpaceStorageIsLock(slot), expected[slot]) << slot;
  EXPECT_FALSE(users.GetSpaceStorageIsLock(5));
  EXPECT_FALSE(users.GetSpaceStorageIsLock(-1));

  // Opens the remaining slots. No locked slot is left to find, so the start number keeps its 2
  // while the per-slot answers follow the new result.
  for (auto* flag : {&storage.spaceStorage3OpenYn, &storage.spaceStorage4OpenYn, &storage.spaceStorage5OpenYn})
    *flag = "Y";
  users.FetchSpacestorage(storage);
  EXPECT_EQ(users.UnLockSpaceStorageStartNum(), 2) << "all open leaves the earlier value";
  EXPECT_FALSE(users.GetSpaceStorageIsLock(4));
}

}  // namespace
}  // namespace Plimora
