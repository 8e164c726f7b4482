#include "engine/video/MP4Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/video/VideoTesting.h"

namespace Engine {
namespace {

// Leaves the heap's free memory full of 0xFF bytes, as freed screen pictures leave it with their
// pixels: a field the encoder never sets then holds that pattern rather than the zeros of fresh pages.
void DirtyTheHeap() {
  constexpr std::size_t kSize = 16 << 20;
  // The first block is mapped on its own; freeing it lifts the allocator's mmap threshold, so the
  // second comes from the heap and goes back to it, pattern and all.
  for (int i = 0; i < 2; ++i) {
    void* volatile block = std::malloc(kSize);
    std::memset(block, 0xFF, kSize);
    std::free(block);
  }
}

// A recording stopped after fewer pictures than the encoder holds back to reorder still closes
// into a valid file, whatever memory the encoder was given.
TEST(MP4WriterTest, ClosesARecordingOfFewerPicturesThanTheEncoderHoldsBack) {
  VideoTesting::TempFolder folder;
  for (const char* encoder : {"libx264", "libx265"}) {
    for (int pictures : {1, 2}) {
      SCOPED_TRACE(std::string(encoder) + ", " + std::to_string(pictures) + " pictures");
      MP4WriterSettings settings;
      settings.path = (folder.path() / (std::string(encoder) + "-" + std::to_string(pictures) + ".mp4")).string();
      settings.videoEncoder = encoder;
      settings.width = 64;
      settings.height = 64;
      settings.audio = false;
      const std::vector<std::uint8_t> rgba(64 * 64 * 4, 0x80);
      MP4Writer writer;
      DirtyTheHeap();
      Status opened = writer.Open(settings);
      ASSERT_TRUE(opened.ok()) << opened.ToString();
      for (int i = 0; i < pictures; ++i) {
        Status written = writer.WritePicture(rgba.data(), i);
        ASSERT_TRUE(written.ok()) << written.ToString();
      }
      Status closed = writer.Close();
      EXPECT_TRUE(closed.ok()) << closed.ToString();
      EXPECT_GT(std::filesystem::file_size(settings.path), 0u);
    }
  }
}

}  // namespace
}  // namespace Engine
