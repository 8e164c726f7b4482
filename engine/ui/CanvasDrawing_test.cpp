// Canvases drawn on the graphics device: each test builds a small UI over a camera's picture, ticks
// a frame and compares the end-of-frame screen capture (or a render texture) with a picture made
// here, within kTolerance per channel.
#include "engine/ui/CanvasDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/TestEngine.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/UIDrawing.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

constexpr int kWidth = 64, kHeight = 64;
// The driver's rounding of interpolated and blended values.
constexpr int kTolerance = 3;
const Color32 kBackground(20, 40, 60, 255);

std::shared_ptr<Texture2D> Pixels(int w, int h, const std::function<Color32(int, int)>& at) {
  auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
  std::vector<Color32> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(at(x, y));
  t->SetPixels32(pixels);
  t->SetFilterMode(FilterMode::Point);
  t->Apply();
  return t;
}

class CanvasDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PLIMORA_REQUIRE_GRAPHICS();
    auto* camera = GameObject::Create("Screen Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(kBackground));
    camera->SetCullingMask(0);
  }

  // A rect by its lower left corner in its parent's rect (the screen's, for the canvas).
  static RectTransform* Place(Transform* parent, float x, float y, float w, float h, const char* name = "Rect") {
    return UITestScene::MakeRect(name, parent, {w, h}, {x + w / 2, y + h / 2}, {0, 0}, {0, 0});
  }
  Image* Box(Transform* parent, float x, float y, float w, float h, Color color) {
    auto* image = Place(parent, x, y, w, h, "Box")->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  std::shared_ptr<Texture2D> Frame() {
    engine.Frames(1);
    return ScreenCapture::CaptureScreenshotAsTexture();
  }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(kWidth, kHeight);
};

TEST_F(CanvasDrawingTest, ImageAndRawImageDrawTheirTexturesTinted) {
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
  auto texture = Pixels(2, 2, [&](int x, int y) { return y == 0 ? (x == 0 ? red : green) : (x == 0 ? blue : white); });
  Image* image = Box(canvas->transform(), 8, 8, 32, 32, Color(0.5f, 1, 1, 1));
  image->SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}));
  auto* raw = Place(canvas->transform(), 44, 8, 16, 16)->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(texture);
  raw->SetUvRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));  // the upper right texel only
  raw->SetColor(Color(0, 1, 0, 1));

  ExpectedImage(kWidth, kHeight, kBackground)
      .Box(8, 8, 24, 24, Color32(128, 0, 0, 255))
      .Box(24, 8, 40, 24, Color32(0, 255, 0, 255))
      .Box(8, 24, 24, 40, Color32(0, 0, 255, 255))
      .Box(24, 24, 40, 40, Color32(128, 255, 255, 255))
      .Box(44, 8, 60, 24, Color32(0, 255, 0, 255))
      .Compare(*Frame(), kTolerance);
}

// A 12 x 12 sprite with 4-pixel borders, drawn at half a canvas unit per pixel: 8-unit corners
// that keep their size, edges that stretch one way and a centre that stretches both.
TEST_F(CanvasDrawingTest, NineSlicedSpriteKeepsItsBordersAtEverySize) {
  const Color32 corner(250, 200, 0, 255), edge(0, 120, 255, 255), centre(40, 220, 90, 255);
  auto texture = Pixels(12, 12, [&](int x, int y) {
    const bool sideX = x < 4 || x >= 8, sideY = y < 4 || y >= 8;
    return sideX && sideY ? corner : sideX || sideY ? edge : centre;
  });
  Image* button = Box(canvas->transform(), 4, 4, 40, 24, Color::white());
  button->SetSprite(Sprite::Create(texture, Rect(0, 0, 12, 12), {0.5f, 0.5f}, 50, Vector4(4, 4, 4, 4)));
  button->SetType(Image::Type::Sliced);
  for (Vector2 size : {Vector2(40, 24), Vector2(26, 56)}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    button->rectTransform()->SetPlacement({0, 0}, {0, 0}, size, {4 + size.x / 2, 4 + size.y / 2});
    const float x1 = 4 + size.x, y1 = 4 + size.y;
    ExpectedImage(kWidth, kHeight, kBackground)
        .Box(4, 4, x1, y1, edge)
        .Box(12, 12, x1 - 8, y1 - 8, centre)
        .Box(4, 4, 12, 12, corner)
        .Box(x1 - 8, 4, x1, 12, corner)
        .Box(4, y1 - 8, 12, y1, corner)
        .Box(x1 - 8, y1 - 8, x1, y1, corner)
        .Compare(*Frame(), kTolerance);
  }
}

