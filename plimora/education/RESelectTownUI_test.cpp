/*
 * Drives the town list through its buttons and handlers and checks both the rows and the requests
 * that reach the dev backend. The fixture signs in, creates two towns and opens the list as
 * editable, so each test starts from two known rows. Replies arrive while frames run, which is why
 * nearly every action is followed by a wait on a visible result before the next check. The tests
 * cover selection and modes, the four changes to a town, refusals by the backend, and a refusal
 * made by the panel itself.
 */
#include "plimora/education/RESelectTownUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/PlimoraUIRoadEducationTownNameSettingPopup.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora::Testing {
namespace {

// The shipped town list against the dev backend, signed in as the developer with two towns.
class RESelectTownUITest : public MiboTownTest {
 protected:
  void SetUp() override {
    EducationBlueprints::Register();
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    bundle = UI::Testing::LoadDefaultBundle();
    Load("Lobby");
    // The second name contains markup on purpose of the label check: it must appear as typed and
    // not turn bold.
    for (const char* name : {"첫 타운", "<b>둘째</b> 타운"})
      ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateEducationTown(name, Network::MiboTownServerData{}, nullptr)));
    Open(true);
  }
  void TearDown() override {
    // SetUp can stop at a failed sign-in before the bundle is loaded, so the pointer may still be
    // null here.
    if (bundle) bundle->Unload(true);
    MiboTownTest::TearDown();
  }
  // Runs frames until the task completes, then hands out its result. It uses EXPECT because
  // gtest's ASSERT macros return without a value and so do not fit a function that returns T.
  template <class T>
  T Await(Engine::Task<T>&& task) {
    EXPECT_TRUE(FramesUntilReply([&] { return task.IsCompleted(); })) << "the task did not complete";
    return task.Result();
  }
  // Sets the editable flag before opening, so the rows are made with it, then waits for the first
  // rows to arrive from the backend.
  void Open(bool editable) {
    UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
    towns = ui.PeekUI<RESelectTownUI>();
    ASSERT_NE(towns, nullptr);
    towns->SetTownEditable(editable);
    ui.OpenUI(towns, true);
    ASSERT_TRUE(FramesUntilReply([&] { return !towns->Items().empty(); }));
    engine.Frames(1);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (RESelectTownCellUI* cell : towns->Items()) names.push_back(cell->Model()->name);
    return names;
  }
  bool FramesUntilTowns(std::size_t count) {
    return FramesUntilReply([&] { return towns->Items().size() == count; });
  }
  // Looks the row up by index at each call, so a test need not hold a cell pointer across a
  // reload. SetIsOn notifies the toggle's listeners, which is how the panel learns of the pick.
  void Select(std::size_t row) { towns->Items()[row]->_toggle->SetIsOn(true); }
  // The open question answered yes, and gone.
  void ConfirmQuestion() {
    UI::PlimoraUICommonPopup* question = OpenCommonPopup();
    ASSERT_NE(question, nullptr);
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(question->confirmButton->gameObject()));
    // Waits until the question is hidden; otherwise a following OpenCommonPopup could return it in
    // place of the popup that the reply brings.
    ASSERT_TRUE(engine.FramesUntil([&] { return !question->gameObject()->activeInHierarchy(); }));
  }
  // Closed popups can remain as live but inactive objects, so the search goes by activity in the
  // hierarchy. Returns null when none is open.
  static UI::PlimoraUICommonPopup* OpenCommonPopup() {
    for (UI::PlimoraUICommonPopup* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>())
      if (popup->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  RESelectTownUI* towns = nullptr;
};

TEST_F(RESelectTownUITest, TheListShowsTheTownsAndItsButtonsNeedASelection) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"첫 타운", "<b>둘째</b> 타운"}));
  // The model keeps the raw name, as the check above shows, while the label holds its escaped
  // form.
  EXPECT_EQ(towns->Items()[1]->LabelRich()->text(), Engine::RichTextMarkup::Escape("<b>둘째</b> 타운"))
      << "the teacher's own text, shown as written";
  EXPECT_EQ(towns->Items()[0]->Model()->educationSceneName, "RoadEducationTown");
  EXPECT_TRUE(towns->Items()[0]->_editableImage->activeSelf());
  EXPECT_FALSE(towns->_selectButton->interactable()) << "nothing is selected yet";
  Select(0);
  EXPECT_TRUE(towns->_selectButton->interactable());
  RESelectTownCellUI* picked = nullptr;
  towns->OnSelectedCell.Add([&](RESelectTownCellUI* cell) { picked = cell; });
  ASSERT_TRUE(Engine::UIDriver::Click(towns->_selectButton->gameObject()));
  EXPECT_EQ(picked, towns->Items()[0]);

  // Opened again, the list starts in normal mode with nothing selected.
  towns->OnEditModeButton();
  // The list is closed while in edit mode, so the reopening below shows that the mode and the
  // selection are reset and not carried over.
  EXPECT_TRUE(towns->_editModeButtons->activeSelf());
  towns->CloseUI();
  engine.Frames(20);
  Open(false);
  EXPECT_TRUE(towns->_normalModeButtons->activeSelf());
  EXPECT_FALSE(towns->_editModeButtons->activeSelf());
  EXPECT_EQ(towns->SelectedCell(), nullptr);
  EXPECT_FALSE(towns->_editButton->gameObject()->activeSelf()) << "not editable";
  EXPECT_FALSE(towns->Items()[0]->_editableImage->activeSelf());
}

