/*
 * Checks the document reader from the outside, on PDF files it writes itself. The fixture builds
 * the viewer on a test canvas, and each test shows documents in it, clicks by calling the handlers
 * and then reads the buttons, the page list or the screen. Page turns are checked after at least
 * one engine frame has run. The last test compares a screenshot with the page's direct rendering,
 * point by point.
 */
#include "plimora/campus/ZurIduzPDFViewer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/TestEngine.h"
#include "engine/core/Wait.h"
#include "engine/platform/TestPdf.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UITestScene.h"
#include "plimora/media/PDFPageImage.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Pages 200 x 100 points: red on the left, blue on the right, a green band along the top for page
// 2, so a turn, a stretch or a flip shows.
std::string Page(bool band) {
  // In PDF operators, rg sets the fill colour and re f fills a rectangle given as x, y, width and
  // height: x 0 to 100 turns red, x 100 to 200 blue.
  std::string ops = "1 0 0 rg 0 0 100 100 re f 0 0 1 rg 100 0 100 100 re f";
  // PDF's y runs upwards, so y 80 to 100 is the top fifth; painted last, the band covers both
  // halves.
  if (band) ops += " 0 1 0 rg 0 80 200 20 re f";
  return ops;
}

// Members are constructed before SetUp runs, so the engine is already there when the canvas is
// made, and it is destroyed after the folder.
class ZurIduzPDFViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    Engine::RectTransform* root = UI::UIBuild::StretchChild("PDFViewer", canvas->transform());
    viewer = ZurIduzPDFViewer::BuildTemplate(root, true);
  }
  Engine::PdfDocument Document(int pages) {
    std::vector<Engine::TestPdf::Page> list;
    for (int i = 0; i < pages; ++i) list.push_back({200, 100, Page(i == 1)});
    // The page count in the name keeps documents of different lengths apart within one test; a
    // second document of the same length is written to the same path.
    const auto path = folder.path() / ("doc" + std::to_string(pages) + ".pdf");
    Engine::TestTempFolder::Write(path, Engine::TestPdf::Write(list));
    return Engine::PdfDocument(path);
  }
  bool NextOn() const { return viewer->_nextBtn->interactable(); }
  bool PreOn() const { return viewer->_preBtn->interactable(); }
  // Needs a shown document with pages: front() on an empty list is undefined.
  int ShownPage() const { return viewer->Pages().front()->_zurIduzPDFLink->_page; }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  ZurIduzPDFViewer* viewer = nullptr;
};

TEST_F(ZurIduzPDFViewerTest, TheButtonsStopAtBothEndsAndThePageIsKeptAcrossReopening) {
  viewer->Show(Document(5));
  engine.Frames(1);
  EXPECT_EQ(ShownPage(), 0);
  EXPECT_FALSE(PreOn());
  EXPECT_TRUE(NextOn());
  // Three steps from index 0 give index 3 of 0 to 4, neither end, so both buttons must be on.
  for (int i = 0; i < 3; ++i) viewer->OnClickNextBtn();
  engine.Frames(1);
  EXPECT_EQ(ShownPage(), 3);
  EXPECT_TRUE(PreOn() && NextOn());
  viewer->OnClickCloseBtn();
  EXPECT_FALSE(viewer->gameObject()->activeSelf());

  viewer->Show(Document(5));
  engine.Frames(1);
  EXPECT_EQ(ShownPage(), 3) << "reopening shows the page left";
  // From index 3 the first click reaches the last page, 4, and the second must change nothing.
  viewer->OnClickNextBtn();
  viewer->OnClickNextBtn();
  engine.Frames(1);
  EXPECT_EQ(ShownPage(), 4) << "next on the last page keeps it";
  EXPECT_FALSE(NextOn());
  EXPECT_EQ(viewer->Pages().size(), 1u) << "one page item, drawn again";

  // A shorter document starts on its own last page, not beyond it.
  viewer->Show(Document(2));
  engine.Frames(1);
  // The index kept from before is 4, while two pages allow 0 and 1, so 1 is expected.
  EXPECT_EQ(viewer->CurrentIdx(), 1);
  EXPECT_EQ(ShownPage(), 1);
  viewer->OnClickPreBtn();
  viewer->OnClickPreBtn();
  engine.Frames(1);
  EXPECT_EQ(ShownPage(), 0);
  EXPECT_FALSE(PreOn());

  viewer->Show(Document(1));
  engine.Frames(1);
  EXPECT_FALSE(PreOn() || NextOn()) << "a one-page document turns nowhere";
}

