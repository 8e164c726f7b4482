/*
 * Runs both profile cards against a local test backend that answers user lookups and serves one
 * picture file. CardKind hides the differing label types, so a test can drive either card through
 * ProfileUIBase. Pictures are told apart by identity or width, and the waiting helpers tick the
 * engine until an answer has arrived. The tests cover the normal fills, unknown users, a stopped
 * backend, a newer fill overtaking an older one and a card destroyed while its load is running.
 */
#include "plimora/ui/ProfileUI.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Resources.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/ui/ProfileUI_Rich.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

using Network::Reply;

// Both card kinds, each with the label of its own kind.
struct CardKind {
  const char* name;
  // Builds a complete card under the given object, with its picture, self mark and label wired up.
  std::function<ProfileUIBase*(Engine::GameObject&)> make;
  // Reads the label's text; it casts to the concrete card, so it may only be given a card built by
  // make of the same kind.
  std::function<std::string(ProfileUIBase*)> nameText;
};

template <class Card>
CardKind Kind(const char* name) {
  return {name,
          [](Engine::GameObject& go) {
            auto* card = go.AddComponent<Card>();
            card->profileImage = Engine::GameObject::Create("Image", go.transform())->AddComponent<Engine::RawImage>();
            card->imageMe = UIBuild::Child("Me", go.transform(), {20, 20})->gameObject()->AddComponent<Engine::Image>();
            // The label component's type is taken from the card's own profileNameText field, so
            // one template builds an Engine::Text for ProfileUI and a RichTextLabel for
            // ProfileUI_Rich.
            card->profileNameText = Engine::GameObject::Create("Name", go.transform())
                                        ->AddComponent<std::remove_pointer_t<decltype(card->profileNameText.get())>>();
            return card;
          },
          [](ProfileUIBase* card) { return static_cast<Card*>(card)->profileNameText->text(); }};
}

class ProfileUITest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The default picture is 1 by 1, so it can't be mistaken for the friend's picture, which is 8
    // wide.
    Engine::Resources::RegisterAsset("_Local/Sprites/DefaultProfileImg",
                                     [] { return std::make_shared<Engine::Texture2D>(1, 1); });
    Engine::WriteFile(folder.path() / "served/friend.png", Engine::PngBytes(8, 6, Engine::Color::red()));
    backend.ServeFiles("files/", folder.path() / "served");
    pictureUrl = backend.BaseUrl() + "files/friend.png";
    // User 57 has a name and a picture, 58 has a name and an empty path, and any other number gets
    // an error envelope without user data.
    backend.Handle("Account/GetUserInformation", [this](const Dev::RecordedRequest& r) {
      const std::string seq = r.Field("userSeqNo").value_or("");
      if (seq == "57") return Reply::Envelope(200, "ok", {{"userSeqNo", 57}, {"nickname", "친구"},
                                                          {"profileImageFilePath", pictureUrl}});
      if (seq == "58") return Reply::Envelope(200, "ok", {{"userSeqNo", 58}, {"nickname", "새친구"},
                                                          {"profileImageFilePath", ""}});
      return Reply::Envelope(10105, "존재하지 않는 사용자입니다.");
    });
    // The sign-in comes last, once the handlers are in place, and a failure stops the test before
    // any card is filled.
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(DevUser())));
  }
  // Waits until the backend has received at least count user lookups. It counts requests received,
  // not answers handled, so callers run some more frames before they check the card.
  bool Lookups(std::size_t count) {
    return TickUntil([&] { return backend.Requests("Account/GetUserInformation").size() >= count; });
  }
  // Compares pointers, so an equal-looking copy of the default texture would not pass.
  static bool IsDefault(ProfileUIBase* card) {
    return card->profileImage->texture() == Network::NetworkManager::DefaultProfileImg();
  }
  static bool IsFriendsPicture(ProfileUIBase* card) {
    return card->profileImage->texture() && card->profileImage->texture()->width() == 8;
  }
  static bool MeShown(ProfileUIBase* card) { return card->imageMe->gameObject()->activeSelf(); }

  const CardKind kinds[2] = {Kind<ProfileUI>("ProfileUI"), Kind<ProfileUI_Rich>("ProfileUI_Rich")};
  std::string pictureUrl;
};

