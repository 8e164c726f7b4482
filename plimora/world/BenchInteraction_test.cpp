/*
 * Checks which buttons a bench shows, where a click puts the avatar and what is hidden afterwards,
 * for each kind of row and for the strip. MakeRow must come before PlaceBench, because the bench
 * decides in Start whether it needs the strip. The tests then play the picker's part by calling
 * OnStartInteraction and OnFinshInteraction themselves, and read the result from WorldButtons,
 * PlayerAt and the recorded events.
 */
#include "plimora/world/BenchInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

enum class Row { Town, Home, Campus, Strip };

class BenchInteractionTest : public Testing::TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    // InteractToBench finds the player through the client and moves no one when there is none.
    Client::Instance();
  }
  // A seat at x = 10 with `subSeats` more places beside it, each with its world button.
  BenchInteraction* PlaceBench(int subSeats = 0) {
    Engine::GameObject* piece = Engine::GameObject::Create("Sofa");
    // Kept inactive until the fields are set, because Awake hides _sitButton and binds its click,
    // and skips both when the field is still null.
    piece->SetActive(false);
    BenchInteraction* owner = nullptr;
    std::vector<BenchInteraction*> subs;
    for (int i = 0; i <= subSeats; ++i) {
      Engine::GameObject* seatObject = i == 0 ? piece : Engine::GameObject::Create("SubSeat", piece->transform());
      Engine::GameObject* button = Engine::GameObject::Create("SitButton", seatObject->transform());
      auto* seat = seatObject->AddComponent<BenchInteraction>();
      seat->_sitButton = button->AddComponent<ObjectButton>();
      // Each place lies one unit further along x: with two sub-seats the owner's is at 10 and the
      // others at 11 and 12, so PlayerAt tells which place was used.
      seat->_playerPosition = Place(seatObject->transform(), {10.0f + i, 0, 5});
      seat->_isSub = i > 0;
      if (i == 0)
        owner = seat;
      else
        subs.push_back(seat);
    }
    for (BenchInteraction* sub : subs) owner->_subInteractions.push_back(sub);
    owner->StartInteractionEvent.AddListener([this] { events.push_back("start"); });
    owner->FnishInteractionEvent.AddListener([this] { events.push_back("finish"); });
    piece->SetActive(true);
    engine.Frames(1);
    return owner;
  }
  // The scene's row of the kind, and its sit button (which the strip makes on request).
  void MakeRow(Row row) {
    if (row == Row::Town) townRow = TownRowTest::MakeRow();
    if (row == Row::Home) homeRow = LoadHome();
    if (row == Row::Campus) {
      Engine::GameObject* root = Engine::GameObject::Create("ZurIduzInteractionBtnGroup", overlay->transform());
      Engine::Button* sit = UI::UIBuild::MakeButton("SitBtn", root->transform(), "", {130, 130}, {0, 0});
      sit->gameObject()->SetActive(false);
      root->AddComponent<ZurIduzInteractionBtnGroup>()->_sitBtn = sit;
    }
  }
  Engine::GameObject* SitButton(Row row) {
    switch (row) {
      case Row::Town:
        return townRow->InteractionButton()->gameObject();
      case Row::Home:
        return homeRow->_sitInteracctionBtn->gameObject();
      case Row::Campus:
        return ZurIduzInteractionBtnGroup::Instance()->_sitBtn->gameObject();
      case Row::Strip: {
        UI::ActionUIButton* item = Strip()->Item("Sit");
        return item ? item->gameObject() : nullptr;
      }
    }
    return nullptr;
  }
  // One character per seat, the owner first and then the sub-seats in list order, with a dash for
  // a hidden button: "OS-" means the owner and the first sub-seat are shown and the second is not.
  static std::string WorldButtons(const BenchInteraction* owner) {
    std::string out = Shown(owner->_sitButton.get()) ? "O" : "-";
    for (const auto& sub : owner->_subInteractions) out += Shown(sub->_sitButton.get()) ? "S" : "-";
    return out;
  }

  TownInteractionBtnGroup* townRow = nullptr;
  UI::HomeInteractionBtnGroup* homeRow = nullptr;
  std::vector<std::string> events;
};

