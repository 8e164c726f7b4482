/*
 * Runs the coin history window against a scripted backend and checks the requests it sends, the
 * rows it shows and the page state it keeps. SetUp installs one handler whose reply depends on the
 * page asked for; each test opens the window through Open, ticks frames until the first row
 * stands, and then checks it or turns pages through the page controller. Page indices in the
 * controller start at 0 while the backend's pageNo starts at 1, so SetCurrentPage(2) is answered
 * by "page 3".
 */
#include "plimora/games/MCoinHistoryUI.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "plimora/games/GamesTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

class MCoinHistoryUITest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    // Page n holds one row named after it; page 2 answers late when asked to.
    backend.Handle("MCoin/UseMCoinList", [this](const Dev::RecordedRequest& request) {
      const std::string page = request.Field("pageNo").value_or("0");
      nlohmann::ordered_json reply = {{"code", 200},
                                      {"message", "ok"},
                                      {"totalItemCount", 3},
                                       {"totalPageCount", 3},
                                       {"itemCountPage", 1},
                                       {"pageNo", std::stoi(page)},
                                       {"result", nlohmann::ordered_json::array({{{"userSeqNo", 1001},
                                                                                   {"mcoinUseDatetime", "2023-05-01 12:00:00"},
                                                                                   {"useMCoin", page == "3" ? 0 : -300},
                                                                                   {"usageName", "page " + page}}})}};
      Dev::Reply answer = Dev::Reply::Document(reply);
      // The delay makes page 2's reply land after page 3's, which is asked for later; the other
      // pages answer without one.
      if (page == "2" && slowSecondPage) answer.WithDelay(400ms);
      return answer;
    });
  }
  MCoinHistoryUI* Open() {
    auto* history = UI::PlimoraUIManager::Instance().RequestGetUI<MCoinHistoryUI>(true);
    EXPECT_NE(history, nullptr);
    return history;
  }
  // A row's text carries its page name, so the list tells which reply the window is showing.
  static std::vector<std::string> Labels(const MCoinHistoryUI* history) {
    std::vector<std::string> labels;
    for (MCoinHistoryCellUI* cell : history->Items()) labels.push_back(cell->Label()->text());
    return labels;
  }

  std::atomic<bool> slowSecondPage = false;
};

TEST_F(MCoinHistoryUITest, OpeningAsksForTheFirstPageSizedToTheListAndShowsItsRows) {
  MCoinHistoryUI* history = Open();
  ASSERT_TRUE(TickUntil([&] { return history->Items().size() == 1; }));
  EXPECT_GT(history->ItemCountPerPage(), 1) << "rows of 130 units fill the list's height";
  const auto sent = backend.LastRequest("MCoin/UseMCoinList");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("pageNo"), "1");
  EXPECT_EQ(sent->Field("itemCountPage"), std::to_string(history->ItemCountPerPage()));
  MCoinHistoryCellUI* row = history->Items()[0];
  EXPECT_EQ(row->Label()->text(), "page 1");
  EXPECT_EQ(row->useDateTime->text(), "2023.05.01 12:00:00");
  EXPECT_EQ(row->useMCoin->text(), "<color=#ff6767>-300 M</color>");
  EXPECT_EQ(history->_pageController->TotalPageCount(), 3);
  EXPECT_EQ(history->_pageController->CurrentPage(), 0);
}

TEST_F(MCoinHistoryUITest, TurningPagesQuicklyShowsOnlyTheLastPageAskedFor) {
  MCoinHistoryUI* history = Open();
  ASSERT_TRUE(TickUntil([&] { return history->Items().size() == 1; }));
  // Set before either page turn, so the two replies come back in the opposite order to the
  // requests.
  slowSecondPage = true;
  history->_pageController->SetCurrentPage(1);
  history->_pageController->SetCurrentPage(2);
  ASSERT_TRUE(TickUntil([&] { return Labels(history) == std::vector<std::string>{"page 3"}; }));
  SettleRequests();  // the late second page has come back as well
  // The opening page, page 2 and page 3: the overtaken request is still sent.
  EXPECT_EQ(backend.Requests("MCoin/UseMCoinList").size(), 3u);
  // Checked again after settling: the first check alone would pass even if the late page 2 then
  // replaced the rows.
  EXPECT_EQ(Labels(history), std::vector<std::string>{"page 3"});
  EXPECT_EQ(history->_pageController->CurrentPage(), 2);
  EXPECT_EQ(history->Items()[0]->useMCoin->text(), "<color=#6a97ff>0 M</color>") << "an amount of 0 is a gain";
}

TEST_F(MCoinHistoryUITest, AFailedPageKeepsTheRowsAndClosingForgetsThePage) {
  MCoinHistoryUI* history = Open();
  ASSERT_TRUE(TickUntil([&] { return history->Items().size() == 1; }));
  {
    Engine::LogCapture quiet;
    // Scripted after the opening load, so the failure meets the page turn and page 1's row is
    // there to be kept.
    backend.Script("MCoin/UseMCoinList", Dev::Reply::HttpError(500, 10999, "down"));
    history->_pageController->SetCurrentPage(2);
    ASSERT_TRUE(TickUntil([&] { return backend.Requests("MCoin/UseMCoinList").size() == 2; }));
    SettleRequests();
  }
  EXPECT_EQ(Labels(history), std::vector<std::string>{"page 1"});
  history->CloseUI();
  engine.Frames(1);
  // After closing, -1 stands for no page chosen, and the page count is back at 1 from the 3 the
  // backend reported.
  EXPECT_EQ(history->_pageController->CurrentPage(), -1);
  EXPECT_EQ(history->_pageController->TotalPageCount(), 1);
}

}  // namespace
}  // namespace Plimora
