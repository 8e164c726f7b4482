/*
 * Drives the search panel through its own widgets, with a backend that answers or fails on demand.
 * Open requests the panel and records each callback in picked; Search types, confirms and waits
 * for the list page. The tests cover a pick and reopening, walking back and searching again, and a
 * failed request.
 */
#include "plimora/education/RESearchSchoolUI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationUITesting.h"

namespace Plimora::Testing {
namespace {

// The shipped school search against the dev backend's schools.
class RESearchSchoolUITest : public EducationPanelTest {
 protected:
  void SetUp() override {
    EducationPanelTest::SetUp();
    // If Open fails fatally, GoogleTest skips the test body, so no test runs with a null panel.
    ASSERT_NO_FATAL_FAILURE(Open());
  }
  void Open() {
    search = UI::PlimoraUIManager::Instance().RequestGetUI<RESearchSchoolUI>(true);
    ASSERT_NE(search, nullptr);
    search->StartService([this](std::string id, std::string name) { picked.emplace_back(id, name); });
    engine.Frames(1);
  }
  // Types the name and confirms it, as the user does; true once the list shows.
  bool Search(const std::string& name) {
    search->_schoolNameTextInput->_schoolName->SetText(name);
    engine.Frames(1);
    // A click that does not land ends the helper at once instead of waiting for a reply that
    // cannot come.
    if (!Engine::UIDriver::Click(search->_schoolNameTextInput->confirmButton->gameObject())) return false;
    // A failed request also ends in SelectSchool, so true means that the page switched, not that
    // schools were found.
    return FramesUntilReply([&] { return search->State() == RESearchSchoolUI::States::SelectSchool; });
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (RESchoolNameSearchResultItem* row : search->_schoolSearchResult->Rows()) names.push_back(row->_schoolName->text());
    return names;
  }
  bool Shown() const { return search->gameObject()->activeInHierarchy(); }

  RESearchSchoolUI* search = nullptr;
  // Gets one pair per callback, so its size also counts how often the opener was called.
  std::vector<std::pair<std::string, std::string>> picked;
};

TEST_F(RESearchSchoolUITest, APickHandsOnTheIdAndTheShortNameAndCloses) {
  ASSERT_TRUE(Search("햇살"));
  EXPECT_EQ(backend.Requests("ClassRoom/SearchPublicSchool").back().Field("schoolTypeCode"), "7601");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"서울햇살초등학교 (햇살초)"})) << "the middle school is of another type";
  EXPECT_EQ(search->_schoolSearchResult->Rows()[0]->_address->text(), "서울특별시 중구 햇살로 12");
  EXPECT_EQ(search->_schoolSearchResult->_titleText->text(), "햇살");
  EXPECT_FALSE(search->_schoolNameInputPanel->activeSelf());
  engine.Frames(1);
  RESchoolNameSearchResultItem* row = search->_schoolSearchResult->Rows()[0];
  ASSERT_TRUE(Engine::UIDriver::Click(row->GetComponentInChildren<Engine::Button>()->gameObject()));
  // The row shows the full name with the short one in brackets; the callback gets only the short
  // one, after the id.
  EXPECT_EQ(picked, (std::vector<std::pair<std::string, std::string>>{{"B000012345", "햇살초"}}));
  ASSERT_TRUE(engine.FramesUntil([&] { return !Shown(); }));

  // Opened again by someone else: the first opener hears nothing, and the panel starts empty.
  search = UI::PlimoraUIManager::Instance().RequestGetUI<RESearchSchoolUI>(true);
  // StartService is not called after this opening, so a second pick could reach picked only if the
  // first callback had outlived the close.
  engine.Frames(1);
  EXPECT_EQ(search->State(), RESearchSchoolUI::States::InputName);
  EXPECT_EQ(search->_schoolNameTextInput->SchoolName(), "");
  ASSERT_TRUE(Search("바다"));
  // Calls the row's handler directly, without a click through the UI driver.
  search->_schoolSearchResult->Rows()[0]->OnSelectButtonClickedHandler();
  EXPECT_EQ(picked.size(), 1u) << "the callback went with the closing";
}

TEST_F(RESearchSchoolUITest, BackAndSearchAgainWalkThePagesAndANewSearchReplacesTheRows) {
  ASSERT_TRUE(Search("초등학교"));
  // Both names contain the searched word, so this search gives two rows for the next one to
  // replace.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"서울햇살초등학교 (햇살초)", "부산바다초등학교 (바다초)"}));
  ASSERT_TRUE(Engine::UIDriver::Click(search->_schoolSearchResult->_researchButton->gameObject()));
  EXPECT_EQ(search->State(), RESearchSchoolUI::States::InputName);
  // Rows() is empty right after the click, without a frame in between, because Clear drops its
  // references before the objects go.
  EXPECT_TRUE(search->_schoolSearchResult->Rows().empty());
  EXPECT_EQ(search->_schoolNameTextInput->SchoolName(), "초등학교") << "back from the list keeps the text";

  ASSERT_TRUE(Search("바다"));
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"부산바다초등학교 (바다초)"}));
  engine.Frames(1);
  auto* content = search->_schoolSearchResult->scrollRect->content();
  // RowNames reads the list's own references, while childCount counts the objects under the
  // content: two rows left over plus the new one would make 3.
  EXPECT_EQ(content->childCount(), 1) << "the first search's rows are gone";

  ASSERT_TRUE(Engine::UIDriver::Click(search->_backButton->gameObject()));
  // The first click led from the list to the input page; this second one empties the field and
  // closes the panel.
  ASSERT_TRUE(Engine::UIDriver::Click(search->_backButton->gameObject()));
  EXPECT_EQ(search->_schoolNameTextInput->SchoolName(), "") << "back from the input empties it";
  ASSERT_TRUE(engine.FramesUntil([&] { return !Shown(); }));
  // Leaving by the back button closes the panel without calling the opener.
  EXPECT_TRUE(picked.empty());
}

TEST_F(RESearchSchoolUITest, AFailedSearchShowsTheTextOverAnEmptyList) {
  // The HTTP error leaves Search without a reply, which it turns into an empty vector, so Init
  // still sets the title but builds no rows.
  backend.Script("ClassRoom/SearchPublicSchool", Dev::Reply::HttpError(500, 500, "down"));
  ASSERT_TRUE(Search("햇살"));
  EXPECT_TRUE(search->_schoolSearchResult->Rows().empty());
  EXPECT_EQ(search->_schoolSearchResult->_titleText->text(), "햇살");
  // The list page stays up after the failure; the panel does not fall back to the input page by
  // itself.
  EXPECT_TRUE(search->_schoolSearchResult->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::Testing
