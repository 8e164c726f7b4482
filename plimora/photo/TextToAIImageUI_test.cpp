/*
 * Checks the AI picture page against scripted backend replies, from prompt to saved file. Replies
 * are scripted before the button that asks for them is pressed, and TickUntil or SettleRequests
 * then lets the page's coroutines run. Selection shows through CreatedIdx, which starts at -1 and
 * takes the index of the chosen picture, so tests wait on it to know that a set has loaded. Title
 * is tested on its own, without a page.
 */
#include "plimora/photo/TextToAIImageUI.h"

#include <gtest/gtest.h>

#include "engine/platform/Gallery.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Toggle.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/photo/AIImageItem.h"
#include "plimora/photo/MiboPhotoUITesting.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;

constexpr const char* kGenerate = "Glimmet/GetAiImageSyncV2";
constexpr const char* kRegenerate = "Glimmet/GetAiImageSyncV2Regen";
constexpr const char* kSelected = "Glimmet/SetSelectedAiImage";

// Holds count words joined by count - 1 blanks, so Words(16) has 15 blanks.
std::string Words(int count, const char* blank = " ") {
  std::string text = "꽃";
  for (int i = 1; i < count; ++i) text += std::string(blank) + "꽃";
  return text;
}

// The studio's AI picture page with served pictures.
class TextToAIImageUITest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    for (const char* name : {"a.png", "b.png", "c.png"}) {
      Engine::Texture2D picture(4, 4);
      const std::vector<std::uint8_t> png = picture.EncodeToPNG();
      Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
    }
    studio->Show(MiboPhotoType::TextToAIImage);
    page = static_cast<TextToAIImageUI*>(studio->textToAIImageUI.get());
    ASSERT_TRUE(page->gameObject()->activeSelf());
    engine.Frames(1);
  }
  // The index is sent as text, and the page reports it as a number: "4" becomes 4.
  nlohmann::ordered_json Picture(const char* file, const char* index) {
    return {{"uuid", "set-1"}, {"imageFilePath", backend.BaseUrl() + "files/" + file}, {"imageIndex", index}};
  }
  void Create(const std::string& prompt) {
    page->inputField->SetText(prompt);
    engine.Frames(1);
    page->createPhotoButton->onClick.Invoke();
  }
  // Generates a set of two and waits until the first is selected.
  void GenerateTwo(const std::string& prompt) {
    // Indexes 4 and 5 differ from list positions 0 and 1, so a page that stored positions would
    // fail here.
    backend.Script(kGenerate, Reply::Envelope(200, "ok", {{"prompt", prompt}, {"uuid", "set-1"},
                                                           {"imageList", {Picture("a.png", "4"), Picture("b.png", "5")}}}));
    Create(prompt);
    ASSERT_TRUE(TickUntil([&] { return page->CreatedIdx() == 4; }));
  }
  std::vector<AIImageItem*> Items() const {
    std::vector<AIImageItem*> items;
    for (int i = 0; i < page->contentsArea->childCount(); ++i)
      if (auto* item = page->contentsArea->GetChild(i)->gameObject()->GetComponent<AIImageItem>()) items.push_back(item);
    return items;
  }

  TextToAIImageUI* page = nullptr;
};