TEST_F(ZurIduzPDFViewerTest, ADocumentWithoutPagesIsNoDocument) {
  viewer->Show(Document(3));
  // A real document is shown first, so the empty page list below proves that the old page was
  // removed.
  viewer->Show(Engine::PdfDocument(folder.path() / "missing.pdf"));
  EXPECT_FALSE(viewer->Document().IsValid());
  EXPECT_TRUE(viewer->Pages().empty());
  viewer->OnClickNextBtn();
  EXPECT_TRUE(viewer->Pages().empty());
}

// What the screen shows of the page is the page: sampled over the item's rect and compared with
// the page's own rendering at the same place, within 0.1 a channel (the texture is scaled 7-fold).
TEST_F(ZurIduzPDFViewerTest, ThePageDrawnOnTheScreenMatchesItsRenderingAtTheViewersWidth) {
  const Engine::PdfDocument document = Document(2);
  viewer->Show(document);
  viewer->OnClickNextBtn();
  // Width 1400 times the page's ratio of 100 to 200 gives a height of 700.
  EXPECT_FLOAT_EQ(viewer->OnePageHeight(), 1400 * 100 / 200.0f);
  std::shared_ptr<Engine::Texture2D> shot;
  // The coroutine reaches shot through the lambda object, so the lambda has to stay a named local
  // that outlives it.
  auto capture = [&]() -> Engine::Routine {
    co_await Engine::WaitForEndOfFrame();
    shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  };
  viewer->StartCoroutine(capture());
  ASSERT_TRUE(engine.FramesUntil([&] { return shot != nullptr; }, 10));
  const std::shared_ptr<Engine::Texture2D> source = PDFPageImage::Render(document, 1);
  std::array<Engine::Vector3, 4> corners;
  Engine::RectTransform::Of(viewer->Pages().front()->transform())->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x - corners[0].x, 1400, 1);
  int compared = 0;
  // Steps of 0.1 from 0.05 to 0.95 both ways make a grid of 100 points.
  for (float u = 0.05f; u < 1; u += 0.1f)
    for (float v = 0.05f; v < 1; v += 0.1f) {
      // Away from the colour edges, where the scaling blends.
      if (std::abs(u - 0.5f) < 0.03f || std::abs(v - 0.8f) < 0.03f) continue;
      // Corners 0 and 2 are opposite ones, and their world units are used directly as screenshot
      // pixels.
      const int x = static_cast<int>(corners[0].x + u * (corners[2].x - corners[0].x));
      const int y = static_cast<int>(corners[0].y + v * (corners[2].y - corners[0].y));
      const Engine::Color drawn = shot->GetPixel(x, y);
      const Engine::Color page = source->GetPixel(static_cast<int>(u * source->width()), static_cast<int>(v * source->height()));
      SCOPED_TRACE(std::to_string(u) + "," + std::to_string(v));
      EXPECT_NEAR(drawn.r, page.r, 0.1f);
      EXPECT_NEAR(drawn.g, page.g, 0.1f);
      EXPECT_NEAR(drawn.b, page.b, 0.1f);
      ++compared;
    }
  // Guards against a loop that passes by comparing hardly anything: of 100 points, at most 19 may
  // be skipped.
  EXPECT_GT(compared, 80);
}

}  // namespace
}  // namespace Plimora