// A 4 x 4 sprite, red on its left half and green on its right, at half a canvas unit per pixel: an
// 8-unit tile, repeated across the image (and cut short at its end) where a sliced one stretches.
// With 2-pixel borders the borders keep their place and only the middle repeats.
TEST_F(CanvasDrawingTest, TiledImageRepeatsItsPictureAtItsOwnSize) {
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
  auto texture = Pixels(4, 4, [&](int x, int) { return x < 2 ? red : green; });
  Image* strip = Box(canvas->transform(), 4, 8, 36, 8, Color::white());
  strip->SetSprite(Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 50));
  strip->SetType(Image::Type::Tiled);
  ExpectedImage tiles(kWidth, kHeight, kBackground);
  for (float x = 4; x < 40; x += 8) tiles.Box(x, 8, std::min(x + 4, 40.0f), 16, red).Box(x + 4, 8, std::min(x + 8, 40.0f), 16, green);
  tiles.Compare(*Frame(), kTolerance);

  auto framed = Pixels(4, 4, [&](int x, int) { return x == 0 || x == 3 ? red : green; });
  strip->SetSprite(Sprite::Create(framed, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 50, Vector4(1, 0, 1, 0)));
  ExpectedImage(kWidth, kHeight, kBackground)
      .Box(4, 8, 40, 16, green)
      .Box(4, 8, 6, 16, red)
      .Box(38, 8, 40, 16, red)
      .Compare(*Frame(), kTolerance);
}

// A graphic's own material tints it, and lends its texture to a raw image without one.
TEST_F(CanvasDrawingTest, AGraphicsMaterialTintsItAndLendsItsTexture) {
  auto material = std::make_shared<Material>(Shader::Find("UI/Default"));
  material->SetColor(Color(0, 0, 1, 1));
  Image* image = Box(canvas->transform(), 8, 8, 16, 16, Color::white());
  image->SetMaterial(material);
  auto* raw = Place(canvas->transform(), 32, 8, 16, 16)->gameObject()->AddComponent<RawImage>();
  auto own = std::make_shared<Material>(Shader::Find("UI/Default"));
  own->SetMainTexture(Pixels(1, 1, [](int, int) { return Color32(255, 128, 0, 255); }));
  raw->SetMaterial(own);
  ExpectedImage(kWidth, kHeight, kBackground)
      .Box(8, 8, 24, 24, Color32(0, 0, 255, 255))
      .Box(32, 8, 48, 24, Color32(255, 128, 0, 255))
      .Compare(*Frame(), kTolerance);
}

// A white 32 x 32 image at (16, 16) filled by each method; the filled part is a box in every case
// but the corner's, which is probed on both sides of its diagonal.
TEST_F(CanvasDrawingTest, FilledImageShowsTheFilledPart) {
  using M = Image::FillMethod;
  struct Case {
    M method;
    int origin;
    bool clockwise;
    float amount;
    Rect filled;
  };
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.25f, {16, 16, 8, 32}},  {M::Horizontal, 1, true, 0.25f, {40, 16, 8, 32}},
      {M::Vertical, 1, true, 0.5f, {16, 32, 32, 16}},    {M::Radial360, 2, true, 0.25f, {32, 32, 16, 16}},
      {M::Radial360, 0, true, 0.5f, {16, 16, 16, 32}},   {M::Radial360, 0, false, 0.5f, {32, 16, 16, 32}},
      {M::Radial180, 0, true, 0.5f, {16, 16, 16, 32}},   {M::Radial180, 3, false, 0.5f, {16, 32, 32, 16}},
      {M::Radial90, 2, true, 1.0f, {16, 16, 32, 32}},    {M::Radial360, 1, true, 0.0f, {}},
  };
  Image* image = Box(canvas->transform(), 16, 16, 32, 32, Color::white());
  image->SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << (c.clockwise ? " clockwise " : " counter-clockwise ") << c.amount);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    ExpectedImage(kWidth, kHeight, kBackground)
        .Box(c.filled.xMin(), c.filled.yMin(), c.filled.xMax(), c.filled.yMax(), Color32(255, 255, 255, 255))
        .Compare(*Frame(), kTolerance);
  }
  // Around the lower left corner, clockwise from the left edge: half fills the part above the diagonal.
  image->SetFillMethod(M::Radial90);
  image->SetFillOrigin(0);
  image->SetFillClockwise(true);
  image->SetFillAmount(0.5f);
  const auto shot = Frame();
  EXPECT_EQ(Color32(shot->GetPixel(20, 40)), Color32(255, 255, 255, 255));
  EXPECT_EQ(Color32(shot->GetPixel(40, 20)), kBackground);
}

