/*
 * Drives the settings panel as a user would, through its buttons and dropdown, and checks which
 * requests reach the dev backend and which record the manager holds afterwards. The fixture signs
 * in and builds a new panel for each test; Open, Click and Close make up one visit. Visits within
 * a test share the backend and the manager, so a later one starts from what an earlier one saved.
 */
#include "plimora/campus/ZurIduzSettingUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora::Network {
namespace {

constexpr const char* kStatusUpdatePath = "Organization/UpdateUserOrgInformation";
constexpr const char* kOwnRecordPath = "Organization/GetUserOrgInformation";

// The dev user is an employee of the default profile: status "3501", profile open, team "플랫폼팀".
class ZurIduzSettingUITest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    // Open and Held dereference MyInfo, so the test must not go on for a user without an
    // organisation.
    ASSERT_TRUE(OrganizationManager::Instance()->HasOrg());
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    panel = ZurIduzSettingUI::BuildTemplate(canvas->transform());
  }
  void Open() { panel->Show(*OrganizationManager::Instance()->MyInfo()); }
  void Click(const char* button) {
    // Buttons are found by the object names given in BuildTemplate; renaming one there breaks the
    // lookup here.
    panel->transform()->Find(button)->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // Closes the panel and waits until whatever it sent, and the reload after it, are over.
  void Close() {
    Click("CloseButton");
    SettleRequests();
  }
  // Asks the manager at each call, so a check made after a reload sees the new record.
  const WorkInfo& Held() { return OrganizationManager::Instance()->MyInfo()->workInformation; }

  ZurIduzSettingUI* panel = nullptr;
};

TEST_F(ZurIduzSettingUITest, ClosingSendsOnlyAChangeWithTheUnchangedHalfAsItWas) {
  struct Case {
    const char* name;
    int status;  // dropdown index, -1 untouched
    const char* clicks[2];
    const char* sentStatus;  // nullptr: nothing sent
    const char* sentOpenYn;
  };
  // The order matters, as each case starts from the record the one before left. The third saves
  // 3506, so the fourth, which touches only the flag, sends 3506 with N, and the fifth picks index
  // 5 again and sends nothing.
  const Case cases[] = {
      {"untouched", -1, {}, nullptr, nullptr},
      {"off and on again", -1, {"CloseStateButton", "OpenButton"}, nullptr, nullptr},
      {"the afternoon leave only", 5, {}, "3506", "Y"},
      {"closed only, after the leave", -1, {"CloseStateButton"}, "3506", "N"},
      {"the same status picked again", 5, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the request count below would include the updates of earlier cases.
    backend.ClearRecorded();
    Open();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    if (c.status >= 0) panel->_statusDropdown->SetValue(c.status);
    // Unused click slots are null and are skipped.
    for (const char* click : c.clicks)
      if (click) Click(click);
    Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    const auto sent = backend.Requests(kStatusUpdatePath);
    ASSERT_EQ(sent.size(), c.sentStatus ? 1u : 0u);
    if (!c.sentStatus) continue;
    EXPECT_EQ(sent[0].Field("userWorkStatusCode"), c.sentStatus);
    EXPECT_EQ(sent[0].Field("userInformationOpenYn"), c.sentOpenYn);
    // The panel has no field for the name, yet the update has to carry it.
    EXPECT_EQ(sent[0].Field("employeeName"), "개발자");
    EXPECT_EQ(Held().userWorkStatusCode, c.sentStatus) << "the own record is reloaded";
  }
  // The last update sent N, so the profile now counts as closed.
  EXPECT_TRUE(OrganizationManager::Instance()->IsSecret());
}

TEST_F(ZurIduzSettingUITest, AStatusOpensOnItsEntryAndAnUnknownCodeOnTheFirst) {
  struct Case {
    const char* code;
    int index;
    const char* caption;
  };
  // 3599 has no entry in the table and falls back to index 0.
  const Case cases[] = {{"3501", 0, "근무 중"}, {"3505", 4, "오전 반차"}, {"3506", 5, "오후 반차"},
                        {"3508", 7, "오프라인"}, {"3599", 0, "근무 중"}, {"", 0, "근무 중"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    panel->UpdateStatus(c.code);
    EXPECT_EQ(panel->_statusDropdown->value(), c.index);
    EXPECT_EQ(panel->_statusDropdown->options()[static_cast<std::size_t>(c.index)].text, c.caption);
  }
  // UpdateStatus ran six times above; filling the dropdown at each call would have given 48
  // options instead of 8.
  EXPECT_EQ(panel->_statusDropdown->options().size(), 8u) << "filled once";
}

// The server decides: a refused update leaves the held record, and the panel reopens on it.
TEST_F(ZurIduzSettingUITest, ARefusedUpdateReopensOnTheStatusHeld) {
  backend.Script(kStatusUpdatePath, Dev::Reply::HttpError(400, 10999, "refused"));
  Open();
  EXPECT_EQ(panel->_teamName->text(), "플랫폼팀");
  panel->_statusDropdown->SetValue(2);
  Click("CloseStateButton");
  Close();
  ASSERT_EQ(backend.Requests(kStatusUpdatePath).size(), 1u);
  // A refusal is not followed by a reload, so the manager still holds the record from before the
  // visit.
  EXPECT_TRUE(backend.Requests(kOwnRecordPath).empty());
  Open();
  // The picked index 2 and the closed flag are gone, because Show refills the widgets from the
  // held record: 3501 is index 0, and the profile is open.
  EXPECT_EQ(panel->_statusDropdown->value(), 0);
  EXPECT_TRUE(panel->OpenState());
  EXPECT_TRUE(panel->_OnOffBtns[0]->IsSelected());
  EXPECT_FALSE(panel->_OnOffBtns[1]->IsSelected());
  EXPECT_EQ(Held().userWorkStatusCode, "3501");
}

}  // namespace
}  // namespace Plimora::Network
