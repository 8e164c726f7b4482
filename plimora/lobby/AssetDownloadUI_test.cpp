/*
 * Drives the download gate through a changed list, an unchanged list and failed requests, and
 * checks its text helpers. The flow tests first store a hash in PlayerPrefs, because comparing it
 * with the served list decides whether the question comes. They then start the gate and tick the
 * engine until a popup appears or the task completes. Two records serve as evidence: the order
 * string, written by the event and the actions, and the number of base bundle requests the backend
 * received.
 */
#include "plimora/lobby/AssetDownloadUI.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/LobbyDownloadTesting.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kList = Testing::ServedBundles::kList;

// The gate on a screen canvas against the dev backend, which serves the resource list and five
// small real bundle files.
class AssetDownloadUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    // Before the base set-up, because the popup template has to be listed before the UI manager is
    // made.
    AssetDownloadUI::RegisterTemplates();
    LobbyScreenTest::SetUp();
    // After the base set-up, as it works on the fixture's backend. The hash is what the gate
    // should store for this list.
    bundles.emplace(backend);
    hash = bundles->Hash();
  }
  void TearDown() override {
    // The download and the list requests finish before the backend stops.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }
  void ScriptList(const std::string& total) { bundles->ScriptList(total); }
  // Counts requests for one bundle, so 1 means a single download pass and 0 means nothing was
  // fetched.
  std::size_t BundleFetches() const { return backend.Requests("files/bundles/base").size(); }

  // A fresh gate on the canvas, its Process started, queued action and event counted.
  void StartGate() {
    Engine::GameObject* root = Engine::GameObject::Create("AssetDownloadUI", canvas->transform());
    AssetDownloadUI::BuildInto(*root);
    gate = root->GetComponent<AssetDownloadUI>();
    gate->OnDownloadCompleted.Add([this] { order += "event "; });
    gate->InvokeOrAddOnDownloadCompleted([this] { order += "action "; });
    process = gate->Process();
  }
  // Looks the question up by object name among the active popups; null means it is not being
  // asked.
  UI::PlimoraUIPopupBase* Question() const {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->name() == AssetDownloadUI::kQuestionPopupName) return popup.get();
    return nullptr;
  }
  // Once its opening movement has ended, as a user would.
  bool ConfirmQuestion() {
    engine.Frames(30);
    auto* question = dynamic_cast<UI::PlimoraUIConfirmPopup*>(Question());
    // False when there is no question or the click does not land, so callers can assert on the
    // result.
    return question && Engine::UIDriver::Click(question->ConfirmButton()->gameObject());
  }
  bool BarShown() const { return gate->progressBar->activeSelf(); }

  std::optional<Testing::ServedBundles> bundles;
  std::string hash;
  AssetDownloadUI* gate = nullptr;
  Engine::Task<> process;
  std::string order;
};

TEST_F(AssetDownloadUITest, AChangedListAsksOnceWithTheSizeAndStoresTheHashOnlyAfterTheDownload) {
  // A stored value that differs from the served hash forces the question.
  Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, "an older list");
  ScriptList("3145727");  // 3 MiB less one byte
  StartGate();
  ASSERT_TRUE(TickUntil([&] { return Question() != nullptr; }));
  engine.Frames(30);
  EXPECT_EQ(Question()->content->text(), "2MB");
  // The 30 frames above give a premature fetch time to reach the backend.
  EXPECT_EQ(BundleFetches(), 0u) << "nothing is fetched before the answer";
  EXPECT_FALSE(gate->IsDownloadCompleted());
  // Checked before the answer and again after the download, which pins down when the hash is
  // replaced.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AssetDownloadUI::kDownloadHashKey), "an older list");
  auto* question = dynamic_cast<UI::PlimoraUICommonPopup*>(Question());
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(question->cancelButton->gameObject()->activeSelf()) << "the question cannot be declined";
  ASSERT_TRUE(ConfirmQuestion());
  ASSERT_TRUE(TickUntil([&] { return process.IsCompleted(); }));
  EXPECT_TRUE(gate->IsDownloadCompleted());
  EXPECT_FALSE(gate->IsDownloading());
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(BundleFetches(), 1u);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AssetDownloadUI::kDownloadHashKey), hash);
  EXPECT_EQ(order, "event action ") << "the queued action runs once, after the event";
  gate->InvokeOrAddOnDownloadCompleted([this] { order += "late "; });
  EXPECT_EQ(order, "event action late ") << "after the end an action runs at once";
  // ShowUI must have no effect here, or a late caller would bring the bar back for good.
  gate->ShowUI();
  EXPECT_FALSE(BarShown()) << "the bar stays hidden once the gate has ended";
}