TEST_F(CanvasDrawingTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  struct Case {
    float outer, inner, color;
    bool ignoreParents;
    int expected;  // the white image's grey over black
  };
  const Case cases[] = {{1, 1, 1, false, 255},  {0.5f, 1, 1, false, 128}, {0.5f, 0.5f, 1, false, 64},
                        {0.5f, 0.5f, 1, true, 128}, {0.5f, 1, 0.5f, false, 64}, {0, 1, 1, false, 0}};
  Box(canvas->transform(), 0, 0, kWidth, kHeight, Color::black());
  RectTransform* panel = Place(canvas->transform(), 0, 0, kWidth, kHeight, "Panel");
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* row = Place(panel, 0, 0, kWidth, kHeight, "Row");
  auto* inner = row->gameObject()->AddComponent<CanvasGroup>();
  Image* image = Box(row, 16, 16, 32, 32, Color::white());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner << " x " << c.color);
    outer->SetAlpha(c.outer);
    inner->SetAlpha(c.inner);
    inner->SetIgnoreParentGroups(c.ignoreParents);
    image->SetColor(Color(1, 1, 1, c.color));
    const auto g = static_cast<std::uint8_t>(c.expected);
    ExpectedImage(kWidth, kHeight, Color32(0, 0, 0, 255))
        .Box(16, 16, 48, 48, Color32(g, g, g, 255))
        .Compare(*Frame(), kTolerance);
  }
}

// A scroll view's viewport masks its content: only the part inside the viewport is drawn.
TEST_F(CanvasDrawingTest, RectMaskClipsItsChildren) {
  RectTransform* viewport = Place(canvas->transform(), 16, 16, 32, 32, "Viewport");
  viewport->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = Place(viewport, -16, 0, 64, 32, "Content");
  Box(content, 0, 8, 64, 16, Color::red());
  Box(content, 8, 40, 8, 8, Color::green());  // above the viewport
  RectTransform* inner = Place(content, 40, 0, 40, 32, "Inner");
  inner->gameObject()->AddComponent<RectMask2D>();
  Box(inner, 0, 0, 40, 4, Color::blue());  // masked by both

  ExpectedImage(kWidth, kHeight, kBackground)
      .Box(16, 24, 48, 40, Color32(255, 0, 0, 255))
      .Box(40, 16, 48, 20, Color32(0, 0, 255, 255))
      .Compare(*Frame(), kTolerance);
}

// Canvases draw by sorting order whatever their creation order; a nested canvas that overrides
// the sorting draws at its own order; inside a canvas later siblings draw over earlier ones.
TEST_F(CanvasDrawingTest, CanvasesDrawInSortingOrder) {
  canvas->SetSortingOrder(2);
  Box(canvas->transform(), 8, 8, 24, 24, Color::red());
  Box(canvas->transform(), 24, 8, 16, 8, Color::white());
  Canvas* below = UITestScene::MakeCanvas(kWidth, kHeight, "Below", 1);
  Box(below->transform(), 16, 16, 32, 32, Color::blue());
  RectTransform* popup = Place(below->transform(), 0, 0, kWidth, kHeight, "Popup");
  auto* nested = popup->gameObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(3);
  Box(popup, 40, 40, 16, 16, Color::green());
  Box(popup, 28, 28, 8, 8, Color::green());

  ExpectedImage(kWidth, kHeight, kBackground)
      .Box(16, 16, 48, 48, Color32(0, 0, 255, 255))
      .Box(8, 8, 32, 32, Color32(255, 0, 0, 255))
      .Box(24, 8, 40, 16, Color32(255, 255, 255, 255))
      .Box(40, 40, 56, 56, Color32(0, 255, 0, 255))
      .Box(28, 28, 36, 36, Color32(0, 255, 0, 255))
      .Compare(*Frame(), kTolerance);
}