TEST_F(ProfileUITest, ByUserNumberTheCardShowsTheAnswersPictureAndNickname) {
  for (const CardKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ProfileUIBase* card = kind.make(*Engine::GameObject::Create("Card"));
    card->SetProfile(57, true);
    EXPECT_TRUE(IsDefault(card)) << "the default picture while the answer is on its way";
    EXPECT_EQ(kind.nameText(card), "");
    EXPECT_FALSE(MeShown(card));
    // Show sets the picture, the name and the mark in one call, so once the name appears the other
    // two can be checked without more waiting.
    ASSERT_TRUE(TickUntil([&] { return kind.nameText(card) == "친구"; }));
    EXPECT_TRUE(IsFriendsPicture(card));
    EXPECT_TRUE(MeShown(card));

    // Reusing the same card proves that the picture and mark of user 57 are cleared and don't leak
    // into a user without a picture.
    card->SetProfile(58, false);
    ASSERT_TRUE(TickUntil([&] { return kind.nameText(card) == "새친구"; }));
    EXPECT_TRUE(IsDefault(card)) << "no picture path";
    EXPECT_FALSE(MeShown(card));
  }
}

TEST_F(ProfileUITest, AnUnknownUserOrNoBackendLeavesTheDefaultPictureWithoutAName) {
  ProfileUIBase* card = kinds[0].make(*Engine::GameObject::Create("Card"));
  // The card first gets a real picture, name and mark, so the checks below prove that the failed
  // lookup's reset removed them.
  card->SetProfile(pictureUrl, "친구", true);
  ASSERT_TRUE(TickUntil([&] { return IsFriendsPicture(card); }));

  card->SetProfile(99, true);
  // One lookup is enough to wait for, because the fill by address above never asks for a user.
  ASSERT_TRUE(Lookups(1));
  engine.Frames(10);
  EXPECT_TRUE(IsDefault(card));
  EXPECT_EQ(kinds[0].nameText(card), "");
  EXPECT_FALSE(MeShown(card));

  // With the server stopped the request can't succeed, and the card must still show its reset
  // state after 60 frames.
  backend.Stop();
  Engine::LogCapture log;
  card->SetProfile(57, true);
  engine.Frames(60);
  EXPECT_TRUE(IsDefault(card));
  EXPECT_EQ(kinds[0].nameText(card), "");
}

TEST_F(ProfileUITest, ByAddressTheCardFetchesThePictureAndANewerFillWins) {
  ProfileUIBase* card = kinds[1].make(*Engine::GameObject::Create("Card"));
  // An empty address needs no download, yet the given name and mark are still shown.
  card->SetProfile("", "나", true);
  engine.Frames(1);
  EXPECT_TRUE(IsDefault(card));
  EXPECT_EQ(kinds[1].nameText(card), "나");
  EXPECT_TRUE(MeShown(card));

  card->SetProfile(57, false);  // its answer comes after the fill below
  auto mine = std::make_shared<Engine::Texture2D>(3, 3);
  card->SetProfile(mine, "나", true);
  // The cancelled lookup still reaches the backend. Waiting for it and running ten more frames
  // gives the stale answer its chance to overwrite the card, which makes the next checks
  // meaningful.
  ASSERT_TRUE(Lookups(1));
  engine.Frames(10);
  EXPECT_EQ(card->profileImage->texture(), mine);
  EXPECT_EQ(kinds[1].nameText(card), "나");

  card->SetProfile(pictureUrl, "친구", false);
  ASSERT_TRUE(TickUntil([&] { return IsFriendsPicture(card); }));
  EXPECT_EQ(kinds[1].nameText(card), "친구");
  EXPECT_FALSE(MeShown(card));
}

TEST_F(ProfileUITest, ACardDestroyedBeforeTheAnswerIsLeftAlone) {
  Engine::GameObject* go = Engine::GameObject::Create("Card");
  ProfileUIBase* card = kinds[0].make(*go);
  card->SetProfile(57, true);
  // The card goes at once rather than at a frame's end, so the coroutine resumes with an empty
  // Ref.
  Engine::DestroyImmediate(go);
  ASSERT_TRUE(Lookups(1));
  engine.Frames(20);  // under the sanitizer: no use of the gone card
}

}  // namespace
}  // namespace Plimora::UI
