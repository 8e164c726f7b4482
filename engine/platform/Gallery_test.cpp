/*
 * Checks picking, media kinds, saving and loading against real files in a temporary folder. The
 * fixture points the persistent data path into that folder, so albums are made there, and puts the
 * old path back afterwards. Picks are answered through GalleryDriver and heard after one engine
 * frame, while saves and loads are checked straight after the call.
 */
#include "engine/platform/Gallery.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/platform/GalleryDriver.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

// Left half red, right half blue, `w` x `h`.
Texture2D TwoColours(int w, int h) {
  Texture2D tex(w, h, TextureFormat::RGBA32, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex.SetPixel(x, y, x < w / 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
  tex.Apply();
  return tex;
}

class GalleryTest : public ::testing::Test {
 protected:
  // The old path is read in the initializer list, before the body replaces it; the destructor
  // relies on that value.
  GalleryTest() : previousData(Application::persistentDataPath()) {
    Application::SetPersistentDataPath(folder.path() / "data");
    const auto png = TwoColours(8, 4).EncodeToPNG();
    photo = File("photo.png", std::string(png.begin(), png.end()));
    // The length is given because the text starts with zero bytes, which would end a plain C
    // string. The literal is split after \x18 since the 'f' of "ftyp" would be read as another hex
    // digit.
    video = File("clip.mp4", std::string("\0\0\0\x18" "ftypisom\0\0\x02\0isommp41", 24));
    text = File("notes.txt", "hello");
  }
  ~GalleryTest() override { Application::SetPersistentDataPath(previousData); }

  std::string File(const std::string& name, const std::string& bytes) {
    TestTempFolder::Write(folder.path() / name, bytes);
    return (folder.path() / name).string();
  }

  TestEngine engine;
  TestTempFolder folder;
  std::filesystem::path previousData;
  std::string photo, video, text;
};

// Each case opens a mixed pick, is refused a second one and two bad choices, and then gets its
// answer. The refusals must leave the pick open, or the final answer would fail.
TEST_F(GalleryTest, ThePickerHearsTheUsersChoiceOrCancelInTheNextFrameAndRefusesWhatItDoesNotOffer) {
  struct Case {
    const char* name;
    std::vector<std::string> picked;  // empty: the user cancels
    std::string heard;
  };
  const Case cases[] = {{"an image", {photo}, photo}, {"a video", {video}, video}, {"cancelled", {}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> heard;
    ASSERT_TRUE(Gallery::GetMixedMediaFromGallery([&](std::string p) { heard = p; },
                                                  MediaType::Image | MediaType::Video, "Select"));
    EXPECT_TRUE(Gallery::IsMediaPickerBusy());
    EXPECT_FALSE(Gallery::GetImageFromGallery([](std::string) { ADD_FAILURE() << "a refused pick answers"; }));
    ASSERT_EQ(GalleryDriver::OpenPick()->title, "Select");
    EXPECT_FALSE(GalleryDriver::PickFiles({text})) << "a text file is no media";
    EXPECT_FALSE(GalleryDriver::PickFiles({(folder.path() / "gone.png").string()}));
    ASSERT_TRUE(c.picked.empty() ? GalleryDriver::Cancel() : GalleryDriver::PickFiles(c.picked));
    EXPECT_FALSE(Gallery::IsMediaPickerBusy());
    // The picker is free at once, but the callback has to wait for the frame.
    EXPECT_FALSE(heard);
    engine.Frames(1);
    EXPECT_EQ(heard, c.heard);
  }

  std::optional<std::string> heard;
  ASSERT_TRUE(Gallery::GetVideoFromGallery([&](std::string p) { heard = p; }, "", "video/mp4"));
  EXPECT_EQ(GalleryDriver::OpenPick()->mime, "video/mp4");
  EXPECT_FALSE(GalleryDriver::PickFiles({photo})) << "a video picker offers no image";
  // Closes the video pick so that the next one can open; its answer is still waiting at that
  // point.
  EXPECT_TRUE(GalleryDriver::Cancel());

  std::vector<std::string> many;
  ASSERT_TRUE(Gallery::GetImagesFromGallery([&](std::vector<std::string> p) { many = std::move(p); }));
  // The same file twice is kept as two entries, so the list is neither shortened nor made unique
  // for a many-file pick.
  ASSERT_TRUE(GalleryDriver::PickFiles({photo, photo}));
  engine.Frames(1);
  EXPECT_EQ(many.size(), 2u);

  GalleryDriver::SetCanSelectMultipleMediaTypes(false);
  EXPECT_FALSE(Gallery::CanSelectMultipleMediaTypes());
  EXPECT_FALSE(Gallery::GetMixedMediaFromGallery([](std::string) {}, MediaType::Image | MediaType::Video));
  // The refused mixed request must not have left a pick behind.
  EXPECT_FALSE(GalleryDriver::OpenPick());
}

// Every case is stored under a ".png" name, so a kind taken from the extension would be wrong for
// all but the JPEG.
TEST_F(GalleryTest, TellsTheMediaKindOfAFileFromItsBytes) {
  // The "mov" brand is "qt  ", which is not listed and so falls to video, while "M4A " is listed
  // as audio. The "wav" bytes need both "RIFF" at 0 and "WAVE" at 8. Lengths are given where the
  // bytes contain zeros.
  const struct {
    const char* name;
    std::string bytes;
    MediaType kind;
  } cases[] = {
      {"jpeg", "\xFF\xD8\xFF\xE0rest", MediaType::Image},
      {"mov", std::string("\0\0\0\x14" "ftypqt  \0\0\0\0", 16), MediaType::Video},
      {"m4a", std::string("\0\0\0\x18" "ftypM4A \0\0\0\0", 16), MediaType::Audio},
      {"wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), MediaType::Audio},
      {"webm", "\x1A\x45\xDF\xA3rest", MediaType::Video},
      {"text named .png", "just text", MediaType::None},
      {"empty", "", MediaType::None},
  };
  EXPECT_EQ(Gallery::GetMediaTypeOfFile(photo), MediaType::Image);
  EXPECT_EQ(Gallery::GetMediaTypeOfFile(video), MediaType::Video);
  EXPECT_EQ(Gallery::GetMediaTypeOfFile(folder.path() / "missing"), MediaType::None);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Gallery::GetMediaTypeOfFile(File(std::string(c.name) + ".png", c.bytes)), c.kind);
  }
}

TEST_F(GalleryTest, SavesIntoTheAlbumBeforeReturningAndReportsFailures) {
  const Texture2D image = TwoColours(8, 4);
  struct Saved {
    bool ok = false;
    std::string path;
  };
  // Returns what the callback reported; this works only because the callback has run by the time
  // the save returns.
  auto saveImage = [&](const std::string& album, const std::string& name) {
    Saved s;
    Gallery::SaveImageToGallery(image, album, name, [&](bool ok, std::string p) { s = {ok, std::move(p)}; });
    return s;
  };
  Saved png = saveImage("Plimora", "PhotoZone_1");
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.path, (Application::persistentDataPath() / "Gallery" / "Plimora" / "PhotoZone_1.png").string());
  auto back = Gallery::LoadImageAtPath(png.path, -1, false);
  ASSERT_NE(back, nullptr);
  // PNG loses nothing, so the pixels must match exactly; the JPEG below is checked only for its
  // kind. The load above keeps the texture readable for this comparison.
  EXPECT_EQ(back->GetPixels32(), image.GetPixels32());
  EXPECT_EQ(Gallery::GetMediaTypeOfFile(saveImage("Plimora", "still.jpg").path), MediaType::Image);

  Saved copy;
  Gallery::SaveVideoToGallery(video, "Plimora", "recording_1.mp4", [&](bool ok, std::string p) { copy = {ok, p}; });
  ASSERT_TRUE(copy.ok);
  EXPECT_EQ(TestTempFolder::Read(copy.path), TestTempFolder::Read(video));

  const struct {
    const char* name;
    std::function<Saved()> save;
  } failures[] = {
      {"album outside the gallery", [&] { return saveImage("../Other", "x"); }},
      {"name with a folder", [&] { return saveImage("Plimora", "a/b.png"); }},
      {"missing video", [&] {
         // Starts with values a failure must overwrite, so a callback that never ran would be
         // noticed.
         Saved s{true, "?"};
         Gallery::SaveVideoToGallery(folder.path() / "gone.mp4", "Plimora", "gone.mp4",
                                     [&](bool ok, std::string p) { s = {ok, p}; });
         return s;
       }},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    const Saved s = f.save();
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.path, "");
  }
  // "../Other" seen from the Gallery folder would land here, beside it, so nothing may have been
  // made at this place.
  EXPECT_FALSE(std::filesystem::exists(Application::persistentDataPath() / "Other"));
}

TEST_F(GalleryTest, LoadsAnImageWithinTheSizeLimit) {
  auto whole = Gallery::LoadImageAtPath(photo);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->width(), 8);
  // By default the texture gives up its readable pixels after loading, which is why the next load
  // passes false before GetPixel is used.
  EXPECT_FALSE(whole->isReadable());

  auto small = Gallery::LoadImageAtPath(photo, 4, false);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->width(), 4);
  EXPECT_EQ(small->height(), 2);
  // Each of the 4 x 2 pixels averages a 2 x 2 block of the 8 x 4 photo. The colours meet at column
  // 4, on a block edge, so no block mixes them and both corners stay pure.
  EXPECT_EQ(small->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(small->GetPixel(3, 1), Color(0, 0, 1, 1));

  // A file that exists but is no picture and a file that is missing both give null.
  EXPECT_EQ(Gallery::LoadImageAtPath(text), nullptr);
  EXPECT_EQ(Gallery::LoadImageAtPath(folder.path() / "gone.png"), nullptr);
}

}  // namespace
}  // namespace Engine