// Images of one texture join one call unless one of another texture lies between them.
TEST_F(CanvasDrawingTest, ImagesOfOneTextureShareADrawCall) {
  auto atlas = Pixels(2, 1, [](int x, int) { return x == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255); });
  auto other = Pixels(1, 1, [](int, int) { return Color32(0, 255, 0, 255); });
  const auto red = Sprite::Create(atlas, Rect(0, 0, 1, 1), {0.5f, 0.5f});
  const auto blue = Sprite::Create(atlas, Rect(1, 0, 1, 1), {0.5f, 0.5f});
  const auto green = Sprite::Create(other, Rect(0, 0, 1, 1), {0.5f, 0.5f});
  // Four buttons in a row: background of the atlas, an icon of the other texture on top.
  for (int i = 0; i < 4; ++i) {
    Box(canvas->transform(), 2 + 16.0f * i, 8, 12, 12, Color::white())->SetSprite(i % 2 ? red : blue);
    Box(canvas->transform(), 5 + 16.0f * i, 11, 6, 6, Color::white())->SetSprite(green);
  }
  ExpectedImage expected(kWidth, kHeight, kBackground);
  for (int i = 0; i < 4; ++i)
    expected.Box(2 + 16.0f * i, 8, 14 + 16.0f * i, 20, i % 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255))
        .Box(5 + 16.0f * i, 11, 11 + 16.0f * i, 17, Color32(0, 255, 0, 255));
  UIDrawing::TEST_TakeDrawCalls();
  expected.Compare(*Frame(), kTolerance);
  EXPECT_EQ(UIDrawing::TEST_TakeDrawCalls(), 2);

  // A badge of the atlas over the first icon must wait for the icons' call.
  Box(canvas->transform(), 6, 12, 4, 4, Color::white())->SetSprite(red);
  expected.Box(6, 12, 10, 16, Color32(255, 0, 0, 255));
  expected.Compare(*Frame(), kTolerance);
  EXPECT_EQ(UIDrawing::TEST_TakeDrawCalls(), 3);
}

// Labels drawn through the font's atlas. Every pixel must be the atlas's coverage at that point of
// the label's glyph quads, filtered bilinearly as the device samples it, in the glyph's colour over
// the background: a text not drawn, or drawn a pixel away, fails.
class CanvasTextDrawingTest : public CanvasDrawingTest {
 protected:
  static constexpr int kTextWidth = 128, kTextHeight = 48;
  // Coverage is filtered in 8-bit steps on the device.
  static constexpr int kTextTolerance = 4;

  void SetUp() override {
    CanvasDrawingTest::SetUp();
    TextSettings::SetUseFont(true);
    ASSERT_NE(Font::Default(), nullptr) << Font::DefaultProblem();
    Screen::SetResolution(kTextWidth, kTextHeight);
  }

  static float Coverage(const GlyphAtlas& atlas, float u, float v) {
    const auto at = [&](int x, int y) {
      x = Mathf::Clamp(x, 0, atlas.width() - 1), y = Mathf::Clamp(y, 0, atlas.height() - 1);
      return atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x] / 255.0f;
    };
    const float tx = u * atlas.width() - 0.5f, ty = v * atlas.height() - 0.5f;
    const int x = static_cast<int>(std::floor(tx)), y = static_cast<int>(std::floor(ty));
    const float fx = tx - x, fy = ty - y;
    return Mathf::Lerp(Mathf::Lerp(at(x, y), at(x + 1, y), fx), Mathf::Lerp(at(x, y + 1), at(x + 1, y + 1), fx), fy);
  }

  // The label's pixel at the screen point (x, y), and how much of a glyph covers it.
  static Color32 Expected(const Text& label, const std::vector<GlyphQuad>& quads, int x, int y, float& covered) {
    const Vector3 origin = label.transform()->position();
    const Vector2 p(x + 0.5f - origin.x, y + 0.5f - origin.y);
    const GlyphAtlas& atlas = Font::Default()->atlas();
    Color out(kBackground);
    covered = 0;
    for (const GlyphQuad& q : quads) {
      if (!q.rect.Contains(p)) continue;
      const float u = q.uv.x + (p.x - q.rect.x) / q.rect.width * q.uv.width;
      const float v = q.uv.y + (q.rect.yMax() - p.y) / q.rect.height * q.uv.height;
      const float a = Coverage(atlas, u, v) * q.color.a;
      covered += a;
      out = Color(Mathf::Lerp(out.r, q.color.r, a), Mathf::Lerp(out.g, q.color.g, a), Mathf::Lerp(out.b, q.color.b, a), 1);
    }
    return Color32(out);
  }
};

