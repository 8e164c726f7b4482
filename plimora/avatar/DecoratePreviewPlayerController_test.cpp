/*
 * Runs the preview controller against a stored set served by the dev backend, with a Player and a
 * preview image in the scene. The set has to be served before a controller is built, because
 * construction starts the load. The tests then tick until the load is done, act on the controller,
 * and compare three things: the shown set, the saved set and the player's own record.
 */
#include "plimora/avatar/DecoratePreviewPlayerController.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Objects.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/DecorateTesting.h"

namespace Plimora {
namespace {

// The changes counter belongs to the fixture, not to a controller, so it runs on across the
// controllers one test creates until the test resets it.
class DecoratePreviewPlayerControllerTest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    // Needs the base SetUp first: the stored file's URL lies under files/, which the base maps to
    // the served folder.
    ServeStoredSet(StoredSet());
    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    player = stage->AddComponent<Player>();
    image = Engine::GameObject::Create("PreviewImage")->AddComponent<UI::PreviewObjectController>();
  }
  static AvatarSet StoredSet() {
    // The current outfit differs from the single saved one in top (2 against 1), shoes (4 against
    // 1) and accessories, so a check can tell which of the two is shown.
    AvatarSet set;
    set.current = AvatarSave{.avatarId = 0, .hair = 1, .top = 2, .bottom = 1, .shoes = 4, .accessory = 0,
                             .accessories = {{"2601", 3}, {"2602", 2}}};
    set.outfits.push_back(MakeOutfitSave(
        nullptr,
        AvatarSave{.avatarId = 0, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}}));
    return set;
  }
  // A controller whose first load has finished, counting its change events.
  std::unique_ptr<DecoratePreviewPlayerController> Loaded() {
    // The listener is added only after the load has finished, so the event of the load itself is
    // not counted and a test starts from zero changes.
    auto preview = std::make_unique<DecoratePreviewPlayerController>(player, image);
    EXPECT_TRUE(TickUntil([&] { return preview->IsLoaded(); }));
    preview->OnPreviewPlayerChanged.Add([this](Player* changed) {
      EXPECT_EQ(changed, player);
      ++changes;
    });
    return preview;
  }

  Player* player = nullptr;
  UI::PreviewObjectController* image = nullptr;
  int changes = 0;
};

TEST_F(DecoratePreviewPlayerControllerTest, TheFirstLoadShowsTheSavedSetAndHandsTheBodyToTheImage) {
  auto preview = std::make_unique<DecoratePreviewPlayerController>(player, image);
  // Before the load nothing is shown, and dressing is refused.
  EXPECT_FALSE(preview->CurrentPreviewSet());
  preview->DressTargetItem("2612", 9);
  preview->UndressAllItem();
  EXPECT_FALSE(preview->CurrentPreviewSet());
  EXPECT_EQ(player->CurrentAvatar(), nullptr);
  // Until the load ends the saved set already has a current outfit, that of the default set, so it
  // can be read without a check.
  EXPECT_EQ(preview->ServerPreviewSet().current->top, AvatarManager::GetDefaultAvatarSet().current->top);

  ASSERT_TRUE(TickUntil([&] { return preview->IsLoaded(); }));
  EXPECT_EQ(preview->CurrentPreviewSet()->current->top, 2);
  EXPECT_EQ(preview->CurrentPreviewSet()->outfits.size(), 1u);
  EXPECT_EQ(preview->ServerPreviewSet().current->shoes, 4);
  EXPECT_EQ(player->CurrentAvatarInfo().Shoes(), 4);
  ASSERT_NE(preview->PreviewPlayerSceneObject(), nullptr);
  EXPECT_EQ(image->PreviewObject(), preview->PreviewPlayerSceneObject());
  // The manager's set is copied, never shared.
  preview->DressTargetItem("2612", 9);
  // The preview now shows top 9. Had the controller kept the manager's record instead of a copy,
  // the manager would report 9 here as well, not 2.
  EXPECT_EQ(AvatarManager::Instance()->AvatarSet()->current->top, 2);
}

