/*
 * Drives the pet HUD together with the pet manager, the pet and a recording backend, then checks
 * the widgets, the stored record, the requests sent and the saved picture files. Tests call the
 * HUD's handlers directly or tap its buttons through the UI driver. Saves, photos and toasts
 * finish in later frames, so their results are awaited with TickUntil before they are read. The
 * wall clock and the platform are global settings, and the tests that change them put them back.
 */
#include "plimora/companions/PetUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/PermissionDriver.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "plimora/companions/PetTesting.h"
#include "plimora/companions/PetUICategoryPanel.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/TopToastMessageUI.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// Colour buckets of a picture, a few per row.
std::set<std::uint32_t> PetPhotoColours(const Engine::Texture2D& picture) {
  std::set<std::uint32_t> colours;
  // Every fifth pixel in both directions is enough: a 240 by 160 photo gives 48 by 32 samples.
  for (int y = 0; y < picture.height(); y += 5)
    for (int x = 0; x < picture.width(); x += 5) {
      const Engine::Color c = picture.GetPixel(x, y);
      // Each channel is cut to a step from 0 to 8 in its own four bits, so near-equal shades share
      // a bucket. Red 1, green 0.5, blue 0 becomes 8, 4, 0, that is 0x840.
      colours.insert(static_cast<std::uint32_t>(c.r * 8) << 8 | static_cast<std::uint32_t>(c.g * 8) << 4 |
                     static_cast<std::uint32_t>(c.b * 8));
    }
  return colours;
}

// The bar helpers take an index from 0 to 5, one for each of the six bars, and do not check it.
class PetUITest : public Testing::PetWorldTest {
 protected:
  float BarHeight(int i) const { return hud->_statBars[static_cast<std::size_t>(i)]->sizeDelta().y; }
  // The warning mark is found as the bar's first child, so putting another child before it in the
  // template breaks this check.
  bool Warned(int i) const {
    return hud->_statBars[static_cast<std::size_t>(i)]->transform()->GetChild(0)->gameObject()->activeSelf();
  }
  bool OpenEnabled() const { return hud->_petButton->interactable(); }
};

TEST_F(PetUITest, BarsShowTheStatsAndWarnFromOneToThree) {
  struct Case {
    std::int32_t stat;
    bool warned;
  };
  // The cases sit on both edges of the warned range: 0 and 4 lie just outside, 1 and 3 just
  // inside. An empty bar carries no warning.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}, Case{10, false}}) {
    SCOPED_TRACE(c.stat);
    // All three stats get the same value, so all six bars must agree whichever stat each one
    // shows.
    Await(PetManager::Instance()->SetStats(c.stat, c.stat, c.stat, false));
    hud->InitStats();
    for (int i = 0; i < 6; ++i) {
      EXPECT_FLOAT_EQ(BarHeight(i), c.stat * PetUI::BAR_HEIGHT_MULTIPLIER) << i;
      EXPECT_EQ(Warned(i), c.warned) << i;
    }
  }
}

TEST_F(PetUITest, CareRaisesTheStatsUpToTenAndKeepsThemThroughTheSavesReload) {
  // Three different start values tell the stats apart: intimacy 10, curiosity 2, health 3. The hug
  // then leaves intimacy at its ceiling and lifts health to 4.
  Await(PetManager::Instance()->SetStats(10, 2, 3, false));
  hud->InitStats();
  hud->OnHug();
  EXPECT_TRUE(pet->IsInteracting());
  EXPECT_EQ(hud->Intimacy(), 10) << "already full";
  EXPECT_EQ(hud->HealthEnergy(), 4);
  EXPECT_FALSE(Warned(2));
  EXPECT_EQ(hud->Stats()[5], 4) << "the condition panel's bars repeat the panel's";
  hud->OnFeed();
  EXPECT_EQ(hud->HealthEnergy(), 4) << "ignored while the pet is hugging";

  // The next feed counts only after the hug has ended; it takes health from 4 to 5.
  ASSERT_TRUE(TickUntil([&] { return !pet->IsInteracting(); }));
  hud->OnFeed();
  EXPECT_EQ(hud->HealthEnergy(), 5);
  hud->GiveMinigameReward();
  EXPECT_EQ(hud->Curiosity(), 3);
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("Pet/GetPetInfo").size() >= 9; })) << "three saves";
  // The record is read only once no request is left, since a reload still under way could replace
  // it after the check.
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  const std::optional<PetData>& record = PetManager::Instance()->PetRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->petIntimacyScore, 10);
  EXPECT_EQ(record->petCuriosityScore, 3);
  EXPECT_EQ(record->petHealthScore, 5);
}

