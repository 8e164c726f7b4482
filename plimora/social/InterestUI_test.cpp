/*
 * Drives the like controls through their real template and checks what is visible and which
 * requests reach the test backend. One fixture plays the owner with scripted replies, the other a
 * guest in a live session. Both hand the town's value straight to OnTownInterestValue instead of
 * waiting for a town to load it.
 */
#include "plimora/social/InterestUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/social/SocialBlueprints.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// The like controls made from their shipped template, with nine stand-in like objects in code order.
InterestUI* MakeInterestControls(std::vector<Engine::GameObject*>& objects) {
  // The template has to be registered before Get can find it.
  SocialBlueprints::Register();
  Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(InterestUI::kTemplate));
  auto* likes = root->GetComponent<InterestUI>();
  for (int i = 0; i < 9; ++i) {
    // The names run from Like6501 to Like6509, matching the codes.
    objects.push_back(Engine::GameObject::Create("Like" + std::to_string(6501 + i)));
    likes->objects.emplace_back(objects.back());
  }
  return likes;
}

// Gives -1 when no object is active and -2 when more than one is, so comparing with an index also
// proves that the object is the only one showing.
int ShownObject(const std::vector<Engine::GameObject*>& objects) {
  int shown = -1;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
  return shown;
}

// The owner's side, signed in as 1001 on the dev backend; 1002 and others have liked the town.
class InterestUITest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    likes = MakeInterestControls(objects);
    // One frame lets Start run, which sets the picker's and the view's callbacks.
    engine.Frames(1);
  }
  // The first liker carries markup in the nickname and 12345 taps, the others 7 each. The total is
  // passed in separately as text; for six likers the taps add up to 12345 + 5 * 7 = 12380.
  static Dev::Reply Likers(int count, const char* total) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
      list.push_back({{"clickUserSeqNo", std::to_string(2000 + i)},
                      {"clickUserNickname", i == 0 ? "<b>첫째</b>" : "친구" + std::to_string(i)},
                      {"clickCount", i == 0 ? "12345" : "7"}});
    return Dev::Reply::Envelope(200, "ok",
                                {{"clickUserCount", count}, {"interestButtonTotalClickCount", total}, {"clickUserList", list}});
  }
  void Show() {
    // The town's 12352 differs on purpose from the totals in the scripted replies, so a check on
    // the view's count shows that it comes from the reply and not from the town's value.
    likes->OnTownInterestValue(Network::InterestValue(std::string("6502"), std::string("12352")));
    auto shown = likes->viewUI->Show(InterestType::Heart);
    Await(shown);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    // Rows left inactive are skipped, so the size of the result is the number of likers on screen.
    for (const auto& cell : likes->viewUI->Cells())
      if (cell->gameObject()->activeSelf()) out.push_back(cell->nameText->text() + " " + cell->countText->text());
    return out;
  }

  std::vector<Engine::GameObject*> objects;
  InterestUI* likes = nullptr;
};

TEST_F(InterestUITest, TheTownsCodeShowsItsObjectAndAnythingElseTheNoneObject) {
  struct Case {
    std::optional<std::string> code;
    int shown;
  };
  // Covers a middle code and the last one, then an empty code, a missing one, one just past the
  // end, and one with a letter O where a zero belongs. The last four must all fall back to the
  // first object.
  for (const Case& c : {Case{"6504", 3}, Case{"6509", 8}, Case{"", 0}, Case{std::nullopt, 0}, Case{"6510", 0},
                        Case{"65O2", 0}}) {
    SCOPED_TRACE(c.code.value_or("null"));
    likes->OnTownInterestValue(Network::InterestValue(c.code, std::string("3")));
    EXPECT_EQ(ShownObject(objects), c.shown);
    EXPECT_FALSE(likes->buttonUI->gameObject()->activeSelf()) << "no visit: no counter";
  }
}

TEST_F(InterestUITest, TheOwnerSeesFiveLikersAndHowManyMoreWithTheTotal) {
  struct Case {
    const char* name;
    int likers;
    bool moreShown;
  };
  // Five rows fit, so six likers leave 6 - 5 = 1 for the line about the rest, and exactly five
  // must hide that line.
  for (const Case& c : {Case{"six likers", 6, true}, Case{"five likers", 5, false}}) {
    SCOPED_TRACE(c.name);
    backend.Script("Space/GetInterestButtonCount", Likers(c.likers, "12380"));
    Show();
    ASSERT_EQ(Rows().size(), 5u);
    // The row holds the escaped form of the nickname, so its tags are not taken as markup.
    EXPECT_EQ(Rows()[0], Engine::RichTextMarkup::Escape("<b>첫째</b>") + " 12,345");
    EXPECT_EQ(Rows()[4], "친구4 7");
    EXPECT_EQ(likes->viewUI->memberCountText->gameObject()->activeSelf(), c.moreShown);
    if (c.moreShown) {
      EXPECT_EQ(likes->viewUI->memberCountText->text(), "외 1명의 친구가 누르고 갔어요!");
    }
    EXPECT_FALSE(likes->viewUI->zeroUserText->activeSelf());
    EXPECT_EQ(likes->viewUI->countText->text(), "12380");
    EXPECT_TRUE(likes->viewUI->changeButton->interactable()) << "alone in the town";
  }

  // With no likers and an empty total the view must show its message and a plain 0, and clear the
  // rows filled by the case before.
  backend.Script("Space/GetInterestButtonCount", Likers(0, ""));
  Show();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(likes->viewUI->zeroUserText->activeSelf());
  EXPECT_EQ(likes->viewUI->countText->text(), "0");

  backend.Script("Space/GetInterestButtonCount", Dev::Reply::Envelope(500, "down"));
  Show();
  EXPECT_TRUE(likes->viewUI->zeroUserText->activeSelf()) << "a failed count shows no likes";
  EXPECT_EQ(likes->viewUI->countText->text(), "0");
}