TEST_F(CanvasTextDrawingTest, LabelsShowTheirGlyphsFromTheAtlas) {
  Text* latin = Place(canvas->transform(), 2, 26, 124, 20, "Latin")->gameObject()->AddComponent<Text>();
  latin->SetFontSize(15);
  latin->SetText("Hello, <b>bold</b> <color=#FF8000>world</color>");
  Text* korean = Place(canvas->transform(), 3.3f, 2, 120, 22, "Korean")->gameObject()->AddComponent<Text>();
  korean->SetFontSize(17);
  korean->SetColor(Color(0.6f, 1, 0.8f, 1));
  korean->SetText("<b>안녕</b>하세요 <size=12>여러분</size>");
  UIDrawing::TEST_TakeDrawCalls();
  const auto shot = Frame();
  EXPECT_EQ(UIDrawing::TEST_TakeDrawCalls(), 1) << "the labels of one font share a call";
  for (const Text* label : {latin, korean}) {
    SCOPED_TRACE(label->text());
    const std::vector<GlyphQuad> quads = label->GlyphQuads();
    ASSERT_GE(quads.size(), 8u);
    const Rect area = label->rectTransform()->rect();
    const Vector3 origin = label->transform()->position();
    int wrong = 0;
    float ink = 0;
    std::string first;
    for (int y = static_cast<int>(origin.y + area.yMin()); y < static_cast<int>(origin.y + area.yMax()); ++y) {
      for (int x = 0; x < kTextWidth; ++x) {
        float covered = 0;
        const Color32 want = Expected(*label, quads, x, y, covered), got(shot->GetPixel(x, y));
        ink += covered;
        if (std::abs(got.r - want.r) <= kTextTolerance && std::abs(got.g - want.g) <= kTextTolerance &&
            std::abs(got.b - want.b) <= kTextTolerance && got.a == 255)
          continue;
        if (++wrong <= 3)
          first += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(got.r) + "/" +
                   std::to_string(got.g) + "/" + std::to_string(got.b) + " not " + std::to_string(want.r) + "/" +
                   std::to_string(want.g) + "/" + std::to_string(want.b);
      }
    }
    EXPECT_EQ(wrong, 0) << first;
    EXPECT_GT(ink, 40.0f) << "the glyphs cover little of the label";
  }
}

// With no camera at all the screen still shows the canvases, over opaque black.
TEST(CanvasDrawingCameraTest, CanvasesOverTheScreenDrawWithoutACamera) {
  TestEngine engine;
  PLIMORA_REQUIRE_GRAPHICS();
  Canvas* canvas = UITestScene::MakeCanvas(16, 8);
  UITestScene::MakeRect("Right", canvas->transform(), {0, 0}, {}, {0.5f, 0}, {1, 1})
      ->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 1, 0.5f));
  for (int frame = 0; frame < 3; ++frame) {  // nothing piles up on the frame before
    engine.Frames(1);
    ExpectedImage(16, 8, Color32(0, 0, 0, 255))
        .Box(8, 0, 16, 8, Color32(0, 0, 128, 255))
        .Compare(*ScreenCapture::CaptureScreenshotAsTexture(), kTolerance);
  }
}

// A canvas rendered through a camera draws into that camera's target, over its picture.
TEST(CanvasDrawingCameraTest, CameraCanvasDrawsIntoTheCamerasTarget) {
  TestEngine engine;
  PLIMORA_REQUIRE_GRAPHICS();
  auto target = std::make_shared<RenderTexture>(32, 16, 24);
  Camera* camera = TestCamera(target, Color(kBackground), 0);
  Canvas* canvas = UITestScene::MakeCanvas(kWidth, kHeight);
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(2);
  UITestScene::MakeRect("Left", canvas->transform(), {0, 0}, {}, {0, 0}, {0.5f, 1})
      ->gameObject()->AddComponent<Image>()->SetColor(Color::red());
  engine.Frames(1);
  ExpectedImage(32, 16, kBackground).Box(0, 0, 16, 16, Color32(255, 0, 0, 255)).Compare(ReadBack(*target), kTolerance);
}

}  // namespace
}  // namespace Engine