TEST_F(PetUITest, TheOpenButtonsLockAndThePanelsTabsFollowTheStroll) {
  // The lock taken here survives ActiveButton(false); only the call with true below opens the
  // buttons again.
  hud->DeactiveButton(true);
  hud->ActiveButton(false);
  EXPECT_FALSE(OpenEnabled()) << "a lock holds";
  hud->ActiveButton(true);
  EXPECT_TRUE(OpenEnabled());

  PetUICategoryPanel* tabs = hud->categoryPanel.get();
  hud->OnClickOpenButton();
  EXPECT_TRUE(hud->IsActivated());
  EXPECT_FALSE(OpenEnabled());
  EXPECT_TRUE(tabs->actionPanel->activeSelf());
  EXPECT_TRUE(tabs->photoButton->interactable());
  EXPECT_TRUE(tabs->interactionPanel->hugButton->interactable());
  hud->OnClickCloseButton();
  EXPECT_FALSE(hud->IsActivated());
  EXPECT_TRUE(OpenEnabled());

  // A pet that does not stroll can be looked at, not played with.
  PetData resting = *PetManager::Instance()->PetRecord();
  // A copy of the current record is edited, so the stroll flag is the only thing that differs when
  // it is saved.
  resting.petActivate = false;
  ASSERT_TRUE(Await(PetManager::Instance()->SavePetData(resting)));
  // With the earlier requests dropped, the usage request found below must come from this second
  // opening.
  backend.ClearRecorded();
  hud->OnClickOpenButton();
  EXPECT_TRUE(tabs->interactionPanel->gameObject()->activeSelf());
  EXPECT_FALSE(tabs->actionPanel->activeSelf());
  // The list's type is spelled out because its pointers have different classes, from which a plain
  // braced list could not deduce one element type.
  for (Engine::Selectable* control :
       std::initializer_list<Engine::Selectable*>{tabs->actionToggle.get(), tabs->interactionToggle.get(),
                                                  tabs->photoButton.get(), tabs->interactionPanel->hugButton.get(),
                                                  tabs->interactionPanel->feedButton.get()})
    EXPECT_FALSE(control->interactable()) << control->gameObject()->name();
  // The usage request leaves after the click returns, so it is awaited before its field is read.
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserMenuUsage").has_value(); }));
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2222");
}

TEST_F(PetUITest, AnUnregisteredUsersOpenButtonAsksForARegistration) {
  Await(PetManager::Instance()->SetPetData({}));
  hud->OnClickOpenButton();
  EXPECT_FALSE(hud->IsActivated());
  const std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
  // Stops the test here if the count is wrong, as the next line indexes the list.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->content->text(), PetUI::kNeedsRegistration);
}

TEST_F(PetUITest, TurningTheStrollOffOutsideTheHomeSavesItAndPutsThePetAway) {
  // The reference turns false when the pet is destroyed, which the raw pointer could not show.
  const Engine::Ref<Pet> bound(pet);
  hud->petActivateToggle->SetIsOn(false);
  // The toggle only starts the save; the request and the record are checked once its task has
  // ended.
  ASSERT_TRUE(TickUntil([&] { return hud->StrollTask().IsCompleted(); }));
  EXPECT_EQ(backend.LastRequest("Pet/SetPetInfo")->Field("petActivateYn"), "N");
  EXPECT_FALSE(PetManager::Instance()->PetRecord()->petActivate);
  engine.Frames(1);
  EXPECT_FALSE(bound) << "destroyed outside the home";
}

TEST_F(PetUITest, APetReplacedByTheNextLeavesTheHudShownForItsSuccessor) {
  player->SetPet(PetManager::Instance()->PetRecord());  // as a reload of the record does
  // From the next frame on the old pointer may only be compared, never followed.
  ASSERT_NE(player->pet.get(), pet);
  engine.Frames(1);  // the old pet goes
  // The old pet goes while the HUD already belongs to the new one, so its end must not close the
  // HUD.
  EXPECT_EQ(hud->Owner(), player->pet.get());
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  hud->OnClickOpenButton();
  Engine::Destroy(player->pet->gameObject());
  engine.Frames(1);
  EXPECT_FALSE(hud->gameObject()->activeSelf()) << "its own pet's end closes it";
  EXPECT_FALSE(hud->IsActivated());
}