TEST_F(InterestUITest, PickingAKindPreviewsItAndSavesOnlyOnSelectWhileARefusalKeepsThePreview) {
  likes->OnTownInterestValue(Network::InterestValue(std::string("6502"), std::string("0")));
  likes->ShowSelectUI();
  engine.Frames(1);  // the picker is up a frame, and wired, before anyone taps it
  InterestSelectUI& picker = *likes->selectUI;
  ASSERT_TRUE(picker.gameObject()->activeSelf());
  // The picker's own default is None, so Heart here proves that turning on the toggle ran its
  // listener.
  EXPECT_EQ(picker.SelectedType(), InterestType::Heart) << "the town's kind is on";
  auto toggles = picker.contentsArea->GetComponentsInChildren<Engine::Toggle>(true);
  ASSERT_EQ(toggles.size(), 9u);
  // Position 3 is Beer, which is why the saved code below is 6504.
  toggles[3]->SetIsOn(true);
  EXPECT_EQ(ShownObject(objects), 3) << "a preview";
  EXPECT_FALSE(toggles[1]->isOn()) << "one kind at a time";
  // A preview stays on the device until the choice is confirmed.
  EXPECT_TRUE(backend.Requests("Space/SetInterestButton").empty());
  auto saved = picker.Confirm();
  Await(saved);
  EXPECT_FALSE(picker.gameObject()->activeSelf());
  ASSERT_EQ(backend.Requests("Space/SetInterestButton").size(), 1u);
  EXPECT_EQ(backend.Requests("Space/SetInterestButton")[0].Field("InterestButtonTypeCode"), "6504");
  EXPECT_EQ(likes->EnableValue()->interestButtonType(), InterestType::Beer);

  // A later close shows the saved kind again; a refused save keeps the preview.
  likes->ShowSelectUI();
  // Clover is previewed but never saved, so closing goes back to Beer at position 3.
  toggles[5]->SetIsOn(true);
  picker.closeButton->onClick.Invoke();
  EXPECT_EQ(ShownObject(objects), 3);
  likes->ShowSelectUI();
  toggles[6]->SetIsOn(true);
  // After the refusal the object on screen and the stored value differ: position 6 stays visible
  // while the town's kind is still Beer.
  backend.Script("Space/SetInterestButton", Dev::Reply::Envelope(400, "refused"));
  auto refused = picker.Confirm();
  Await(refused);
  EXPECT_FALSE(picker.gameObject()->activeSelf());
  EXPECT_EQ(ShownObject(objects), 6);
  EXPECT_EQ(likes->EnableValue()->interestButtonType(), InterestType::Beer);
}

// A visitor in 1002's town over the realtime server.
class InterestUIVisitTest : public Testing::SessionTest {
 protected:
  void Visit() {
    Sessions().GoToUserTown(1002, nullptr);
    // Waits for all three, since a running network alone does not mean that the visit is ready.
    ASSERT_TRUE(TickUntil([&] {
      return Sessions().IsNetworkRunning() && Sessions().Mode() == SessionManager::SessionMode::Guest &&
             Sessions().SRunner()->Callback()->Spawner();
    }));
    // Made only once the session is in guest mode, because OnTownInterestValue reads the mode at
    // the moment it is called and would otherwise keep the counter hidden.
    likes = MakeInterestControls(objects);
    engine.Frames(1);
    likes->OnTownInterestValue(Network::InterestValue(std::string("6502"), std::string("40")));
    engine.Frames(1);  // the counter, shown now, wakes
  }
  void Leave() {
    Sessions().ShutDown({}, false);
    // Waits until no request is in flight, so that the counts checked afterwards are final.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
  }

  std::vector<Engine::GameObject*> objects;
  InterestUI* likes = nullptr;
};

TEST_F(InterestUIVisitTest, AVisitorsTapsCountOnScreenAndGoOutOnceWhenTheVisitEnds) {
  Visit();
  ASSERT_TRUE(likes->buttonUI->gameObject()->activeSelf());
  EXPECT_EQ(likes->HostSeqNo(), 1002);
  EXPECT_EQ(likes->buttonUI->countText->text(), "40");
  // Three taps come through the town's like action and one through the counter's own button. Both
  // ways end in Add, so 40 becomes 44 and 4 are sent.
  for (int tap = 0; tap < 3; ++tap) likes->Show();
  likes->buttonUI->button->onClick.Invoke();
  EXPECT_EQ(likes->buttonUI->countText->text(), "44") << "plain digits";
  EXPECT_TRUE(backend.Requests("Space/SetInterestButtonClick").empty()) << "nothing while the visitor stays";
  // Leaving may destroy the controls, so the second upload is tried only if this reference still
  // holds.
  Engine::Ref<InterestUI> kept(likes);
  Leave();
  const auto sent = backend.Requests("Space/SetInterestButtonClick");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("townOwnerUserSeqNo"), "1002");
  EXPECT_EQ(sent[0].Field("clickCount"), "4");
  if (kept) {
    // The counter already starts over from 44, so the difference is 0 and the upload returns
    // before making a request.
    auto again = kept->UploadData();
    Await(again);
    EXPECT_EQ(backend.Requests("Space/SetInterestButtonClick").size(), 1u) << "sent once";
  }
}

// The session handlers still run here; it is the zero difference that keeps the request from going
// out.
TEST_F(InterestUIVisitTest, AVisitWithoutTapsSendsNothing) {
  Visit();
  Leave();
  EXPECT_TRUE(backend.Requests("Space/SetInterestButtonClick").empty());
}

}  // namespace
}  // namespace Plimora
