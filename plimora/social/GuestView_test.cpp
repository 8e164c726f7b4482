/*
 * Drives the friends tab through the member screen against a scripted backend, covering the
 * listing, the selection, the invitation and the rules of the invite button. The tests script the
 * friend list before opening the screen, since the cells are built from it. Selections act on the
 * cells at once, but the invite button changes in Update, so a frame is run before it is checked.
 */
#include "plimora/social/GuestView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/MemberScreenTesting.h"
#include "plimora/social/VisitTownButton.h"

namespace Plimora {
namespace {

using GuestViewTest = Testing::MemberScreenTest;
using Json = nlohmann::ordered_json;

// Each cell's name, "+" when its selection toggle shows, "?" with the request marker.
std::vector<std::string> GuestRows(const GuestView& view) {
  std::vector<std::string> out;
  for (const auto& cell : view.Cells()) {
    std::string row = cell->NameText();
    if (cell->_selectToggle->gameObject()->activeSelf()) row += "+";
    if (cell->_invitingObj->activeSelf()) row += "?";
    out.push_back(row);
  }
  return out;
}

TEST_F(GuestViewTest, TheListLeavesOutTheUserAndReceivedRequestsAndSelectAllFollowsTheFriends) {
  // Five entries give three cells: the user's own 1001 and the "0603" entry are dropped, and the
  // rest are sorted by name, not by id. The "0602" entry is the pending request, so its row has
  // "?" and no "+".
  ScriptFriends(Json::array({Friend("1001", "개발자", "0601"), Friend("31", "다솜", "0601"), Friend("32", "가람", "0602"),
                             Friend("33", "받은", "0603"), Friend("34", "나래", "0601")}));
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  GuestView& view = *screen->_guestView;
  EXPECT_EQ(GuestRows(view), (std::vector<std::string>{"가람?", "나래+", "다솜+"}));
  EXPECT_FALSE(view.Cells()[0]->_visitTown->gameObject()->activeSelf()) << "no visit to a pending request";
  EXPECT_EQ(view.pages.pageNo->text(), "1/1");

  view._allSelectToggle->SetIsOn(true);
  engine.Frames(1);
  // The pending request's toggle is hidden, so Select passes it over; two of two selectable cells
  // are then selected.
  EXPECT_FALSE(view.Cells()[0]->IsSelect()) << "only friends whose toggle shows";
  EXPECT_TRUE(view.Cells()[1]->IsSelect());
  EXPECT_TRUE(view.Cells()[2]->IsSelect());
  EXPECT_TRUE(view._inviteBtn->gameObject()->activeSelf());

  view.Cells()[1]->UnSelect();
  engine.Frames(1);
  // One of two is left, so the recount takes select-all off without notifying, and the remaining
  // selection is not cleared.
  EXPECT_FALSE(view._allSelectToggle->isOn());
  EXPECT_TRUE(view.Cells()[2]->IsSelect()) << "the other selection stays";

  view.Cells()[1]->Select();
  engine.Frames(1);
  EXPECT_TRUE(view._allSelectToggle->isOn()) << "every friend who can be selected is";
  // Both are selected again, so the count matches and turning select-all off does clear them.
  view._allSelectToggle->SetIsOn(false);
  engine.Frames(1);
  for (const auto& cell : view.Cells()) EXPECT_FALSE(cell->IsSelect()) << cell->NameText();
  EXPECT_FALSE(view._inviteBtn->gameObject()->activeSelf());
}

TEST_F(GuestViewTest, InvitingWithAClosedTownAsksOncePerSelectedFriendAndSendsOnlyWhatWasOpened) {
  // The town is closed beforehand, because with an open one the invitations would go out without a
  // popup.
  ASSERT_TRUE(PostAs(me, "Space/SetTownOpenClose", {{"userSeqNo", "1001"}, {"userTownOpenYn", "N"}}));
  ScriptFriends(Json::array({Friend("31", "다솜", "0601"), Friend("34", "나래", "0601")}));
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  GuestView& view = *screen->_guestView;
  for (const auto& cell : view.Cells()) cell->Select();
  engine.Frames(1);
  // Makes the counts below cover only what the invitations send.
  backend.ClearRecorded();
  view.OnClickInviteBtn();
  // Each selected cell looks up the town and opens its own popup, hence two for two friends.
  ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() == 2; }));
  for (auto* popup : OpenPopups())
    EXPECT_EQ(ContentOf(popup), "웬들 타운 공개 후 초대할 수 있습니다.\n공개로 변경하시겠습니까?");
  OpenPopups()[0]->cancelButton->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Sent("Member/InviteFriendIntoSpace"), 0u) << "declined: nothing is sent";
  ASSERT_EQ(OpenPopups().size(), 1u);
  OpenPopups()[0]->ConfirmButton()->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  // Only the confirmed popup opens the town, and the invitation follows from that cell alone; the
  // declined one is not sent afterwards although the town is now open.
  ASSERT_EQ(Sent("Space/SetTownOpenClose"), 1u);
  EXPECT_EQ(backend.LastRequest("Space/SetTownOpenClose")->Field("userTownOpenYn"), "Y");
  ASSERT_EQ(Sent("Member/InviteFriendIntoSpace"), 1u);
  EXPECT_TRUE(MemberManagerUI::IsNull()) << "an invitation closes the screen";
}