TEST_F(PetUITest, TheCountdownPhotoTakenByTapsIsSavedDrawnAsPetWithTheLocalTime) {
  Engine::Screen::SetResolution(240, 160);
  // The file name must carry this local time. At nine hours ahead, a name made from UTC would read
  // 00-05-02 instead of 09-05-02.
  Engine::WallClock::TEST_SetLocal({2026, 12, 30, 9, 5, 2}, std::chrono::hours(9));
  engine.Frames(2);  // laid out at this size before the taps
  ASSERT_TRUE(Engine::UIDriver::Click(hud->_petButton->gameObject()));
  ASSERT_TRUE(hud->IsActivated());
  // The panel that has just opened gets a frame before its own button is tapped.
  engine.Frames(1);
  const double started = Engine::Time::time();
  ASSERT_TRUE(Engine::UIDriver::Click(hud->categoryPanel->photoButton->gameObject()));
  EXPECT_TRUE(pet->IsInteracting());
  EXPECT_FALSE(hud->_petButton->gameObject()->activeSelf()) << "the HUD is out of the picture";
  ASSERT_TRUE(TickUntil([&] { return hud->_confirmPopup->activeSelf(); }, 30s));
  // Only a lower bound, with 0.05 s of slack for the frame steps: anything from 3.45 s passes.
  EXPECT_GE(Engine::Time::time() - started, 3.5 - 0.05) << "three countdown pictures, then half a second";
  const auto photo = std::dynamic_pointer_cast<Engine::Texture2D>(hud->_confirmPicture->texture());
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->width(), 240);

  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(hud->_confirmButton->gameObject()));
  EXPECT_FALSE(pet->IsInteracting());
  EXPECT_FALSE(hud->IsTakingPhoto());
  EXPECT_TRUE(hud->_petButton->gameObject()->activeSelf());
  const std::filesystem::path file = Engine::Gallery::AlbumPath("Plimora") / "pet_2026-12-30-09-05-02.png";
  // Confirming brings the HUD back at once, while the file may appear some frames later.
  ASSERT_TRUE(TickUntil([&] { return std::filesystem::exists(file); }));
  // The one-pixel size is replaced on loading, so a width of 240 shows that the file really was
  // decoded.
  Engine::Texture2D saved(1, 1);
  const std::string bytes = Engine::TestTempFolder::Read(file);
  ASSERT_TRUE(saved.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  EXPECT_EQ(saved.width(), 240);
  EXPECT_GE(PetPhotoColours(saved).size(), 2u) << "the pet in front of the background, not one flat colour";
  Engine::WallClock::Reset();
}

// On a phone that asks before a picture goes into the gallery, the save waits for the user's answer.
TEST_F(PetUITest, OnAPhoneThatAsksThePhotoIsSavedOnlyWithTheGalleryPermission) {
  // The destructor restores the platform even when a failed ASSERT leaves the test early.
  struct OnIPhone {
    OnIPhone() { Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer); }
    ~OnIPhone() { Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer); }
  } onIPhone;
  Engine::Screen::SetResolution(120, 80);
  const std::string permission(Engine::Permission::kGalleryWriteImages);
  // The given second, a single digit, keeps the file names of the two photos apart. The lambda
  // uses EXPECT because ASSERT cannot be used where a value is returned. The returned path is only
  // the expected one; the callers check whether the file exists.
  const auto takeAndConfirm = [&](int second) {
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, 9, 5, second}, std::chrono::hours(9));
    hud->OnPhoto();
    EXPECT_TRUE(TickUntil([&] { return hud->_confirmPopup->activeSelf(); }, 30s));
    hud->_confirmButton->onClick.Invoke();
    return Engine::Gallery::AlbumPath("Plimora") / ("pet_2026-12-30-09-05-0" + std::to_string(second) + ".png");
  };
  // Toasts are looked up anew on each tick, as the wanted one may be created only later.
  const auto toastShown = [&](const std::string& text) {
    return TickUntil([&] {
      for (UI::TopToastMessageUI* toast : hud->GetComponentsInChildren<UI::TopToastMessageUI>())
        if (toast->_text && toast->_text->text() == text) return true;
      return false;
    });
  };

  const std::filesystem::path refused = takeAndConfirm(1);
  ASSERT_EQ(Engine::PermissionDriver::OpenDialogs(), std::vector<std::string>{permission});
  EXPECT_TRUE(hud->IsTakingPhoto()) << "waiting for the answer";
  ASSERT_TRUE(Engine::PermissionDriver::Answer(permission, Engine::PermissionResult::Denied));
  EXPECT_TRUE(toastShown("[저장 실패] '설정>웬들'에서 사진 권한을 확인하세요."));
  EXPECT_FALSE(hud->IsTakingPhoto());
  EXPECT_FALSE(std::filesystem::exists(refused));

  Engine::PermissionDriver::SetState(permission, Engine::PermissionResult::Granted);  // allowed in the settings
  const std::filesystem::path saved = takeAndConfirm(2);
  EXPECT_TRUE(Engine::PermissionDriver::OpenDialogs().empty()) << "nothing more to ask";
  // With the permission granted, confirming ends the photo at once; in the first round it stayed
  // open until the answer.
  EXPECT_FALSE(hud->IsTakingPhoto());
  EXPECT_TRUE(toastShown("사진이 사진첩에 저장되었습니다"));
  EXPECT_TRUE(std::filesystem::exists(saved));
  Engine::WallClock::Reset();
}

}  // namespace
}  // namespace Plimora