TEST_F(BenchInteractionTest, TheScenesRowSeatsTheAvatarAtTheBenchAndTheBenchTakesItsButtonsBack) {
  // Home comes last because the end of the loop destroys the town and campus rows but not the home
  // one. A home row still alive would keep ExistBtnGroup true, and the strip case after it would
  // get no button.
  const struct Case {
    const char* name;
    Row row;
  } cases[] = {{"town", Row::Town}, {"campus", Row::Campus}, {"no row", Row::Strip}, {"home", Row::Home}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeRow(c.row);
    BenchInteraction* bench = PlaceBench(1);
    EXPECT_EQ(WorldButtons(bench), "--");
    EXPECT_TRUE(!SitButton(c.row) || !SitButton(c.row)->activeSelf());

    events.clear();
    bench->OnStartInteraction();
    EXPECT_EQ(WorldButtons(bench), "OS");
    ASSERT_NE(SitButton(c.row), nullptr);
    EXPECT_TRUE(SitButton(c.row)->activeInHierarchy());
    if (c.row == Row::Town) {
      EXPECT_EQ(IconName(townRow->InteractionButton()), "SitIcon");
    }
    if (c.row != Row::Strip) {
      EXPECT_FALSE(Shown(Strip()->Item("Sit"))) << "a scene with a row leaves the strip alone";
    }
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(SitButton(c.row)));
    EXPECT_EQ(PlayerAt(), Engine::Vector3(10, 0, 5)) << "on the owner's place";
    EXPECT_FALSE(SitButton(c.row)->activeSelf());
    EXPECT_EQ(WorldButtons(bench), "-S") << "only the clicked place's button goes";

    // The finish goes through the owner's sub list, so it also hides the sub-seat's button that
    // HideButton left on show.
    bench->OnFinshInteraction();
    EXPECT_EQ(WorldButtons(bench), "--");
    EXPECT_FALSE(SitButton(c.row)->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
    Engine::Destroy(bench->gameObject());
    if (townRow) Engine::Destroy(townRow->gameObject());
    if (auto* campus = ZurIduzInteractionBtnGroup::Instance()) Engine::Destroy(campus->gameObject());
    townRow = nullptr;
    engine.Frames(1);
  }
}

TEST_F(BenchInteractionTest, EachPlaceOfASofaSeatsAtItsOwnPlaceAndASubSeatIgnoresThePicker) {
  MakeRow(Row::Town);
  BenchInteraction* sofa = PlaceBench(2);
  // Index 1 is the sub-seat built with i = 2, so its place is at x = 12.
  BenchInteraction* second = sofa->_subInteractions[1].get();
  second->OnStartInteraction();
  EXPECT_EQ(WorldButtons(sofa), "---");
  EXPECT_FALSE(townRow->InteractionButton()->gameObject()->activeSelf());

  sofa->OnStartInteraction();
  EXPECT_EQ(WorldButtons(sofa), "OSS");
  // This click does not pass through the row: it runs the sub-seat's own SitAction, whose
  // HideButton hides that seat's button and the shared row's, leaving the owner's and the first
  // sub-seat's.
  second->_sitButton->OnMouseDown();
  EXPECT_EQ(PlayerAt(), Engine::Vector3(12, 0, 5));
  EXPECT_EQ(WorldButtons(sofa), "OS-");
  EXPECT_FALSE(townRow->InteractionButton()->gameObject()->activeSelf()) << "the row's sit button goes too";
  second->OnFinshInteraction();
  EXPECT_EQ(WorldButtons(sofa), "OS-") << "a sub-seat's finish is the owner's to do";
}

TEST_F(BenchInteractionTest, DuringATutorialTheHomeRowShowsNoSitButtonButTheBenchStillSeats) {
  MakeRow(Row::Home);
  BenchInteraction* bench = PlaceBench();
  TutorialManager::Instance()->StartTutorial();
  bench->OnStartInteraction();
  EXPECT_FALSE(Shown(homeRow->_sitInteracctionBtn.get()));
  // The row exists even while it shows nothing, so ExistBtnGroup stays true and the bench does not
  // fall back on the strip.
  EXPECT_EQ(Strip()->Item("Sit"), nullptr) << "a scene with a row never uses the strip";
  bench->_sitButton->OnMouseDown();
  EXPECT_EQ(PlayerAt(), Engine::Vector3(10, 0, 5));
}

}  // namespace
}  // namespace Plimora