TEST_F(AssetDownloadUITest, AnUnchangedListAsksNothingAndShowsTheBarOnlyWhileBundlesArrive) {
  Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, hash);
  // The second pass keeps the same ResourceManager. Its bundles are already held, so no fetch
  // starts and the bar must never appear.
  for (bool bundlesHeld : {false, true}) {
    SCOPED_TRACE(bundlesHeld ? "bundles already loaded in this run" : "bundles to download");
    order.clear();
    StartGate();
    bool barSeen = false;
    ASSERT_TRUE(TickUntil([&] {
      // Sampled on every tick, since the bar is hidden again by the time the task completes.
      barSeen |= BarShown();
      return process.IsCompleted();
    }));
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(barSeen, !bundlesHeld);
    // The count runs across both passes: the first makes it 1 and the second must add nothing.
    EXPECT_EQ(BundleFetches(), 1u) << "downloaded once, then held";
    EXPECT_EQ(order, "event action ");
    // Removes the finished gate, so the next pass starts with a new one and its flags unset.
    Engine::Destroy(gate->gameObject());
    engine.Frames(1);
  }
}

TEST_F(AssetDownloadUITest, AFailedDownloadStoresNothingCompletesNothingAndOffersOnlyTheRetry) {
  struct Case {
    const char* name;
    const char* failing;
    // Whether the question comes before the failure. A failing list gives no hash to compare, so
    // that case goes straight to the retry popup.
    bool asked;
  };
  const Case cases[] = {{"the list", kList, false}, {"a bundle", "files/bundles/resources_default", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    order.clear();
    // Each case needs a fresh start: the previous one ended in another scene, so the canvas is
    // made anew and the ResourceManager dropped along with the bundles it held.
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(2);
    canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "ScreenCanvas", -1);
    ResourceManager::CleanUpInstance();
    engine.Frames(1);
    Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, "an older list");
    // Removes the previous case's scripted error, which would otherwise fail the list in the
    // bundle case as well.
    backend.ClearScripts();
    if (c.asked) ScriptList("");
    backend.Script(c.failing, Reply::HttpError(500, 500, "down"));
    StartGate();
    if (c.asked) {
      ASSERT_TRUE(TickUntil([&] { return Question() != nullptr; }));
      ASSERT_TRUE(ConfirmQuestion());
    }
    ASSERT_TRUE(TickUntil([&] {
      return !PopupTexts().empty() && PopupTexts().back() == AssetDownloadUI::kNetworkErrorText;
    }));
    // Extra frames after the popup appears, so that a second popup or a wrong completion would
    // have time to show.
    engine.Frames(30);
    EXPECT_FALSE(gate->IsDownloadCompleted());
    EXPECT_FALSE(process.IsCompleted());
    EXPECT_EQ(order, "") << "nobody who waits is told the bundles are in";
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AssetDownloadUI::kDownloadHashKey), "an older list")
        << "the next run asks again";
    EXPECT_EQ(PopupTexts().size(), 1u) << "one retry question: " << testing::PrintToString(PopupTexts());
    UI::PlimoraUICommonPopup* popup = LastPopup();
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf()) << "the retry is the only way on";
    ASSERT_TRUE(ClickPopupButton(AssetDownloadUI::kRetryText));
    ASSERT_TRUE(TickUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboIntro"; }));
    // The start scene takes the loading screen down; this one is empty.
    bool down = false;
    LoadingUI::Instance()->FadeOut([&] { down = true; });
    ASSERT_TRUE(TickUntil([&] { return down; }));
  }
}

TEST_F(AssetDownloadUITest, TheRemainingTimeNamesOnlyThePartsThatCount) {
  // 3600 and 3601 check that zero minutes are left out. In the line for 60, one space comes from
  // the minute part and one from the sentence, hence two.
  const struct {
    std::uint64_t seconds;
    const char* duration;
    const char* line;
  } cases[] = {
      {3725, "1시간 2분 5초", "남은 다운로드 시간은 1시간 2분 5초 입니다."},
      {60, "1분 ", "남은 다운로드 시간은 1분  입니다."},
      {3600, "1시간 ", "남은 다운로드 시간은 1시간  입니다."},
      {3601, "1시간 1초", "남은 다운로드 시간은 1시간 1초 입니다."},
      {59, "59초", "남은 다운로드 시간은 59초 입니다."},
      {0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(AssetDownloadUI::RemainTimeText(c.seconds), c.duration);
    EXPECT_EQ(AssetDownloadUI::RemainTimeLine(c.seconds), c.line);
  }
  // The sizes sit on both sides of a MiB boundary. The last, 6000 << 20, is above the 32-bit range
  // and would come out wrong if the size were narrowed.
  const struct {
    std::uint64_t bytes;
    const char* text;
  } sizes[] = {{0, "0MB"}, {1048575, "0MB"}, {1048576, "1MB"}, {5u * 1048576 + 1048575, "5MB"},
               {std::uint64_t(6000) << 20, "6000MB"}};
  for (const auto& s : sizes) EXPECT_EQ(AssetDownloadUI::SizeText(s.bytes), s.text) << s.bytes;
}

}  // namespace
}  // namespace Plimora