TEST_F(TextToAIImageUITest, APromptOfSixteenWordsIsSentAndSeventeenAreRefused) {
  // The third prompt shows 16 words but has 14 + 2 blanks, which count as 17, so it is refused.
  // The fourth has 13 + 2 blanks and counts as exactly 16.
  const struct {
    std::string prompt;
    bool sent;
  } cases[] = {{Words(16), true}, {Words(17), false}, {Words(15, " ") + "  꽃", false}, {Words(14) + "  꽃", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    // Forgets the previous case's request, which LastRequest would otherwise still return.
    backend.ClearRecorded();
    backend.Script(kGenerate, Reply::Envelope(200, "ok", {{"uuid", "set-1"}, {"imageList", nlohmann::ordered_json::array()}}));
    Create(c.prompt);
    SettleRequests();
    EXPECT_EQ(backend.LastRequest(kGenerate).has_value(), c.sent);
    EXPECT_EQ(OpenPopups().size(), c.sent ? 0u : 1u);
    if (!c.sent) {
      EXPECT_EQ(ContentOf(OpenPopups().front()), TextToAIImageUI::kTooManyWords);
      OpenPopups().front()->OnClickedConfirm();
    }
    // A sent prompt leaves the page in its output state; this brings the input back empty for the
    // next case.
    page->OnEnable();
  }
}

TEST_F(TextToAIImageUITest, ARefusedPromptShowsWhyByTheBackendsCode) {
  // Both replies have HTTP status 400, so only the envelope's code can decide the text.
  const struct {
    int code;
    const char* popup;
  } cases[] = {{31003, TextToAIImageUI::kInappropriate}, {500, TextToAIImageUI::kBusy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    backend.Script(kGenerate, Reply::HttpError(400, c.code, "refused"));
    Create("나쁜 말");
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    EXPECT_EQ(ContentOf(OpenPopups().front()), c.popup);
    EXPECT_TRUE(page->inputUI->activeSelf()) << "the user may rephrase";
    OpenPopups().front()->OnClickedConfirm();
  }
}

TEST_F(TextToAIImageUITest, ASetIsShownRegeneratedAndTakenIntoTheEditor) {
  // The typed tag tells the two uses of the prompt apart: it goes to the backend as typed and into
  // the title escaped.
  ASSERT_NO_FATAL_FAILURE(GenerateTwo("<i>바다 위의 고래"));
  EXPECT_FALSE(page->inputUI->activeSelf());
  EXPECT_EQ(page->makeTitleText->text(), Engine::RichTextMarkup::Escape("<i>바다 위의 고래"));
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(backend.LastRequest(kGenerate)->Field("prompts"), "<i>바다 위의 고래");

  // This reply names no uuid for the set, so the page must go on using the one from the first.
  backend.Script(kRegenerate, Reply::Envelope(200, "ok", {{"imageList", {Picture("c.png", "9")}}}));
  page->remakeButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return page->CreatedIdx() == 9; }));
  EXPECT_EQ(backend.LastRequest(kRegenerate)->Field("aiImageUuid"), "set-1");
  EXPECT_EQ(Items().size(), 1u) << "the new set replaces the old";
  EXPECT_EQ(page->CreatedUuid(), "set-1");

  // Select needs both answers: the basic set to make the photo, then the report of the choice.
  backend.Script("Glimmet/GetAiImageGlimmetBasicSet", Reply::Envelope(200, "ok", {{"glimmetInfo", nlohmann::ordered_json::object()}}));
  backend.Script(kSelected, Reply::Envelope(200, "ok"));
  page->selectButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return EditorOpen(); }));
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_EQ(backend.LastRequest(kSelected)->Field("imageIdx"), "9");
}

TEST_F(TextToAIImageUITest, SavingWritesTheGalleryOnlyOnceTheChoiceIsReported) {
  ASSERT_NO_FATAL_FAILURE(GenerateTwo("고래"));
  const auto saved = [] {
    std::size_t count = 0;
    // With an error code, a folder that does not exist yet counts as zero files instead of
    // throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Gallery::AlbumPath("Plimora"), error))
      count += entry.path().filename().string().starts_with("AICreateImage_");
    return count;
  };
  backend.Script(kSelected, Reply::Envelope(500, "down"));
  page->saveButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest(kSelected).has_value(); }));
  // Waits past the failed report, so that finding no file and no popup means Save really stopped.
  SettleRequests();
  EXPECT_EQ(saved(), 0u);
  EXPECT_TRUE(OpenPopups().empty());

  backend.Script(kSelected, Reply::Envelope(200, "ok"));
  page->saveButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().front()), TextToAIImageUI::kSaved);
  EXPECT_EQ(saved(), 1u);
  OpenPopups().front()->OnClickedConfirm();

  page->reportButton->onClick.Invoke();
  EXPECT_TRUE(page->reportPanel->gameObject()->activeSelf());
}

TEST(TextToAIImageTitle, IsCutAtThirtyFiveUnitsWithoutSplittingAPair) {
  // In the last case 33 letters and the emoji make exactly 35 units and stay; b would be the 36th,
  // so the cut falls before it, at byte 37.
  const std::string emoji = "\xF0\x9F\x90\xB3";  // one character, two UTF-16 units
  const struct {
    std::string prompt;
    std::string title;
  } cases[] = {{std::string(34, 'a'), std::string(34, 'a')},
               {std::string(35, 'a'), std::string(35, 'a') + "..."},
               {std::string(34, 'a') + emoji, std::string(34, 'a') + "..."},
               {std::string(33, 'a') + emoji + "b", std::string(33, 'a') + emoji + "..."}};
  for (const auto& c : cases) EXPECT_EQ(TextToAIImageUI::Title(c.prompt), c.title) << c.prompt;
}

}  // namespace
}  // namespace Plimora
