/*
 * Drives the background page through its own buttons and toggles against scripted backend replies.
 * The fixture serves two moods, and Open serves the themes, shows the page and waits until the
 * rows are filled. The tests then check the split into rows, the default picture, the handling of
 * an empty result and the reset on going back. A reply has to be scripted before the click that
 * requests it.
 */
#include "plimora/photo/CreateAIBackgroundUI.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "plimora/photo/AIBackgroundItem.h"
#include "plimora/photo/MiboPhotoUITesting.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;
using Json = nlohmann::ordered_json;

constexpr const char* kMoods = "Glimmet/GetAiImageMoodList";
constexpr const char* kThemes = "Glimmet/GetAiImageThemeList";
constexpr const char* kPictures = "Glimmet/GetAiImageList";

// The editor's AI background page, opened over a photo, with two moods served.
class CreateAIBackgroundUITest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // A fatal assertion inside a helper returns only from that helper; this wrapper makes SetUp
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(OpenFromText());
    page = studio->editUI->aIBackgroundUI.get();
    ASSERT_FALSE(page->gameObject()->activeSelf()) << "hidden until asked for";
    backend.Script(kMoods, Reply::Envelope(200, "ok", {{"aiImageMoodList", {Mood(1, "밝음"), Mood(2, "차분")}}}));
  }
  static Json Mood(int seqNo, const char* name) { return {{"aiImageMoodSeqNo", seqNo}, {"aiImageMoodName", name}}; }
  void ServeThemes(int count) {
    Json themes = Json::array();
    // Numbers start at 10, so the theme at index 1 is number 11 in the requests.
    for (int i = 0; i < count; ++i) themes.push_back({{"aiImageThemeSeqNo", 10 + i}, {"aiImageThemeName", "테마"}});
    backend.Script(kThemes, Reply::Envelope(200, "ok", {{"aiImageThemeList", themes}}));
  }
  // Opens the page and waits for the first mood's themes.
  void Open(int themes) {
    ServeThemes(themes);
    // Drops earlier requests, so LastRequest can only answer with one from this opening.
    backend.ClearRecorded();
    studio->editUI->ShowAIBackgroundUI();
    // Waits on the sum of both rows. The count must be above 0, since with 0 the condition would
    // hold before the reply came.
    ASSERT_TRUE(TickUntil([&] { return Row(page->themeUI->topArea) + Row(page->themeUI->bottomArea) == themes; }));
  }
  static int Row(const Engine::Ref<Engine::Transform>& row) { return row->childCount(); }
  // Counts through the top row and on into the bottom one: with two themes, Theme(1) is the first
  // child of the bottom row.
  AIBackgroundItem* Theme(int i) const {
    Engine::Transform* top = page->themeUI->topArea.get();
    Engine::Transform* at = i < top->childCount() ? top->GetChild(i) : page->themeUI->bottomArea->GetChild(i - top->childCount());
    return at->gameObject()->GetComponent<AIBackgroundItem>();
  }
  // The side length marks the picture, so a test can tell from the sprite's width which one was
  // used.
  void ServePicture(const char* name, int size) {
    Engine::Texture2D picture(size, size);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  Json Picture(int seqNo, const char* name) { return {{"aiImageSeqNo", seqNo}, {"aiImageFilePath", backend.BaseUrl() + "files/" + name}}; }

  CreateAIBackgroundUI* page = nullptr;
};

TEST_F(CreateAIBackgroundUITest, TheFirstMoodsThemesFillTwoRowsWithNoneChosen) {
  const struct {
    int themes;
    int top;
  } cases[] = {{7, 3}, {1, 0}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.themes);
    ASSERT_NO_FATAL_FAILURE(Open(c.themes));
    EXPECT_EQ(Row(page->themeUI->topArea), c.top);
    EXPECT_EQ(Row(page->themeUI->bottomArea), c.themes - c.top);
    EXPECT_EQ(backend.LastRequest(kThemes)->Field("aiImageMoodSeqNo"), "1") << "the first mood is selected";
    for (int i = 0; i < c.themes; ++i) EXPECT_FALSE(Theme(i)->toggle->isOn());
    EXPECT_FALSE(page->confirmButton->interactable());
    // Closing empties both rows, so the next round's wait starts from zero.
    page->closeButton->onClick.Invoke();
  }
}

TEST_F(CreateAIBackgroundUITest, UsingWithoutAPickPutsTheFirstPictureBehindTheAvatar) {
  ASSERT_NO_FATAL_FAILURE(Open(2));
  Theme(1)->toggle->SetIsOn(true);
  EXPECT_TRUE(page->confirmButton->interactable());
  EXPECT_EQ(page->selectThemeText->text(), "테마");

  backend.Script(kPictures, Reply::Envelope(200, "ok", {{"aiImageList", Json::array()}}));
  page->confirmButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest(kPictures).has_value(); }));
  // The request alone proves nothing about the reply; only after it has been handled does the
  // check on selectUI mean something.
  SettleRequests();
  EXPECT_TRUE(page->selectUI->activeSelf()) << "a pair without pictures keeps the selection";
  EXPECT_EQ(backend.LastRequest(kPictures)->Field("aiImageThemeSeqNo"), "11");

  ServePicture("first.png", 5);
  ServePicture("second.png", 6);
  backend.Script(kPictures, Reply::Envelope(200, "ok", {{"aiImageList", {Picture(1, "first.png"), Picture(2, "second.png")}}}));
  // The empty result left the pair in place, so the second confirm works without picking a theme
  // again.
  page->confirmButton->onClick.Invoke();
  // createUI appears as soon as the list is in, but the address follows only when the first cell
  // hands it over, so both are awaited.
  ASSERT_TRUE(TickUntil([&] { return page->createUI->activeSelf() && !page->SelectImageURL().empty(); }));
  EXPECT_TRUE(page->useButton->interactable());
  page->useButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return !page->gameObject()->activeSelf(); }));
  const auto& sprite = MiboPhotoDataManager::Instance().GetAvatarArea()->backgroundImage->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 5) << "the first picture";
  EXPECT_TRUE(MiboPhotoDataManager::Instance().IsSelectedExternalBackground());
}

TEST_F(CreateAIBackgroundUITest, BackFromTheResultsStartsAFreshSelection) {
  ASSERT_NO_FATAL_FAILURE(Open(2));
  Theme(0)->toggle->SetIsOn(true);
  ServePicture("first.png", 5);
  backend.Script(kPictures, Reply::Envelope(200, "ok", {{"aiImageList", {Picture(1, "first.png")}}}));
  page->confirmButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return page->createUI->activeSelf(); }));
  page->backButton->onClick.Invoke();
  // No wait is needed: the back button runs Show directly, which switches the panels before it
  // returns. The pair was already reset when the results appeared.
  EXPECT_TRUE(page->selectUI->activeSelf());
  EXPECT_FALSE(page->confirmButton->interactable());
  EXPECT_EQ(page->MoodSeqNo(), -1);
}

}  // namespace
}  // namespace Plimora