TEST_F(DecoratePreviewPlayerControllerTest, DressingAndUndressingFollowTheTypeCodeAgainstTheSavedOutfit) {
  struct Case {
    const char* name;
    std::function<void(DecoratePreviewPlayerController&)> act;
    AvatarSave shown;
  };
  const AvatarSave saved = *StoredSet().current;
  // Builds an expected outfit from a copy of the saved one, so a case names only what differs:
  // shoes 8 with hair 1, top 2 and both accessories as saved.
  auto with = [&saved](std::function<void(AvatarSave&)> change) {
    AvatarSave outfit = saved;
    change(outfit);
    return outfit;
  };
  // The cases with undressing cover both accessory rules: "2601" is saved as 3, is dressed as 7
  // and must return to 3, while "2615" is not saved and must leave the map altogether.
  const Case cases[] = {
      {"hair on and off again", [](auto& p) { p.DressTargetItem("2611", 57); p.UndressTargetItem("2611"); }, saved},
      {"shoes on", [](auto& p) { p.DressTargetItem("2614", 8); }, with([](AvatarSave& o) { o.shoes = 8; })},
      {"a new accessory on", [](auto& p) { p.DressTargetItem("2610", 5); },
       with([](AvatarSave& o) { o.accessories["2610"] = 5; })},
      {"an accessory the saved outfit lacks comes off",
       [](auto& p) { p.DressTargetItem("2615", 5); p.UndressTargetItem("2615"); }, saved},
      {"an accessory it has goes back to the saved one",
       [](auto& p) { p.DressTargetItem("2601", 7); p.UndressTargetItem("2601"); }, saved},
      {"an unknown code changes nothing", [](auto& p) { p.DressTargetItem("2699", 5); }, saved},
      {"all off after two items",
       [](auto& p) { p.DressTargetItem("2612", 1); p.DressTargetItem("2605", 1); p.UndressAllItem(); }, saved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new controller but the same player. The new load shows the saved set again,
    // so what the case before left on the player does not carry over.
    auto preview = Loaded();
    c.act(*preview);
    // The cases make one to three calls, so only the presence of an event is checked. The unknown
    // code is included: it leaves the outfit as it was but still raises the event.
    EXPECT_GT(changes, 0);
    changes = 0;
    const AvatarSave& shown = *preview->CurrentPreviewSet()->current;
    // Comparing the JSON text covers the whole record at once, accessories included, so a part
    // changed by mistake fails the case too.
    EXPECT_EQ(Engine::Json::ToJson(shown), Engine::Json::ToJson(c.shown));
    EXPECT_EQ(Engine::Json::ToJson(player->CurrentAvatarInfo().ServerInfo()), Engine::Json::ToJson(c.shown));
    // A single item drops the saved outfits from the shown set; the saved set keeps them.
    EXPECT_TRUE(preview->CurrentPreviewSet()->outfits.empty());
    EXPECT_EQ(Engine::Json::ToJson(*preview->ServerPreviewSet().current), Engine::Json::ToJson(saved));
    EXPECT_EQ(preview->ServerPreviewSet().outfits.size(), 1u);
  }
}

TEST_F(DecoratePreviewPlayerControllerTest, AnOutfitReplacesOnlyTheShownOneAndDressingAfterUndressAllKeepsTheSavedOne) {
  auto preview = Loaded();
  AvatarSave other{.avatarId = 0, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}};
  // Passing an AvatarInfo replaces the current outfit only, so the one saved outfit is still in
  // the shown set and a single event is raised.
  preview->SetPreviewPlayer(AvatarInfo(other));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(preview->CurrentPreviewSet()->current->shoes, 1);
  EXPECT_EQ(preview->CurrentPreviewSet()->outfits.size(), 1u);
  EXPECT_EQ(preview->GetCurrentAvatarInfo().Shoes(), 1);

  // Undressing everything brings the saved outfit into the shown set. The two items dressed next
  // must change a copy: if the sets shared the record, the saved top would turn from 2 to 1 and
  // "2601" from 3 to 1.
  preview->UndressAllItem();
  preview->DressTargetItem("2612", 1);
  preview->DressTargetItem("2601", 1);
  EXPECT_EQ(preview->ServerPreviewSet().current->top, 2);
  EXPECT_EQ(preview->ServerPreviewSet().current->accessories.at("2601"), 3);
}

TEST_F(DecoratePreviewPlayerControllerTest, WithoutAPreviewPlayerOrAfterTheControllerIsDroppedNothingHappens) {
  DecoratePreviewPlayerController preview(nullptr, image);
  preview.OnPreviewPlayerChanged.Add([this](Player*) { ++changes; });
  // Lets the load begun by the constructor run out first, so the calls below meet a controller
  // that has no player, not one that is still loading.
  SettleRequests();
  preview.SetPreviewPlayer(StoredSet());
  preview.SetPreviewPlayer(AvatarInfo());
  preview.DressTargetItem("2611", 1);
  preview.UndressTargetItem("2611");
  preview.UndressAllItem();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(preview.CurrentPreviewSet());
  EXPECT_EQ(preview.PreviewPlayerSceneObject(), nullptr);

  // A load still waiting on the manager when its controller goes finds it gone.
  AvatarManager::Clear();
  // With the manager cleared the new load has to wait, and the controller is dropped before a
  // frame passes. The fixture's player was not used earlier in this test, so a body on it could
  // only come from this load.
  auto dropped = std::make_unique<DecoratePreviewPlayerController>(player, image);
  dropped.reset();
  SettleRequests();
  EXPECT_EQ(player->CurrentAvatar(), nullptr);
}

}  // namespace
}  // namespace Plimora
