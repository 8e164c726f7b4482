/*
 * Writes small PDFs into a temporary folder, opens them with PdfDocument and checks page sizes,
 * rendered pixels and refusals. The expected pixels follow from the rectangle operators in the
 * page content, whose origin is the lower left corner, the same as the texture's. A page rendered
 * at one pixel per point can therefore be probed with PDF coordinates directly.
 */
#include "engine/platform/PdfDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/math/Vector2Int.h"
#include "engine/platform/TestPdf.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

// The margins leave room for small color differences; alpha must be full, so a transparent pixel
// counts as neither dark nor white.
bool IsDark(Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f && c.a > 0.99f; }
bool IsWhite(Color c) { return c.r > 0.98f && c.g > 0.98f && c.b > 0.98f && c.a > 0.99f; }

class PdfDocumentTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = folder.path() / name;
    TestTempFolder::Write(path, bytes);
    return path;
  }
  TestEngine engine;
  TestTempFolder folder;
};

TEST_F(PdfDocumentTest, RendersEachPageAtItsSizeWithTheDrawnRectangleDarkAndTheRestWhite) {
  // A landscape page with a black rectangle low on the left, a portrait page with one high on the right.
  const auto path = Write("two.pdf", TestPdf::Write({{200, 100, "0 0 0 rg 20 10 60 30 re f"},
                                               {100, 300, "0 0 0 rg 60 250 30 40 re f"}}));
  PdfDocument doc(path);
  ASSERT_TRUE(doc.IsValid());
  ASSERT_EQ(doc.GetPageCount(), 2);

  struct Case {
    int index;
    Vector2 size;
    Vector2Int inside, outside;  // texture pixels, lower left first
  };
  // Page 0 fills x 20 to 80 and y 10 to 40, so (50, 25) is the rectangle's center; page 1 fills x
  // 60 to 90 and y 250 to 290, with center (75, 270). Upside-down rows would put page 0's inside
  // probe near height 75, which is white.
  const Case cases[] = {{0, {200, 100}, {50, 25}, {150, 80}}, {1, {100, 300}, {75, 270}, {20, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const PdfPage page = doc.GetPage(c.index);
    ASSERT_TRUE(page.IsValid());
    EXPECT_EQ(page.GetPageSize(1), c.size);
    EXPECT_EQ(page.GetPageSize(2), c.size * 2.0f);
    auto tex = page.RenderToTexture(static_cast<int>(c.size.x), static_cast<int>(c.size.y));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), static_cast<int>(c.size.x));
    EXPECT_EQ(tex->height(), static_cast<int>(c.size.y));
    EXPECT_TRUE(IsDark(tex->GetPixel(c.inside.x, c.inside.y)));
    EXPECT_TRUE(IsWhite(tex->GetPixel(c.outside.x, c.outside.y)));
    EXPECT_TRUE(IsWhite(tex->GetPixel(0, 0)));
  }

  // At twice the size the rectangle keeps its place on the page.
  auto big = doc.GetPage(0).RenderToTexture(400, 200);
  ASSERT_NE(big, nullptr);
  // Doubled, the rectangle spans x 40 to 160 and y 20 to 80; the probes are the earlier ones times
  // two.
  EXPECT_TRUE(IsDark(big->GetPixel(100, 50)));
  EXPECT_TRUE(IsWhite(big->GetPixel(300, 160)));
}

TEST_F(PdfDocumentTest, FilesThatAreNoDocumentAndPagesOutsideTheDocumentAreRefusedSoftly) {
  LogCapture log;
  const auto valid = Write("one.pdf", TestPdf::Write({{200, 100, "0 0 0 rg 20 10 60 30 re f"}}));
  const struct {
    const char* name;
    std::filesystem::path path;
  } invalid[] = {
      {"missing", folder.path() / "missing.pdf"},
      {"not a pdf", Write("note.pdf", "just some text\n")},
      {"cut short", Write("cut.pdf", TestPdf::Write({{200, 100, "0 0 0 rg 20 10 60 30 re f"}}).substr(0, 40))},
  };
  for (const auto& c : invalid) {
    SCOPED_TRACE(c.name);
    PdfDocument doc(c.path);
    EXPECT_FALSE(doc.IsValid());
    EXPECT_EQ(doc.GetPageCount(), -1);
    EXPECT_FALSE(doc.GetPage(0).IsValid());
    // An invalid page must return null here instead of failing on its empty page pointer.
    EXPECT_EQ(doc.GetPage(0).RenderToTexture(10, 10), nullptr);
  }

  PdfDocument doc(valid);
  ASSERT_TRUE(doc.IsValid());
  EXPECT_FALSE(doc.GetPage(1).IsValid());
  EXPECT_FALSE(doc.GetPage(-1).IsValid());
  // The page itself is valid, so this null comes from the width of 0.
  EXPECT_EQ(doc.GetPage(0).RenderToTexture(0, 10), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "[Pdf]"));
}

}  // namespace
}  // namespace Engine