// Follows one list through all four changes: 2 towns, 3 after new, 4 after copy, still 4 after
// rename, 3 after delete. New and copied towns join at the end, and a copy keeps the name of its
// source.
TEST_F(RESelectTownUITest, NewCopyRenameAndDeleteChangeTheBackendsTownsAndReload) {
  towns->OnEditModeButton();
  towns->OnNewButtonClicked();
  ASSERT_TRUE(FramesUntilTowns(3));
  EXPECT_EQ(Names().back(), RESelectTownUI::kNewTownName);

  Select(0);
  towns->OnCopyButtonClicked();
  ASSERT_TRUE(FramesUntilTowns(4));
  EXPECT_EQ(Names().back(), "첫 타운");

  Select(0);
  towns->OnRenameButtonClicked();
  // The popup opened last is at the back of the active ones, so this is the rename popup just
  // requested.
  auto* rename = dynamic_cast<PlimoraUIRoadEducationTownNameSettingPopup*>(
      UI::PlimoraUIManager::Instance().ActivePopups().back().get());
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->InputedTownName(), "첫 타운");
  rename->SetInputedTownName("횡단보도 마을");
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(rename->confirmButton->gameObject()));
  // A rename leaves the count at 4, so the wait looks at the first name instead.
  ASSERT_TRUE(FramesUntilReply([&] { return Names().front() == "횡단보도 마을"; }));

  Select(1);
  towns->OnDeleteButtonClicked();
  ASSERT_NE(OpenCommonPopup(), nullptr);
  EXPECT_EQ(OpenCommonPopup()->content->text(), "<b>둘째</b> 타운");
  ASSERT_NO_FATAL_FAILURE(ConfirmQuestion());
  ASSERT_TRUE(FramesUntilTowns(3));
  // Row 1 is gone; the renamed town, the new one and the copy keep their order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"횡단보도 마을", RESelectTownUI::kNewTownName, "첫 타운"}));
}

// Runs each refusal through the same steps. The first two cases send the same code 32008, once
// inside an HTTP 400 and once in an envelope; only the first may open a popup.
TEST_F(RESelectTownUITest, ARefusalInAnHttpFailureShowsItsPopupAndOtherFailuresShowNothing) {
  const struct {
    const char* path;
    Dev::Reply reply;
    std::function<void()> act;
    const char* shown;  // null: no popup
  } cases[] = {
      {"ClassRoom/CreateEducationTown", Dev::Reply::HttpError(400, 32008, "limit"), [&] { towns->OnNewButtonClicked(); },
       RESelectTownUI::kTooManyTownsMessage},
      {"ClassRoom/CreateEducationTown", Dev::Reply::Envelope(32008, "limit"), [&] { towns->OnNewButtonClicked(); }, nullptr},
      {"ClassRoom/CopyEducationTown", Dev::Reply::HttpError(400, 32008, "limit"),
       [&] {
         Select(0);
         towns->OnCopyButtonClicked();
       },
       RESelectTownUI::kTooManyTownsMessage},
      {"ClassRoom/DeleteEducationTown", Dev::Reply::HttpError(400, 32009, "in use"),
       [&] {
         Select(0);
         towns->OnDeleteButtonClicked();
         ConfirmQuestion();
       },
       RESelectTownUI::kTownInUseMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.shown ? " shows" : " shows nothing"));
    backend.ClearScripts();
    backend.Script(c.path, c.reply);
    // SetUp already created two towns through the create path, and the first two cases share it.
    // Without clearing, WaitForRequest could be satisfied by an older request.
    backend.ClearRecorded();
    c.act();
    ASSERT_TRUE(backend.WaitForRequest(c.path, std::chrono::seconds(10)));
    // The reply has to be handled before looking: for the case that expects no popup, an earlier
    // look would pass without proving anything.
    ASSERT_TRUE(FramesUntilRepliesSettle());
    UI::PlimoraUICommonPopup* popup = OpenCommonPopup();
    if (c.shown) {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->content->text(), c.shown);
      popup->ClosePopup();
      // The popup must be gone before the next case, or the one that expects none would find this
      // one.
      ASSERT_TRUE(engine.FramesUntil([] { return OpenCommonPopup() == nullptr; }));
    } else {
      EXPECT_EQ(popup, nullptr);
    }
    EXPECT_EQ(towns->Items().size(), 2u) << "the list is unchanged";
  }
}

// The flag is set on the row's model alone, so the refusal can come only from the panel's own
// check. The popup is expected without running a frame, and the delete path must have no request.
TEST_F(RESelectTownUITest, ATownUsedByAClassIsRefusedBeforeTheBackendIsAsked) {
  towns->Items()[0]->Model()->useClassRoomYn = true;
  Select(0);
  backend.ClearRecorded();
  towns->OnDeleteButtonClicked();
  UI::PlimoraUICommonPopup* popup = OpenCommonPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), RESelectTownUI::kTownInUseMessage);
  EXPECT_TRUE(backend.Requests("ClassRoom/DeleteEducationTown").empty());
}

}  // namespace
}  // namespace Plimora::Testing
