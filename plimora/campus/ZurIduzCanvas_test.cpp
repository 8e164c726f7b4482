/*
 * Checks which panels the campus canvas opens, and under what conditions. Each test enters the
 * campus through a door, waits for the backend data its panel depends on, calls the canvas or taps
 * an avatar's name tag, and then reads which objects are active. The organisation record held by
 * OrganizationManager decides about the settings, so the first test scripts the backend's answer
 * while the second uses the default profile.
 */
#include "plimora/campus/ZurIduzCanvas.h"

#include <gtest/gtest.h>

#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzInfoUI.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoUI.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

class ZurIduzCanvasTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    MemoBlueprints::Register();  // as the app does at start
  }
  // The checks in here are EXPECT because gtest's ASSERT macros need a function returning void.
  // Callers therefore assert on the returned canvas themselves.
  ZurIduzCanvas* Enter() {
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    EXPECT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    return ZurIduzCanvas::Instance();
  }
  // The own organisation record as the backend answers it, or its refusal.
  void LoadOrganisation(bool member) {
    Json list = Json::array();
    if (member)
      list.push_back({{"userSeqNo", std::to_string(kMe)},
                      {"userInformation", {{"userNickname", "개발자"}}},
                      {"organizationInformation", {{"organizationSeqNo", "1"}}}});
    // The answer is scripted before the request goes out, so this request meets it: one record for
    // a member, an HTTP 400 refusal otherwise.
    backend.Script("Organization/GetUserOrgInformation",
                   member ? Dev::Reply::Envelope(200, "ok", {{"userOrgInformationCount", std::to_string(list.size())},
                                                             {"userOrgInformationList", list}})
                          : Dev::Reply::HttpError(400, 10999, "not an employee"));
    OrganizationManager::Instance()->GetMyOrganizationInfo();
    // For a non-member HasOrg() can be false from the start, so this wait alone does not prove
    // that the refusal was handled. SettleRequests follows for that reason.
    ASSERT_TRUE(TickUntil([&] { return OrganizationManager::Instance()->HasOrg() == member; }));
    SettleRequests();
  }
};

TEST_F(ZurIduzCanvasTest, TheSettingsOpenOnlyForAnEmployee) {
  ZurIduzCanvas* canvas = Enter();
  ASSERT_TRUE(canvas && canvas->_myinfoSettingUI);
  ZurIduzSettingUI* settings = canvas->_myinfoSettingUI.get();
  LoadOrganisation(false);
  canvas->ShowSettingUI();
  EXPECT_FALSE(settings->gameObject()->activeSelf()) << "no organisation, no settings";

  LoadOrganisation(true);
  canvas->ShowSettingUI();
  ASSERT_TRUE(settings->gameObject()->activeSelf());
  // The scripted record names an organisation but no team, so the label has nothing to show.
  EXPECT_EQ(settings->_teamName->text(), "");
  settings->transform()->Find("CloseButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(settings->gameObject()->activeSelf());
}

// The dev user is an employee of the default profile; its avatar's tag comes from the shipped prefab.
TEST_F(ZurIduzCanvasTest, ATappedNameTagOpensTheOwnSettingsOrAnotherUsersProfileOnlyInTheCampus) {
  ZurIduzCanvas* canvas = Enter();
  ASSERT_TRUE(canvas && canvas->_myinfoSettingUI);
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->HasOrg(); }));
  SettleRequests();
  AvatarNameTag* tag = nullptr;
  // The avatar and its tag may appear some frames after the area is entered, so the search is
  // repeated on each tick.
  ASSERT_TRUE(TickUntil([&] {
    for (AvatarNameTag* each : Engine::FindObjectsOfType<AvatarNameTag>())
      if (each->IsSelf()) tag = each;
    return tag != nullptr;
  }));
  ASSERT_TRUE(tag->_infoUI);
  Engine::PointerEventData tap;
  tag->OnPointerClick(tap);
  EXPECT_TRUE(canvas->_myinfoSettingUI->gameObject()->activeSelf()) << "the own tag";
  EXPECT_FALSE(tag->_infoUI->gameObject()->activeSelf());
  // Closed by hand, so that the later check on this panel would notice if another user's tag
  // opened it.
  canvas->_myinfoSettingUI->gameObject()->SetActive(false);

  // The same tag as another user's: that user's profile.
  tag->SetColor(false);
  tag->SetSeqNo("2001");
  tag->OnPointerClick(tap);
  // The profile opens with a delay, unlike the own settings above, which are checked straight
  // after the tap.
  ASSERT_TRUE(TickUntil([&] { return tag->_infoUI->gameObject()->activeSelf(); }));
  EXPECT_EQ(tag->_infoUI->_realNameText->text(), "김하나");
  EXPECT_FALSE(canvas->_myinfoSettingUI->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return tag->_infoUI->CanShowOrgInfo(); }));

  ZurIduzCanvas::DestroyZurIduzCanvas();
  engine.Frames(1);
  tag->OnPointerClick(tap);
  // The test reads CanShowOrgInfo and not the panel's visibility, because nothing here closed the
  // profile that the earlier tap opened.
  EXPECT_TRUE(tag->_infoUI->CanShowOrgInfo()) << "no campus, no profile";
}

TEST_F(ZurIduzCanvasTest, TheTeamCalendarOpensForItsTeamAndTheMemoPanelIsMadeOnce) {
  ZurIduzCanvas* canvas = Enter();
  ASSERT_TRUE(canvas && canvas->_teamScheduleCalendarUI);
  // The team list arrives from the backend, so the calendar is asked for a team after the list is
  // there.
  ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->AllTeamList().has_value(); }));
  canvas->ShowCalendarUI("T1");
  EXPECT_TRUE(canvas->_teamScheduleCalendarUI->gameObject()->activeSelf());
  EXPECT_EQ(canvas->_teamScheduleCalendarUI->TeamCode(), "T1");

  MemoUI* memo = canvas->OrgMemoUI();
  ASSERT_NE(memo, nullptr) << "the shipped memo template holds the panel";
  EXPECT_EQ(canvas->OrgMemoUI(), memo) << "later calls keep the one made first";
  // One object in the whole scene proves that the second call built no spare panel beside the
  // returned one.
  EXPECT_EQ(Engine::FindObjectsOfType<MemoUI>(true).size(), 1u);
}

}  // namespace
}  // namespace Plimora
