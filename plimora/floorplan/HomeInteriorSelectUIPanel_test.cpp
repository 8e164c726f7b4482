/*
 * Runs the panel inside its real flow against a scripted backend and a file server. One test
 * follows a purchase from the list to the written home file, one checks that failed downloads are
 * logged and write no home, and one checks the choice of temporary names. Listing and downloading
 * finish some frames after they start, so the tests wait with TickUntil before they look at
 * results.
 */
#include "plimora/floorplan/HomeInteriorSelectUIPanel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Objects.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/floorplan/DwellprintManagerTesting.h"

namespace Plimora {
namespace {

using Dev::Reply;

class HomeInteriorSelectUIPanelTest : public Testing::DwellprintTest {
 protected:
  void SetUp() override {
    DwellprintTest::SetUp();
    Engine::GameObject* canvas = ResourceManager::Load<Engine::GameObject>(DwellprintManager::kCanvas, ".blueprint");
    ASSERT_NE(canvas, nullptr);
    flow = Engine::Instantiate(canvas)->GetComponent<DwellprintManager>();
    engine.Frames(1);
    // Borrowed from the flow's canvas instance, so a test uses the same panel that
    // OnClickShowBuyedHome opens.
    panel = flow->_homeInteriorSelectUIPanel.get();
  }
  // The bought templates the server lists, each with its file address.
  void ListBought(const std::vector<std::pair<std::string, std::string>>& entries) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int seq = 1;
    for (const auto& [name, path] : entries)
      list.push_back({{"homeTemplateSeqNo", seq++}, {"homeTemplateName", name}, {"homeTemplateFilePath", path},
                      {"homeTemplateImageFilePath", ""}});
    // The paging values match what LoadData requests: one page, numbered 1, with space for 10000
    // entries. The script must be in place before the panel opens, because binding starts the
    // request.
    backend.Script("ItemStore/GetMyHomeTemplateListByPage",
                   Reply::Envelope(200, "ok",
                                   {{"totalItemCount", entries.size()}, {"totalPageCount", 1},
                                    {"itemCountPage", 10000}, {"pageNo", 1}, {"purchaseHomeTemplateList", list}}));
  }
  // The home is a string inside the outer JSON, not a nested object, so dump escapes its quotes.
  // The panel has to unwrap SaveData to get the original text back.
  std::string ServedHome(const std::string& fileName, const std::string& homeJson) {
    return server->AbsoluteUrl(server->PutFile(fileName, nlohmann::json{{"SaveData", homeJson}}.dump()));
  }
  bool Listed(std::size_t count) {
    return TickUntil([&] { return panel->Items().size() == count; });
  }

  DwellprintManager* flow = nullptr;
  HomeInteriorSelectUIPanel* panel = nullptr;
};

TEST_F(HomeInteriorSelectUIPanelTest, ABoughtInteriorBecomesTheHomeAndMovesInWithoutTouchingOtherFiles) {
  // A server file named like a file of the data folder.
  const std::string url = ServedHome(std::string(AppSettings::kFileName), R"({"name":"bought"})");
  // The wanted entry is second and the two homes differ, so taking the first cell by mistake would
  // show in the file compared at the end.
  ListBought({{"Modern", ServedHome("other.json", "{}")}, {"Bought", url}});
  // Kept for comparison: a download stored under its server name would overwrite this settings
  // file.
  const std::string settings = Engine::TestTempFolder::Read(folder.path() / AppSettings::kFileName);
  flow->StartDwellprintUI(HomeKind::SingleHome, false, -1, nullptr, nullptr);
  flow->OnClickShowBuyedHome();
  ASSERT_TRUE(Listed(2));
  const auto asked = backend.LastRequest("ItemStore/GetMyHomeTemplateListByPage");
  EXPECT_EQ(asked->Field("pageNo"), "1");
  EXPECT_EQ(asked->Field("itemCountPage"), "10000");
  EXPECT_EQ(panel->Items()[1]->Model()->label, "Bought");
  // The button state is set in the panel's Update, so a frame must pass before it is checked, here
  // and again after the toggle.
  engine.Frames(1);
  EXPECT_FALSE(panel->confirmButton->interactable());
  panel->Items()[1]->Toggle()->SetIsOn(true);
  engine.Frames(1);
  EXPECT_TRUE(panel->confirmButton->interactable());
  EXPECT_EQ(panel->selectedFilePath, url);
  int moved = 0;
  const auto onMove = DwellprintManager::OnMoveToHomeStaticEvent.Add([&] { ++moved; });
  panel->confirmButton->onClick.Invoke();
  // The wait's result is stored and the listener removed before the assertion. The event is static
  // and the listener refers to a local counter, so leaving the test early with it still registered
  // would leave a dangling reference.
  const bool done = TickUntil([&] { return moved > 0; });
  DwellprintManager::OnMoveToHomeStaticEvent.Remove(onMove);
  ASSERT_TRUE(done);
  EXPECT_EQ(Engine::TestTempFolder::Read(HomeJsonManager::TwinHomeJsonFilePath()), R"({"name":"bought"})");
  EXPECT_EQ(Engine::TestTempFolder::Read(folder.path() / AppSettings::kFileName), settings);
  // FreshDownloadPath serves only to find the folder here. Number 0 is the name the download took,
  // and it must be gone once the home has been handed over.
  EXPECT_FALSE(std::filesystem::exists(HomeInteriorSelectUIPanel::FreshDownloadPath().parent_path() /
                                       "HomeInteriorDownload_0.tmp"));
  EXPECT_TRUE(Arrived("MiboHome"));
}

TEST_F(HomeInteriorSelectUIPanelTest, AFailedDownloadIsLoggedAndChangesNothing) {
  ListBought({{"Gone", server->AbsoluteUrl("/files/missing.json")}});
  flow->StartDwellprintUI(HomeKind::SingleHome, true, -1, nullptr, nullptr);
  flow->OnClickShowBuyedHome();
  ASSERT_TRUE(Listed(1));
  for (const std::string& path : {std::string(), server->AbsoluteUrl("/files/missing.json")}) {
    SCOPED_TRACE(path);
    // Set directly instead of through a toggle, which lets the loop try an address that is in no
    // listed cell.
    panel->selectedFilePath = path;
    // Capturing begins before the coroutine starts, so a failure logged before its first
    // suspension is seen as well.
    Engine::LogCapture log;
    panel->OnConfirmButtonClicked().Forget();
    EXPECT_TRUE(TickUntil([&] {
      return log.Contains(Engine::LogType::Error, std::string(HomeInteriorSelectUIPanel::kFailedText) + path);
    }));
    EXPECT_FALSE(HomeJsonManager::IsExistTwinHomeJson());
  }
}

TEST_F(HomeInteriorSelectUIPanelTest, FreshDownloadNamesSkipTakenOnes) {
  const std::filesystem::path first = HomeInteriorSelectUIPanel::FreshDownloadPath();
  // Writing the file is what takes the name; without it the second call would return the same
  // path.
  Engine::TestTempFolder::Write(first, "taken");
  const std::filesystem::path second = HomeInteriorSelectUIPanel::FreshDownloadPath();
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), second.parent_path());
}

}  // namespace
}  // namespace Plimora
