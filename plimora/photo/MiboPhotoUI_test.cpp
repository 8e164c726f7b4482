/*
 * Drives the studio panel as a user would: a test scripts backend replies, types text, presses
 * buttons through onClick, then checks which page, editor or popup is showing and what the last
 * request carried. StudioTest has already signed in and opened the panel before a test body runs.
 * Replies arrive later, so their effects are awaited with TickUntil, while page changes made by
 * the click itself are checked straight after it. A reply has to be scripted before the click that
 * asks for it.
 */
#include "plimora/photo/MiboPhotoUI.h"

#include <gtest/gtest.h>

#include "plimora/photo/GlimmetToMiboPhotoUI.h"
#include "plimora/photo/MiboPhotoListUI.h"
#include "plimora/photo/MiboPhotoUITesting.h"
#include "plimora/photo/TextToMiboPhotoUI.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;

// The same constant scripts a reply and looks up the request that was sent, so the two cannot
// drift apart.
constexpr const char* kCreate = "Glimmet/CreateGlimmet";
constexpr const char* kTemplates = "Glimmet/GetGlimmetTemplateListByPage";
constexpr const char* kTemplate = "Glimmet/GetGlimmetTemplate";

class MiboPhotoUITest : public Testing::StudioTest {
 protected:
  // The panel holds this page as a MiboPhotoCreatorUI reference; the unchecked cast relies on the
  // panel carrying a TextToMiboPhotoUI there.
  TextToMiboPhotoUI* TextPage() const { return static_cast<TextToMiboPhotoUI*>(studio->textToMiboPhotoUI.get()); }
  void Type(const std::string& text) {
    TextPage()->inputField->SetText(text);
    engine.Frames(1);
  }
};

TEST_F(MiboPhotoUITest, OpeningReportsTheStudioAsAUsedMenu) {
  // The fixture's SetUp opened the studio, so the test only waits for the report; the wait also
  // guarantees a request for the dereference below.
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserMenuUsage").has_value(); }));
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2232");
}

TEST_F(MiboPhotoUITest, ATypedTextBecomesAPhotoInTheEditorOrShowsTheNetworkError) {
  struct Case {
    bool created;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.created);
    // Both cases share one panel. Without this close, the editor opened by the first case would
    // end the second case's wait at once.
    studio->editUI->Close();
    backend.Script(kCreate, c.created ? Reply::Envelope(200, "ok", Creation()) : Reply::Envelope(500, "down"));
    studio->Show(MiboPhotoType::TextToGlimmet);
    engine.Frames(1);
    ASSERT_TRUE(TextPage()->gameObject()->activeSelf());
    Type("   ");
    EXPECT_FALSE(TextPage()->createPhotoButton->interactable()) << "blanks only";
    Type("바다에서 수영");
    ASSERT_TRUE(TextPage()->createPhotoButton->interactable());
    TextPage()->createPhotoButton->onClick.Invoke();
    EXPECT_FALSE(TextPage()->gameObject()->activeSelf()) << "the page closes itself at once";
    // Waiting for either outcome lets a wrong one fail in the checks below instead of running out
    // the time budget.
    ASSERT_TRUE(TickUntil([&] { return EditorOpen() || !OpenPopups().empty(); }));
    EXPECT_EQ(backend.LastRequest(kCreate)->Field("glimmetContents"), "바다에서 수영");
    EXPECT_EQ(EditorOpen(), c.created);
    if (!c.created) {
      ASSERT_EQ(OpenPopups().size(), 1u);
      EXPECT_EQ(ContentOf(OpenPopups().front()), MiboPhotoUI::kCreateFailedText);
      OpenPopups().front()->OnClickedConfirm();
    }
  }
}

// The second entry has index 1 and number 47, so a page that sent the index, the position or the
// first entry's number would fail here.
TEST_F(MiboPhotoUITest, APickedTemplateIsCreatedByItsSeqNoNotItsPlace) {
  backend.Script(kTemplates, Reply::Envelope(200, "ok", nlohmann::ordered_json::parse(
                                                            R"({"glimmetTemplateList":[{"glimmetTemplateSeqNo":"31"},
                                                                {"glimmetTemplateSeqNo":"47"}]})")));
  backend.Script(kTemplate, Reply::Envelope(200, "ok", Creation()));
  studio->Show(MiboPhotoType::TextToGlimmet);
  engine.Frames(1);
  TextPage()->selectPhotoButton->onClick.Invoke();
  EXPECT_FALSE(TextPage()->gameObject()->activeSelf());
  MiboPhotoListUI* list = studio->miboPhotoListUI.get();
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
  const auto asked = backend.LastRequest(kTemplates);
  EXPECT_EQ(asked->Field("requestTypeCode"), "5901");
  EXPECT_EQ(asked->Field("pageNo"), "1");
  EXPECT_EQ(asked->Field("itemCountPage"), "1000");
  ASSERT_EQ(list->contentArea->childCount(), 2);
  list->contentArea->GetChild(1)->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(list->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return EditorOpen(); }));
  EXPECT_EQ(backend.LastRequest(kTemplate)->Field("glimmetTemplateSeqNo"), "47");
  engine.Frames(1);
  EXPECT_EQ(list->contentArea->childCount(), 0) << "a hidden list keeps no cells";
}

TEST_F(MiboPhotoUITest, EachModeButtonOfTheShippedPanelOpensItsPage) {
  const struct {
    const char* button;
    Engine::Ref<MiboPhotoCreatorUI> MiboPhotoUI::*page;
  } cases[] = {{"TextButton", &MiboPhotoUI::textToMiboPhotoUI},
               {"AIImageButton", &MiboPhotoUI::textToAIImageUI},
               {"MotionButton", &MiboPhotoUI::videoToMiboActionUI}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    MiboPhotoCreatorUI* page = (studio->*c.page).get();
    ASSERT_NE(page, nullptr) << "the panel carries the page";
    // Hiding the page first means that only the click can have made it active; hiding it again
    // afterwards clears the panel for the next row.
    page->gameObject()->SetActive(false);
    Engine::Transform* button = studio->transform()->Find(c.button);
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    page->gameObject()->SetActive(false);
  }
}

TEST_F(MiboPhotoUITest, OnlyTheSendOverloadOpensTheMemoPageWithTheWrittenText) {
  studio->Show(MiboPhotoType::GlimmetToMiboPhoto);
  EXPECT_FALSE(studio->glimmetToMiboPhotoUI->gameObject()->activeSelf());

  // Shared pointers compare by address, so the later check on SendTargetList passes only for this
  // very list, not for an equal copy.
  auto receivers = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{12, 34});
  studio->Show(SendType::WorkMemo, "회의 메모", receivers);
  auto* page = studio->glimmetToMiboPhotoUI.get();
  ASSERT_TRUE(page->gameObject()->activeSelf());
  engine.Frames(1);
  EXPECT_TRUE(page->createPhotoButton->interactable()) << "enabled by the stored text alone";
  const MiboPhotoDataManager& data = MiboPhotoDataManager::Instance();
  EXPECT_EQ(data.SendTargetList(), receivers) << "the list itself is kept";
  EXPECT_EQ(data.MessgeType(), SendType::WorkMemo);
  EXPECT_EQ(data.InputText(), "회의 메모");
  studio->editUI->Close();
  EXPECT_FALSE(data.HasTarget()) << "closing the editor ends the send road";
}

}  // namespace
}  // namespace Plimora
