/*
 * Exercises the texture through its public methods: byte layouts, wrapping, file loading and
 * encoding, raw compressed data, and the loss of read access. Expected values follow from
 * bottom-row-first storage, so pixel 0 is the lower left and a file's top row appears at the
 * highest y. Failure cases capture the log and count messages as well as checking results, because
 * a refused call must report itself and leave the texture alone.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// A 2x2 RGBA PNG written by hand (zlib): top row red, green; bottom row blue at alpha 128, white
// at alpha 0.
const std::vector<std::uint8_t> kHandMadePng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D,
    0x24, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0,
    0x1F, 0x0C, 0x81, 0x74, 0xC3, 0xFF, 0xFF, 0xFF, 0x19, 0x00, 0x46, 0x4E, 0x08, 0x79, 0xB3, 0xA2,
    0x43, 0xDE, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// GoogleTest builds a new fixture for each TEST_F, so no engine is carried from one test to the
// next.
class Texture2DTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(Texture2DTest, PixelsRoundTripInEachFormatsByteLayout) {
  struct Case {
    TextureFormat format;
    std::vector<std::uint8_t> raw;  // of the pixel (10, 20, 30, 40)
    Color32 readBack;
  };
  const Case cases[] = {
      {TextureFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {TextureFormat::ARGB32, {40, 10, 20, 30}, {10, 20, 30, 40}},
      {TextureFormat::RGB24, {10, 20, 30}, {10, 20, 30, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    Texture2D t(3, 2, c.format, false);
    t.SetPixel(2, 1, Color32(10, 20, 30, 40));
    const auto& raw = t.GetRawTextureData();
    ASSERT_EQ(raw.size(), 6 * c.raw.size());
    // Pixel (2, 1) of a 3x2 texture has index 1 * 3 + 2 = 5, the last one, so its bytes must end
    // the buffer.
    EXPECT_TRUE(std::equal(c.raw.begin(), c.raw.end(), raw.end() - c.raw.size()));
    EXPECT_EQ(Color32(t.GetPixel(2, 1)), c.readBack);
    EXPECT_EQ(t.GetPixels32()[5], c.readBack);
    // An untouched pixel has only zero bytes; RGB24 stores no alpha and reads as opaque.
    EXPECT_EQ(t.GetPixels32()[0], Color32(0, 0, 0, c.format == TextureFormat::RGB24 ? 255 : 0));
  }

  Texture2D t(2, 2);
  // Bottom row first: red and green land at y = 0, blue and white at y = 1.
  t.SetPixels({Color::red(), Color::green(), Color::blue(), Color::white()});
  EXPECT_EQ(t.GetPixel(1, 0), Color::green());
  EXPECT_EQ(t.GetPixels(0, 1, 2, 1), (std::vector<Color>{Color::blue(), Color::white()}));
  t.SetPixels(1, 1, 1, 1, {Color::black()});
  EXPECT_EQ(t.GetPixel(1, 1), Color::black());
}

TEST_F(Texture2DTest, CoordinatesOutsideWrapAsTheModeSays) {
  Texture2D t(3, 1, TextureFormat::RGBA32, false);
  // Each pixel's red byte equals its x, so the value read names the pixel that was hit.
  t.SetPixels32({{0, 0, 0, 255}, {1, 0, 0, 255}, {2, 0, 0, 255}});
  struct Case {
    TextureWrapMode mode;
    int x;
    int expected;  // red byte of the pixel read
  };
  // For width 3, Mirror runs 0 1 2 2 1 0, so x = 3 gives 2 and x = 5 gives 0. MirrorOnce turns -2
  // into 1 but clamps 9 to 2.
  const Case cases[] = {
      {TextureWrapMode::Repeat, 4, 1},     {TextureWrapMode::Repeat, -1, 2}, {TextureWrapMode::Clamp, 7, 2},
      {TextureWrapMode::Clamp, -3, 0},     {TextureWrapMode::Mirror, 3, 2},  {TextureWrapMode::Mirror, 5, 0},
      {TextureWrapMode::Mirror, -1, 0},    {TextureWrapMode::MirrorOnce, -2, 1},
      {TextureWrapMode::MirrorOnce, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " x=" + std::to_string(c.x));
    t.SetWrapMode(c.mode);
    EXPECT_EQ(Color32(t.GetPixel(c.x, 0)).r, c.expected);
  }
}

TEST_F(Texture2DTest, LoadImageTakesTheFilesSizeWithItsTopRowOnTop) {
  // Starts with another size and format, so both must come from the file for the checks below to
  // pass.
  Texture2D t(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(t.LoadImage(kHandMadePng));
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 2);
  EXPECT_EQ(t.format(), TextureFormat::RGBA32);
  EXPECT_EQ(Color32(t.GetPixel(0, 1)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(t.GetPixel(1, 1)), Color32(0, 255, 0, 255));
  EXPECT_EQ(Color32(t.GetPixel(0, 0)), Color32(0, 0, 255, 128));
  EXPECT_EQ(Color32(t.GetPixel(1, 0)), Color32(255, 255, 255, 0));

  // The other four-channel format is kept and not replaced by RGBA32. The load also marks the
  // texture unreadable, so reading a pixel here would fail.
  Texture2D argb(1, 1, TextureFormat::ARGB32);
  ASSERT_TRUE(argb.LoadImage(kHandMadePng, true));
  EXPECT_EQ(argb.format(), TextureFormat::ARGB32);
  EXPECT_FALSE(argb.isReadable());
}

TEST_F(Texture2DTest, PngRoundTripIsExactAndJpegIsClose) {
  Texture2D source(16, 8);
  // Red and green stay within a byte (15 * 16 = 240, 7 * 32 = 224), and alpha varies from 255 down
  // to 240, so a lost or swapped channel would break the exact PNG comparison.
  std::vector<Color32> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      pixels.push_back({static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 90,
                        static_cast<std::uint8_t>(255 - x)});
  source.SetPixels32(pixels);

  Texture2D png(1, 1);
  ASSERT_TRUE(png.LoadImage(source.EncodeToPNG()));
  EXPECT_EQ(png.GetPixels32(), pixels);

  Texture2D jpg(1, 1);
  const std::vector<std::uint8_t> bytes = source.EncodeToJPG(95);
  ASSERT_TRUE(jpg.LoadImage(bytes));
  EXPECT_EQ(jpg.format(), TextureFormat::RGB24);
  ASSERT_EQ(jpg.width(), 16);
  ASSERT_EQ(jpg.height(), 8);
  const std::vector<Color32> back = jpg.GetPixels32();
  // The largest difference in any colour channel of any pixel; JPEG is lossy, so a bound replaces
  // equality.
  int worst = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    worst = std::max({worst, std::abs(back[i].r - pixels[i].r), std::abs(back[i].g - pixels[i].g),
                      std::abs(back[i].b - pixels[i].b)});
    // The source alpha went down to 240, but JPEG does not carry it.
    EXPECT_EQ(back[i].a, 255);
  }
  EXPECT_LE(worst, 12);
  EXPECT_LT(source.EncodeToJPG(10).size(), bytes.size());
}

TEST_F(Texture2DTest, BadImagesLeaveTheTextureAsItWas) {
  // Keeps 50 of the 78 bytes, so the file breaks off before its end.
  std::vector<std::uint8_t> truncated(kHandMadePng.begin(), kHandMadePng.begin() + 50);
  std::vector<std::uint8_t> hugeHeader = kHandMadePng;
  // Such a width is far above kMaxSize, 16384.
  hugeHeader[16] = 0x7F;  // width 0x7F000002
  const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  for (const auto& bytes : {truncated, hugeHeader, gif, std::vector<std::uint8_t>{}}) {
    // A new texture with one marked pixel for each input, so a partial change from one case cannot
    // hide in the next.
    Texture2D t(3, 3);
    t.SetPixel(1, 1, Color::red());
    LogCapture log;
    EXPECT_FALSE(t.LoadImage(bytes));
    // Undecodable input is a warning, not an error, and comes once per call, for empty input too.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixel(1, 1), Color::red());
  }
}

TEST_F(Texture2DTest, RawDataKeepsCompressedBlocksAsGiven) {
  Texture2D dxt1(8, 6, TextureFormat::DXT1, false);
  // Sides round up to whole 4x4 blocks: (8 + 3) / 4 = 2 and (6 + 3) / 4 = 2, at 8 bytes a block.
  EXPECT_EQ(dxt1.GetRawTextureData().size(), 2u * 2u * 8u);
  Texture2D dxt5(5, 5, TextureFormat::DXT5, false);
  // A side of 5 needs 2 blocks, so 4 blocks of 16 bytes make 64.
  ASSERT_EQ(dxt5.GetRawTextureData().size(), 4u * 16u);

  // Six bytes more than the 64 needed; the surplus must be ignored.
  std::vector<std::uint8_t> blocks(70);
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = static_cast<std::uint8_t>(i);
  EXPECT_TRUE(dxt5.LoadRawTextureData(blocks));
  EXPECT_TRUE(std::equal(dxt5.GetRawTextureData().begin(), dxt5.GetRawTextureData().end(), blocks.begin()));

  LogCapture log;
  // One byte short of 64, so the load is refused.
  EXPECT_FALSE(dxt5.LoadRawTextureData(std::span(blocks).first(63)));
  EXPECT_EQ(dxt5.GetPixel(0, 0), Color::clear());
  EXPECT_TRUE(dxt5.EncodeToPNG().empty());
  // One error each from the short load, GetPixel and EncodeToPNG.
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST_F(Texture2DTest, ApplyCanDropScriptAccessAndReinitializeResizes) {
  Texture2D t(4, 4);
  const auto before = t.updateCount();
  t.Apply();
  EXPECT_EQ(t.updateCount(), before + 1);
  EXPECT_EQ(t.mipmapCount(), 3);
  t.Apply(false, true);
  // Starts after both Apply calls, so the two errors counted come from GetPixel and EncodeToPNG.
  LogCapture log;
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
  EXPECT_TRUE(t.EncodeToPNG().empty());
  EXPECT_EQ(log.Count(LogType::Error), 2);

  Texture2D r(4, 4);
  ASSERT_TRUE(r.Reinitialize(7, 3, TextureFormat::RGB24, false));
  EXPECT_EQ(r.GetRawTextureData().size(), 7u * 3u * 3u);
  // Sizes just outside either end of the range, 0 and 16385, are refused, and the width of 7
  // stays.
  EXPECT_FALSE(r.Reinitialize(0, 3));
  EXPECT_FALSE(r.Reinitialize(3, Texture::kMaxSize + 1));
  EXPECT_EQ(r.width(), 7);
}

}  // namespace
}  // namespace Engine
