#include "plimora/campus/ZurIduz_Member_Search.h"

#include <gtest/gtest.h>

#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzFloorMap.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kLookup = "Organization/GetUserOrgInformation";
constexpr const char* kTeamPage = "Organization/GetTeamUserListByPage";

// The search page of the campus canvas, the dev user's own record loaded; the default organisation
// holds 김하나 ("하나") and the dev user in 플랫폼팀 (T11), 이두리 ("두리") and 박세나 in 연구소 (T1).
class ZurIduzMemberSearchTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    search = Engine::FindObjectOfType<ZurIduz_Member_Search>(true);
    ASSERT_NE(search, nullptr);
    // The search page opens from the side menu.
    ZurIduz_tp::Instance()->SideMenu()->SetActive(true);
    Click("MemberSearchButton");
    ASSERT_TRUE(search->gameObject()->activeInHierarchy());
    LoadOwnRecord();
  }
  void LoadOwnRecord() {
    OrganizationManager::Instance()->GetMyOrganizationInfo();
    ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->AllTeamList().has_value(); }));
    SettleRequests();
  }
  void Click(const char* button) {
    Engine::Transform* found = ZurIduz_tp::Instance()->SideMenu()->transform()->Find(button);
    ASSERT_NE(found, nullptr) << button;
    found->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // Types the text, presses search and waits for the search to end in hits or the nothing-found look.
  void Search(const std::string& text) {
    backend.ClearRecorded();
    search->inputFieldID->SetText(text);
    search->OnClickSearchBtn();
    ASSERT_TRUE(TickUntil([&] { return Ended(); }));
    SettleRequests();
  }
  bool Ended() const {
    return search->memberProfileTransform->gameObject()->activeSelf() || search->searchFail->activeSelf();
  }
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (MemberProfileCell* cell : search->ShownCells())
      names.push_back(cell->profileInfo->GetChild(0)->GetComponent<Engine::Text>()->text());
    return names;
  }
  void Hire(int user, const std::string& name, const std::string& nickname, const std::string& team,
            const char* floor = "", const char* module = "", const char* seat = "") {
    const Json colleague{{"userSeqNo", user}, {"employeeName", name},    {"nickname", nickname},
                         {"teamCode", team},  {"officeFloorNo", floor},  {"officeModuleNo", module},
                         {"officeSeatNo", seat}, {"employeePhoneNo", "010" + std::to_string(user)}};
    ASSERT_TRUE(backend.TEST_HireColleague(colleague.dump()));
  }

  ZurIduz_Member_Search* search = nullptr;
};

// Tried as a name, then a nickname, then a team; the first kind that answers ends the search.
TEST_F(ZurIduzMemberSearchTest, TheTextIsTriedAsNameThenNicknameThenTeam) {
  Hire(2010, "한결", "김하나", "T1");
  Hire(2011, "서지우", "별빛", "T1");
  struct Case {
    const char* text;
    std::size_t requests;  // lookups by name and nickname
    bool teamPage;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"김하나", 1, false, {"김하나"}},  // the name wins over 한결's nickname
      {"별빛", 2, false, {"서지우"}},
      {" 플랫폼 팀", 2, true, {"개발자", "김하나"}},
      {"없는말", 2, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Search(c.text);
    EXPECT_EQ(backend.Requests(kLookup).size(), c.requests);
    EXPECT_EQ(backend.Requests(kTeamPage).size(), c.teamPage ? 1u : 0u);
    EXPECT_EQ(ShownNames(), c.names);
    EXPECT_EQ(search->searchFail->activeSelf(), c.names.empty());
    EXPECT_EQ(search->textSearchID->text(), c.text);
    EXPECT_EQ(search->inputFieldID->text(), "");
  }
  const auto pages = backend.Requests(kTeamPage);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Field("organizationTeamCode"), "null") << "no team of that name";
  EXPECT_EQ(pages[0].Field("pageNo"), "1");
  EXPECT_EQ(pages[0].Field("itemCountPage"), "20");
}

// A lookup carries the user at the top level, a team page only nested; both show the same cell.
TEST_F(ZurIduzMemberSearchTest, CellsShowTheUserFromEitherShapeOfAnswer) {
  for (const char* text : {"김하나", "플랫폼팀"}) {
    SCOPED_TRACE(text);
    Search(text);
    MemberProfileCell* cell = nullptr;
    for (MemberProfileCell* shown : search->ShownCells())
      if (shown->UserInfoData().employeeInformation.employeeName == "김하나") cell = shown;
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nickName->text(), "하나");
    EXPECT_EQ(cell->workStateText->text(), "근무 중");
    EXPECT_EQ(cell->StateIconPath(), UI::UISkin::IconPath("WorkStatus0"));
    EXPECT_EQ(cell->profileInfo->GetChild(1)->GetComponent<Engine::Text>()->text(), "플랫폼팀");
    EXPECT_EQ(cell->profileInfo->GetChild(2)->GetComponent<Engine::Text>()->text(), "3층 4모듈");
  }
  EXPECT_EQ(backend.Requests(kLookup).size(), 2u) << "the team text was no name or nickname";
}

