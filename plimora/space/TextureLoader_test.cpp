/*
 * Checks the texture readers against small files built in memory, so that expected pixels and
 * errors can be worked out by hand. Two builders lay out a TGA or DDS header followed by patterned
 * data; the tests hand the bytes straight to a reader, or write them to a temporary folder when
 * the path or extension matters. The two formats fail differently: a bad TGA gives a failed
 * result, a bad DDS a blank texture and a logged error.
 */
#include "plimora/space/TextureLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace ZARARezaz {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Width and height are stored low byte first, so -2 goes in as FE FF. Pixel byte i is i * 7 + 1
// (1, 8, 15, 22, ...), and pixelBytes is independent of the claimed size, which lets a header
// promise more than follows.
Bytes Tga(int width, int height, int bits, std::size_t pixelBytes) {
  Bytes b(18 + pixelBytes);
  b[2] = 2;  // uncompressed true colour
  b[12] = static_cast<std::uint8_t>(width), b[13] = static_cast<std::uint8_t>(width >> 8);
  b[14] = static_cast<std::uint8_t>(height), b[15] = static_cast<std::uint8_t>(height >> 8);
  b[16] = static_cast<std::uint8_t>(bits);
  for (std::size_t i = 0; i < pixelBytes; ++i) b[18 + i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

// Data starts at byte 128, after 4 bytes of magic and the 124-byte header whose size is stored at
// byte 4. Height comes before width, the reverse of TGA. Data byte i holds i, wrapping after 255.
Bytes Dds(int width, int height, char kind, std::size_t dataBytes) {
  Bytes b(128 + dataBytes);
  b[0] = 'D', b[1] = 'D', b[2] = 'S', b[3] = ' ';
  b[4] = 124;
  b[12] = static_cast<std::uint8_t>(height), b[13] = static_cast<std::uint8_t>(height >> 8);
  b[16] = static_cast<std::uint8_t>(width), b[17] = static_cast<std::uint8_t>(width >> 8);
  b[84] = 'D', b[85] = 'X', b[86] = 'T', b[87] = static_cast<std::uint8_t>(kind);
  for (std::size_t i = 0; i < dataBytes; ++i) b[128 + i] = static_cast<std::uint8_t>(i);
  return b;
}

class TextureLoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path file = folder.path() / name;
    // Built from iterators, not from a C string, because the headers are full of zero bytes that
    // would end the text early.
    Engine::TestTempFolder::Write(file, std::string(bytes.begin(), bytes.end()));
    return file;
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

TEST_F(TextureLoaderTest, TgaPixelsArriveInFileOrderAsRgba) {
  Engine::Result<std::shared_ptr<Engine::Texture2D>> rgb = TextureLoader::LoadTGA(Tga(2, 1, 24, 6));
  ASSERT_TRUE(rgb) << rgb.status().ToString();
  EXPECT_EQ((*rgb)->width(), 2);
  // The first pixel's bytes are blue 1, green 8, red 15; 24-bit pixels are opaque.
  EXPECT_EQ((*rgb)->GetPixels32()[0], Engine::Color32(15, 8, 1, 255));
  EXPECT_EQ((*rgb)->GetPixels32()[1], Engine::Color32(36, 29, 22, 255));

  // Two rows here: the second pixel's bytes are 29, 36, 43, 50, so finding it at index 1 shows
  // that rows are not flipped and that the fourth byte is alpha.
  Engine::Result<std::shared_ptr<Engine::Texture2D>> rgba = TextureLoader::LoadTGA(Tga(1, 2, 32, 8));
  ASSERT_TRUE(rgba);
  EXPECT_EQ((*rgba)->GetPixels32()[1], Engine::Color32(43, 36, 29, 50));
}

TEST_F(TextureLoaderTest, TgaHeadersThatClaimMoreThanTheFileHoldsFail) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  Bytes header = Tga(4, 4, 32, 0);
  header.resize(10);
  // The 16-bit case carries its full 2 * 2 * 2 = 8 bytes, so just the depth is wrong. A 4x4 24-bit
  // image needs 48 bytes and gets 47. At 32 bits, 30000x30000 needs 3.6 billion bytes, more than a
  // signed 32-bit int holds, and must fail on size; 16000x16000 needs 1.024 billion, passes that
  // check and must fail on the missing pixels.
  const Case cases[] = {{"short header", header, "header"},
                        {"16-bit", Tga(2, 2, 16, 8), "TGA texture had non 32/24 bit depth."},
                        {"zero width", Tga(0, 4, 32, 0), "size"},
                        {"negative height", Tga(4, -2, 32, 64), "size"},
                        {"one byte short", Tga(4, 4, 24, 47), "pixels"},
                        {"huge", Tga(30000, 30000, 32, 64), "size"},
                        {"claims far more", Tga(16000, 16000, 32, 1024), "pixels"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Result<std::shared_ptr<Engine::Texture2D>> texture = TextureLoader::LoadTGA(c.bytes);
    ASSERT_FALSE(texture);
    EXPECT_NE(texture.status().message().find(c.message), std::string::npos) << texture.status().message();
  }
}

TEST_F(TextureLoaderTest, DdsKeepsItsCompressedDataAndIsNamedAfterTheFile) {
  const auto dxt1 = TextureLoader::LoadDDSManual(Write("brick.dds", Dds(8, 4, '1', 16)));
  EXPECT_EQ(dxt1->format(), Engine::TextureFormat::DXT1);
  EXPECT_EQ(dxt1->width(), 8);
  EXPECT_EQ(dxt1->height(), 4);
  EXPECT_EQ(dxt1->mipmapCount(), 1);
  EXPECT_EQ(dxt1->name(), "brick.dds");
  // An 8x4 DXT1 image is two 4x4 blocks of 8 bytes, so byte 15 is the last one and shows that the
  // data came through whole.
  EXPECT_EQ(dxt1->GetRawTextureData()[15], 15);
  EXPECT_EQ(TextureLoader::LoadDDS(Dds(4, 4, '5', 16), "x")->format(), Engine::TextureFormat::DXT5);
}

TEST_F(TextureLoaderTest, BadDdsFilesGiveABlankTextureAndTheError) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  Bytes wrongSize = Dds(4, 4, '1', 8);
  wrongSize[4] = 32;
  Bytes shortFile = Dds(4, 4, '1', 0);
  shortFile.resize(60);
  Bytes midHeader = Dds(4, 4, '1', 0);
  midHeader.resize(100);
  // The 60-byte file ends before the format code at byte 84, the 100-byte one after it but before
  // the data. An 8x8 DXT5 image is four blocks of 16 bytes, 64 in all, and gets 63. At
  // 65535x65535, DXT1 needs 16384 * 16384 * 8 bytes, exactly one more than the largest signed
  // 32-bit int.
  const Case cases[] = {{"wrong header size", wrongSize, "Invalid DDS DXTn texture. Unable to read"},
                        {"shorter than the header", shortFile, "header"},
                        {"ends inside the header", midHeader, "header"},
                        {"no width", Dds(0, 4, '1', 8), "size"},
                        {"one block short", Dds(8, 8, '5', 63), "pixels"},
                        {"claims far more", Dds(16000, 16000, '1', 64), "pixels"},
                        {"huge", Dds(65535, 65535, '1', 64), "size"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture per case, so that an earlier case's error cannot satisfy this one's checks.
    Engine::LogCapture log;
    const auto texture = TextureLoader::LoadDDS(c.bytes, "bad.dds");
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Error: Could not load DDS - "));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.message));
  }
}

TEST_F(TextureLoaderTest, ExtensionChoosesTheReaderCaseBlind) {
  Engine::Texture2D photo(3, 2);
  photo.SetPixel(0, 0, Engine::Color::red());
  const std::vector<std::uint8_t> jpg = photo.EncodeToJPG(), png = photo.EncodeToPNG();

  // Only the size is compared for the JPEG, since its compression is lossy; the PNG below must
  // give back the exact red pixel.
  Engine::Result<std::shared_ptr<Engine::Texture2D>> upper = TextureLoader::LoadTexture(Write("a.JPG", jpg), false);
  ASSERT_TRUE(upper && *upper);
  EXPECT_EQ((*upper)->width(), 3);
  Engine::Result<std::shared_ptr<Engine::Texture2D>> fromPng = TextureLoader::LoadTexture(Write("a.png", png), false);
  ASSERT_TRUE(fromPng && *fromPng);
  EXPECT_EQ((*fromPng)->GetPixel(0, 0), Engine::Color::red());
  // The outer result succeeds and holds a null texture: a missing file is not a failure.
  EXPECT_EQ(*TextureLoader::LoadTexture(folder.path() / "missing.png", false), nullptr);

  Engine::LogCapture log;
  // The bytes are a valid JPEG, so it is the extension alone that has the file turned down.
  EXPECT_EQ(*TextureLoader::LoadTexture(Write("a.jpeg", jpg), false), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "texture not supported : " + (folder.path() / "a.jpeg").string()));
  EXPECT_FALSE(TextureLoader::LoadTexture(Write("bad.tga", Tga(2, 2, 8, 4)), false));
}

TEST_F(TextureLoaderTest, NormalMapMovesRedToAlphaAndGreenToRed) {
  Engine::Result<std::shared_ptr<Engine::Texture2D>> map = TextureLoader::LoadTexture(Write("n.tga", Tga(1, 1, 32, 4)), true);
  ASSERT_TRUE(map && *map);
  // File bytes b=1 g=8 r=15 a=22: (15, 8, 1, 22) becomes (8, 8, 1, 15).
  EXPECT_EQ((*map)->GetPixels32()[0], Engine::Color32(8, 8, 1, 15));
}

}  // namespace
}  // namespace ZARARezaz
