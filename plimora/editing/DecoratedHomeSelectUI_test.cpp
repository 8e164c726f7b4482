/*
 * Drives the slot screen through buying, saving, deleting and loading against a fake backend,
 * mostly with real clicks. The fixture holds the open storages and the coin balance that the
 * fake's replies are built from. A test sets them with Storages, which fetches them into the app
 * and clears the recorded requests, and then opens the screen in one mode. Replies arrive while
 * the engine ticks, so results that depend on them are awaited before they are checked. Slots
 * count from 0 on the device and storages from 1 on the backend, and several checks pin that
 * shift.
 */
#include "plimora/editing/DecoratedHomeSelectUI.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/WallClock.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/HomeDecorateTesting.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/ThumbnailCapture.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using View = std::array<bool, 3>;  // empty, buy, inactive
// A cell that shows a saved record matches none of these: all three of its views are off.
constexpr View kEmpty{true, false, false}, kBuy{false, true, false}, kInactive{false, false, true};

// The handlers read and write open_ under the mutex and balance_ as an atomic, so a test can
// change them while the fake backend is serving.
class DecoratedHomeSelectUITest : public Testing::HomeDecorateTest {
 protected:
  void SetUp() override {
    HomeDecorateTest::SetUp();
    backend.Handle("Space/GetSpaceStorage", [this](const Dev::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      nlohmann::ordered_json result = {{"userSeqNo", "1001"}};
      // The keys count from 1: open_[0] is sent as "spaceStorage1OpenYn".
      for (int storage = 1; storage <= 5; ++storage)
        result["spaceStorage" + std::to_string(storage) + "OpenYn"] = open_[storage - 1] ? "Y" : "N";
      return Dev::Reply::Envelope(200, "ok", result);
    });
    backend.Handle("Space/SetSpaceStorageOpen", [this](const Dev::RecordedRequest& request) {
      std::lock_guard lock(mutex_);
      // Opening storage 3 sets open_[2], so the next GetSpaceStorage reports it open, just as the
      // purchase expects.
      open_[std::stoi(request.Field("spaceStorageNo").value_or("1")) - 1] = true;
      return Dev::Reply::Envelope(200, "ok");
    });
    // These two only acknowledge. Tests look at the recorded requests to see what was sent.
    for (const char* path : {"Space/SetSpaceStorage", "Space/DeleteSpaceStorageOpen"})
      backend.Handle(path, [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
    backend.Handle("MCoin/GetMCoin", [this](const Dev::RecordedRequest&) {
      return Dev::Reply::Envelope(200, "ok", {{"userMCoin", balance_.load()}, {"userSeqNo", 1001}});
    });
    // Buy turns down a purchase when there is no UserPoint, so the purchase tests need this
    // component.
    Client::Instance()->UserPointUI()->AddComponent<UserPoint>();
    // The screen is built hidden, so the search has to include inactive objects.
    screen = Engine::FindObjectOfType<DecoratedHomeSelectUI>(true);
    ASSERT_NE(screen, nullptr);
  }
  // The backend's open storages and the user's coins, fetched as sign-in does.
  void Storages(std::array<bool, 5> open, int coins) {
    {
      // The lock ends with this block. The storage handler takes the same mutex, so holding it
      // while waiting for the reply would block that reply.
      std::lock_guard lock(mutex_);
      open_ = open;
    }
    balance_ = coins;
    bool fetched = false;
    Network::NetworkManager::Instance()->GetSpaceStorage([&fetched] { fetched = true; }, nullptr);
    ASSERT_TRUE(TickUntil([&fetched] { return fetched; }));
    UserPoint::Instance()->LoadUserPointData();
    SettleRequests();
    // The fetches above are dropped from the record, so a later check for a balance request can
    // only be met by the test's own steps.
    backend.ClearRecorded();
  }
  // The order must match View: empty, buy, inactive.
  static View ViewOf(const DecoratedHomeSelectCell* cell) {
    return {cell->_emptyView->activeSelf(), cell->_buyView->activeSelf(), cell->_deactiveView->activeSelf()};
  }
  // Shown and laid out.
  void Open(DecoratedHomeSelectUI::UIType type, bool destroyOnClose, DecoratedHomeSelectUI::ConfirmAction onConfirm) {
    screen->Show(type, destroyOnClose, std::move(onConfirm));
    // Lets one frame pass so that the cells and buttons are laid out before a click is aimed at
    // them.
    engine.Frames(1);
  }
  void Select(int slot) {
    // Cells come in slot order, so the slot serves as the index.
    ASSERT_TRUE(Engine::UIDriver::Click(screen->Cells()[static_cast<std::size_t>(slot)]->SelectToggle()->gameObject()));
    engine.Frames(1);
  }
  Engine::Ref<UI::PlimoraUICommonPopup> LastPopup() {
    const auto popups = Network::NetworkManagerTest::OpenPopups();
    // The newest popup is the last one; with none open the reference is empty.
    return popups.empty() ? nullptr : Engine::Ref<UI::PlimoraUICommonPopup>(popups.back());
  }
  // Stores the record through the manager's download path and reads the records again, so that an
  // opening afterwards finds both the file and the record.
  static void WriteSlot(int slot, const std::string& name, const std::string& homeJson) {
    DecoratedHomeInfo info{"2026.1.2", HomeJsonManager::DecoratedPictureName(slot), name, homeJson};
    ASSERT_TRUE(HomeJsonManager::DownLoadDecorateHomeFile(slot, Engine::Json::ToJson(info)).ok());
    HomeJsonManager::Instance()->LoadDecoratedInfo();
  }

  DecoratedHomeSelectUI* screen = nullptr;

 private:
  std::mutex mutex_;
  std::array<bool, 5> open_{true, true, false, false, false};
  std::atomic<int> balance_ = 0;
};

TEST_F(DecoratedHomeSelectUITest, LockedSlotsWaitBehindTheOneForSaleAndBuyingItPutsTheNextOnSale) {
  // 1000 coins are enough for slot 2, which costs 400.
  Storages({true, true, false, false, false}, 1000);
  Open(DecoratedHomeSelectUI::UIType::Save, false, nullptr);
  ASSERT_EQ(screen->Cells().size(), 5u);
  // Slots 0 and 1 are open, 2 is the first locked one and so for sale, and 3 and 4 wait behind it.
  const View before[] = {kEmpty, kEmpty, kBuy, kInactive, kInactive};
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    const DecoratedHomeSelectCell* cell = screen->Cells()[slot];
    EXPECT_EQ(cell->SlotNum(), slot);
    EXPECT_EQ(ViewOf(cell), before[slot]);
    // Each cell carries its price, open ones too: from "0W" for slot 0 to "800W" for slot 4.
    EXPECT_EQ(cell->_goldText->text(), std::to_string(slot * 200) + "W");
  }

  DecoratedHomeSelectCell* forSale = screen->Cells()[2];
  // Clicks the button inside the buy view, which also tests how the template wires it to the cell.
  ASSERT_TRUE(Engine::UIDriver::Click(forSale->_buyView->GetComponentInChildren<Engine::Button>()->gameObject()));
  Engine::Ref<UI::PlimoraUICommonPopup> ask = LastPopup();
  ASSERT_TRUE(ask);
  EXPECT_EQ(ContentOf(ask.get()), "400W코인을 소진하여\n슬롯을 개방하시겠습니까?");
  ASSERT_TRUE(Engine::UIDriver::Click(ask->confirmButton->gameObject()));
  // Slot 3 goes on sale only after the slot was opened, the storages were fetched again and the
  // unlock action ran, so this waits for the whole chain.
  ASSERT_TRUE(TickUntil([&] { return ViewOf(screen->Cells()[3]) == kBuy; }));
  SettleRequests();
  const View after[] = {kEmpty, kEmpty, kEmpty, kBuy, kInactive};
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(ViewOf(screen->Cells()[slot]), after[slot]) << slot;
  EXPECT_EQ(backend.LastRequest("Space/SetSpaceStorageOpen")->Field("spaceStorageNo"), "3");
  EXPECT_FALSE(backend.Requests("MCoin/GetMCoin").empty()) << "the balance is read again";
}

TEST_F(DecoratedHomeSelectUITest, WithoutTheCoinsNothingIsBought) {
  // One coin short of the 400 that slot 2 costs.
  Storages({true, true, false, false, false}, 399);
  Open(DecoratedHomeSelectUI::UIType::Save, false, nullptr);
  screen->Cells()[2]->OnClickBuyBtn();
  engine.Frames(1);  // the question takes a tap once it is laid out, at the end of its frame
  ASSERT_TRUE(Engine::UIDriver::Click(LastPopup()->confirmButton->gameObject()));
  Engine::Ref<UI::PlimoraUICommonPopup> refused = LastPopup();
  ASSERT_TRUE(refused);
  EXPECT_EQ(ContentOf(refused.get()), "W코인이 부족합니다");
  SettleRequests();
  // The coins are checked before the backend is called, so no request to open the slot may appear.
  EXPECT_TRUE(backend.Requests("Space/SetSpaceStorageOpen").empty());
  EXPECT_EQ(ViewOf(screen->Cells()[2]), kBuy);
}

TEST_F(DecoratedHomeSelectUITest, EachModeShowsItsOwnButtons) {
  Storages({true, true, true, true, true}, 0);
  struct Case {
    DecoratedHomeSelectUI::UIType type;
    bool load, save, remove, cancel;
  };
  using T = DecoratedHomeSelectUI::UIType;
  // The columns are load, save, delete and cancel. Delete mode is the one without a cancel button.
  for (const Case& c : {Case{T::Load, true, false, false, true}, Case{T::Save, false, true, false, true},
                        Case{T::Delete, false, false, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Open(c.type, false, nullptr);
    EXPECT_EQ(screen->_loadBtn->gameObject()->activeSelf(), c.load);
    EXPECT_EQ(screen->_saveBtn->gameObject()->activeSelf(), c.save);
    EXPECT_EQ(screen->_deleteBtn->gameObject()->activeSelf(), c.remove);
    EXPECT_EQ(screen->_cancelBtn->gameObject()->activeSelf(), c.cancel);
    EXPECT_EQ(screen->Cells().size(), 5u) << "cells are reused";
    // Opened without destroy-on-close, the screen is only hidden, and the next round reuses its
    // five cells.
    screen->OnClickClose();
  }
  // Three openings and three closings each report the menu, which makes six requests.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("Usage/CreateUserMenuUsage").size() >= 6; }));
  for (const auto& request : backend.Requests("Usage/CreateUserMenuUsage"))
    EXPECT_EQ(request.Field("menuCode"), "2227");
}

TEST_F(DecoratedHomeSelectUITest, SavingNamesTheSlotCapturesItsThumbnailAndUploadsBothFiles) {
  Storages({true, true, false, false, false}, 0);
  // A fixed clock makes the saved date predictable. Month and day are written without leading
  // zeros.
  Engine::WallClock::TEST_SetLocal({2024, 3, 5, 10, 0}, std::chrono::hours(9));
  StartSession();
  SettleLoads();
  Open(DecoratedHomeSelectUI::UIType::Save, false, nullptr);
  engine.Frames(1);
  EXPECT_FALSE(screen->_saveBtn->interactable()) << "no slot selected";
  Select(1);
  EXPECT_EQ(screen->SelectedSlot(), 1);
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_saveBtn->gameObject()));
  ASSERT_TRUE(screen->_nameSetObj->activeSelf());
  EXPECT_EQ(screen->_nameSetField->text(), "") << "an empty slot proposes no name";
  EXPECT_FALSE(screen->_nameSetDoneBtn->interactable());
  ASSERT_TRUE(Engine::UIDriver::Type(screen->_nameSetField->gameObject(), "우리집"));
  EXPECT_TRUE(screen->_nameSetDoneBtn->interactable());
  // Puts the home at the origin, the case in which the capture falls back to its default place.
  HomeManager::Instance()->XRSpaceStructure()->transform()->SetPosition({0, 0, 0});
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_nameSetDoneBtn->gameObject()));
  // The screen hides itself as the last step of saving, so its going inactive means the slot has
  // been saved.
  ASSERT_TRUE(engine.FramesUntil([this] { return !screen->gameObject()->activeSelf(); }));
  EXPECT_FALSE(Editor()->IsStartEdit()) << "the home editor saved and ended its session";
  EXPECT_EQ(Engine::FindObjectOfType<ThumbnailCapture>(true)->transform()->position(), (Engine::Vector3{35, 0, -35}))
      << "a home at the origin is framed from its default place";

  const std::string json = Engine::TestTempFolder::Read(HomeJsonManager::DecoratedFolderPath() / "Decorated_1.json");
  const std::string home = Engine::TestTempFolder::Read(HomeJsonManager::HomeFolderPath() / "Home_1.json");
  ASSERT_FALSE(home.empty());
  // The record embeds the full text of the home's own file and names its picture without a folder.
  EXPECT_EQ(json, Engine::Json::ToJson(DecoratedHomeInfo{"2024.3.5", "Decorated_1.png", "우리집", home}));
  EXPECT_EQ(json.find('\n'), std::string::npos) << "compact";
  EXPECT_EQ(json.rfind("{\"SavedDate\":", 0), 0u) << "keys in field order";
  const std::string png = Engine::TestTempFolder::Read(HomeJsonManager::DecoratedFolderPath() / "Decorated_1.png");
  // Starts at 2 by 2, so the 580 checked below must come from the decoded picture.
  Engine::Texture2D picture(2, 2);
  ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
  EXPECT_EQ(picture.width(), 580);
  EXPECT_EQ(picture.height(), 580);

  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Space/SetSpaceStorage").has_value(); }));
  const auto upload = backend.LastRequest("Space/SetSpaceStorage");
  // Slot 1 goes up as storage 2, and both uploaded file names carry that 2. The 1001 is the user
  // number that the fake backend reports.
  EXPECT_EQ(upload->Field("spaceStorageNo"), "2");
  ASSERT_NE(upload->File("spaceStorageFile"), nullptr);
  EXPECT_EQ(upload->File("spaceStorageFile")->filename, "2_space.space");
  // The uploaded bytes must equal the files on the device, so the two copies cannot differ.
  EXPECT_EQ(upload->File("spaceStorageFile")->bytes, json);
  ASSERT_NE(upload->File("spaceStorageImageFile"), nullptr);
  EXPECT_EQ(upload->File("spaceStorageImageFile")->filename, "1001_2.png");
  EXPECT_EQ(upload->File("spaceStorageImageFile")->bytes, png);

  // Opens the screen again to show that the saved record and its picture are read back into the
  // reused cell.
  Open(DecoratedHomeSelectUI::UIType::Save, false, nullptr);
  EXPECT_EQ(screen->Cells()[1]->_homeNameText->text(), "우리집");
  EXPECT_NE(screen->Cells()[1]->_thumbnail->texture(), nullptr);
  Select(1);
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_saveBtn->gameObject()));
  EXPECT_EQ(screen->_nameSetField->text(), "우리집") << "a saved slot proposes its name";
  // Gives the clock back so that later tests are not left with the fixed time.
  Engine::WallClock::Reset();
}