// The team index walks the tree depth first, each team before its sub-teams, leaving out a team
// without code or name with everything under it; names match without spaces and case.
TEST_F(ZurIduzMemberSearchTest, TeamNamesAreIndexedDepthFirstAndMatchedLoosely) {
  const auto team = [](const char* code, const char* name, Json under = Json::array()) {
    return Json{{"organizationTeamCode", code}, {"oraganizationTeamName", name}, {"teamGroup", std::move(under)}};
  };
  const Json tree = Json::array({team("T1", "연구소",
                                      Json::array({team("", "이름만", Json::array({team("T9", "숨은팀")})),
                                                   team("T12", "Design Lab")})),
                                 team("T2", "영업소")});
  backend.Script("Organization/GetTeamList", Dev::Reply::Envelope(200, "ok", {{"organizationTeamList", tree}}));
  LoadOwnRecord();
  Search("design lab");
  ASSERT_TRUE(search->TeamListIsOn());
  std::vector<std::string> indexed;
  for (const auto& [index, team] : search->TeamDict()) indexed.push_back(std::to_string(index) + team.TeamCode);
  EXPECT_EQ(indexed, (std::vector<std::string>{"0T1", "1T12", "2T2"}));
  const auto pages = backend.Requests(kTeamPage);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Field("organizationTeamCode"), "T12");
  EXPECT_EQ(search->GetTeamNameToCode("숨은팀"), "null");
}

// A team page shows its first 20; more than two hits scroll; the cells come back from the pool.
TEST_F(ZurIduzMemberSearchTest, ATeamShowsTwentyThatScrollAndCellsAreReused) {
  for (int i = 0; i < 25; ++i) Hire(3100 + i, "직원" + std::to_string(i), "별" + std::to_string(i), "T1");
  Search("연구소");
  EXPECT_EQ(search->ShownCells().size(), 20u);
  EXPECT_TRUE(search->scrollView->enabled());
  EXPECT_EQ(search->memberProfileTransform->anchoredPosition(), Engine::Vector2(0, 0));

  Search("김하나");
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"김하나"});
  EXPECT_FALSE(search->scrollView->enabled()) << "one hit does not scroll";
  EXPECT_EQ(search->PooledCells(), 19u);
  EXPECT_EQ(Engine::FindObjectsOfType<MemberProfileCell>(true).size(), 20u) << "no cell made anew";
}

TEST_F(ZurIduzMemberSearchTest, ASuccessfulEmptyNameAnswerEndsTheSearchEmpty) {
  backend.Script(kLookup, Dev::Reply::Envelope(200, "ok", {{"userOrgInformationCount", "0"},
                                                          {"userOrgInformationList", Json::array()}}));
  Search("아무나");
  EXPECT_EQ(backend.Requests(kLookup).size(), 1u);
  EXPECT_TRUE(search->memberProfileTransform->gameObject()->activeSelf());
  EXPECT_TRUE(search->ShownCells().empty());
  EXPECT_FALSE(search->searchFail->activeSelf());
}

TEST_F(ZurIduzMemberSearchTest, WithoutAnOwnRecordOnlyTheNothingFoundLookShows) {
  backend.Script(kLookup, Dev::Reply::HttpError(400, 10999, "not an employee"));
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([] { return !OrganizationManager::Instance()->HasOrg(); }));
  backend.ClearRecorded();
  search->inputFieldID->SetText("김하나");
  search->OnClickSearchBtn();
  engine.Frames(3);
  EXPECT_TRUE(search->searchFail->activeSelf());
  EXPECT_TRUE(backend.Requests(kLookup).empty());
}

// A second search while the first waits stops it: the first's late answer shows nothing.
TEST_F(ZurIduzMemberSearchTest, ASecondSearchDropsTheFirstsLateAnswer) {
  const Json stale{{"userSeqNo", "9"}, {"phoneNo", "x"}, {"employeeInformation", {{"employeeName", "늦은답"}}}};
  backend.Script(kLookup, Dev::Reply::Envelope(200, "ok", {{"userOrgInformationCount", "1"},
                                                          {"userOrgInformationList", Json::array({stale})}})
                              .WithDelay(std::chrono::milliseconds(1500)));
  backend.ClearRecorded();
  search->inputFieldID->SetText("늦은답");
  search->OnClickSearchBtn();
  ASSERT_TRUE(backend.WaitForRequest(kLookup, std::chrono::seconds(5)));
  backend.ClearScripts();
  Search("두리");
  ASSERT_TRUE(TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  engine.Frames(3);
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"이두리"});
}

// A cell's buttons: the teleport to the seat with the results hidden, or the map at the seat.
TEST_F(ZurIduzMemberSearchTest, ACellTeleportsToTheSeatOrOpensTheMapThere) {
  Hire(2020, "최이동", "이동", "T1", "3", "3", "2");
  Search("최이동");
  ASSERT_EQ(search->ShownCells().size(), 1u);
  search->ShownCells()[0]->OnOpenLocationUI();
  ZurIduzFloorMap* map = ZurIduz_tp::Instance()->floorMap.get();
  ASSERT_TRUE(map->gameObject()->activeSelf());
  EXPECT_EQ(map->pinNameA->text(), "최이동");
  EXPECT_TRUE(map->floorMapZip->transform()->GetChild(2)->gameObject()->activeSelf()) << "the third floor's map";
  map->CloseFloorUI();

  search->ShownCells()[0]->OnStartWarp();
  EXPECT_FALSE(search->resultUI->gameObject()->activeSelf());
  EXPECT_FALSE(search->gameObject()->activeSelf()) << "the result panel's parent";
  EXPECT_EQ(search->PooledCells(), 1u);
  EXPECT_TRUE(InSession("PARK_3F_WorkSpace2"));
  EXPECT_EQ(ZurIduz_tp::Instance()->CurrentArea(), ParkArea::F3);
}

}  // namespace
}  // namespace Plimora