TEST_F(GuestViewTest, TheInviteButtonFollowsThePlaceAndAPlaceWithoutInvitationsEndsTheFramesRules) {
  using Mode = SessionManager::SessionMode;
  Engine::SceneManager::Register("MiboHome", [](Engine::Scene) {});
  ScriptFriends(Json::array({Friend("31", "다솜", "0601")}));
  struct Case {
    const char* name;
    const char* scene;
    Mode mode;
    bool campus, lobby;
    bool interactable;
  };
  // Each row changes what UpdateInviteButton reads. The home, the guest and the campus refuse
  // invitations outright, while the lobby only holds the button back until its download is in.
  const Case cases[] = {
      {"a town", "Town", Mode::Single, false, false, true},
      {"hosting the own town", "Town", Mode::Host, false, false, true},
      {"the home", "MiboHome", Mode::Single, false, false, false},
      {"visiting as a guest", "Town", Mode::Guest, false, false, false},
      {"the office campus", "Town", Mode::Single, true, false, false},
      {"the lobby before its download is in", "Town", Mode::Single, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::SceneManager::LoadScene(c.scene);
    engine.Frames(1);
    SessionManager::Instance()->SetMode(c.mode);
    if (c.campus) Engine::GameObject::Create("ZurIduzCanvas")->AddComponent<ZurIduzCanvas>();
    MiboLobbyManager* lobby =
        c.lobby ? Engine::GameObject::Create("LobbyManager")->AddComponent<MiboLobbyManager>() : nullptr;
    MemberManagerUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    GuestView& view = *screen->_guestView;
    // Select-all left on with nobody selected is turned off only where the rules go on.
    view._allSelectToggle->SetIsOnWithoutNotify(true);
    engine.Frames(1);
    EXPECT_EQ(view._inviteBtn->interactable(), c.interactable);
    // In a town the rules go on and turn the toggle off. At home, as a guest or on the campus they
    // end early and it stays on. In the lobby the button is off too, yet the rules go on, so the
    // toggle is turned off there as well.
    EXPECT_EQ(view._allSelectToggle->isOn(), !c.interactable && !c.lobby);
    if (lobby) {
      lobby->OnDownloadCompleted();
      engine.Frames(1);
      EXPECT_TRUE(view._inviteBtn->interactable()) << "the download is in";
    }
    screen->OnClickCloseBtn();
    // The campus canvas and the mode are put back by hand, as the next case would otherwise be
    // judged by them.
    ZurIduzCanvas::DestroyZurIduzCanvas();
    SessionManager::Instance()->SetMode(Mode::Single);
  }
}

}  // namespace
}  // namespace Plimora