TEST_F(DecoratedHomeSelectUITest, ARefusedUploadKeepsTheSlotAndTellsTheUser) {
  Storages({true, true, false, false, false}, 0);
  // Takes the place of the acknowledging handler from SetUp, for this test.
  backend.Handle("Space/SetSpaceStorage",
                 [](const Dev::RecordedRequest&) { return Dev::Reply::HttpError(500, 500, "down"); });
  StartSession();
  SettleLoads();
  // Goes straight to the manager: the upload is under test here, not the screen, and no thumbnail
  // is given.
  HomeJsonManager::Instance()->SaveDecoratedHome(0, "home", "");
  ASSERT_TRUE(TickUntil([&] {
    auto popup = LastPopup();
    return popup && ContentOf(popup.get()) == HomeJsonManager::kSlotUploadFailedText;
  }));
  // The slot's file is written on the device regardless of the upload, so a refusal must not
  // remove it.
  EXPECT_TRUE(HomeJsonManager::IsExistDecoratedHomeFile(0));
}

TEST_F(DecoratedHomeSelectUITest, DeletingClearsTheSlotOnTheBackendAndTheDevice) {
  Storages({true, true, false, false, false}, 0);
  WriteSlot(1, "old", "{}");
  // Any content will do, as the test only needs a picture file whose removal it can see.
  Engine::TestTempFolder::Write(HomeJsonManager::DecoratedFolderPath() / "Decorated_1.png", "png");
  Open(DecoratedHomeSelectUI::UIType::Delete, false, nullptr);
  EXPECT_EQ(ViewOf(screen->Cells()[1]), (View{false, false, false})) << "a saved slot shows its record";
  EXPECT_EQ(screen->Cells()[1]->_homeNameText->text(), "old");
  // Slot 0 is open but has no file, so selecting it leaves the delete button off.
  Select(0);
  EXPECT_FALSE(screen->_deleteBtn->interactable()) << "an empty slot has nothing to delete";
  Select(1);
  ASSERT_TRUE(screen->_deleteBtn->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_deleteBtn->gameObject()));
  // The file is removed only in the callback of the backend's reply. The cell is cleared in that
  // same callback, so its look can be checked right after this wait.
  ASSERT_TRUE(TickUntil([] { return !HomeJsonManager::IsExistDecoratedHomeFile(1); }));
  EXPECT_EQ(backend.LastRequest("Space/DeleteSpaceStorageOpen")->Field("spaceStorageNo"), "2");
  EXPECT_FALSE(std::filesystem::exists(HomeJsonManager::DecoratedFolderPath() / "Decorated_1.png"));
  EXPECT_EQ(ViewOf(screen->Cells()[1]), kEmpty);
  EXPECT_EQ(screen->Cells()[1]->_homeNameText->gameObject()->activeSelf(), false);
}

TEST_F(DecoratedHomeSelectUITest, LoadingHandsTheChosenHomeOnAndCloses) {
  Storages({true, true, false, false, false}, 0);
  WriteSlot(1, "old", R"({"name":"decorated"})");
  std::string handed;
  Open(DecoratedHomeSelectUI::UIType::Load, false, [&handed](const std::string& json) { handed = json; });
  // An open slot without a file can be selected but not loaded.
  Select(0);
  EXPECT_FALSE(screen->_loadBtn->interactable());
  Select(1);
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_loadBtn->gameObject()));
  // No frame or tick is needed: the click runs the callback and closes the screen before it
  // returns.
  EXPECT_EQ(handed, R"({"name":"decorated"})");
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  // The callback is used up by the confirmation, so a second press could not hand the home on
  // again.
  EXPECT_FALSE(screen->HasConfirmAction());
}

}  // namespace
}  // namespace Plimora
