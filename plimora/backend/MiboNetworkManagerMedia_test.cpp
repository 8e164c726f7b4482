/*
 * Runs the media asset calls against a scripted backend and compares what was sent and what came
 * back. Each row of the table holds a path, the scripted result, the expected fields and file
 * parts, the value the call should yield, the value without a result, and a lambda that makes the
 * call. RunEverySituation takes the whole table, and lambdas that need a file write it into the
 * row's folder just before calling. Two further tests cover what the table does not: an upload
 * whose file cannot be read, and the getters that turn raw codes into enum values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// Eight signature bytes and five letters make 13 bytes, the size that kAsset reports. There is no
// zero byte among them, so a plain C string can hold the content.
constexpr const char* kPhoto = "\x89PNG\r\n\x1a\nphoto";
constexpr const char* kDocument = "%PDF-1.4 page";

// Serves both as the scripted result and as the expected value, so a field lost or changed in
// reading shows up as a difference. The codes are numbers here, 791, while the forms carry them as
// padded text, "0791".
const Json kAsset = {{"assetSeqNo", 12},
                     {"assetName", "MediaRoom_2"},
                     {"assetFileSize", "13"},
                     {"assetFilePath", "https://files.example.com/media/12.png"},
                     {"assetDescriptionContent", "231228093000_3_photo.png"},
                     {"assetVersionNo", 3},
                     {"assetHashContent", "0"},
                     {"assetTypeCode", 791},
                     {"assetTypeCodeName", "이미지"},
                     {"assetScreenNo", 2},
                     {"assetSpaceCode", 2111}};
// The user here is 1001 although the row asks for 57, so the yielded value can be seen to come
// from the reply and not from the request.
const Json kAssets = {{"userSeqNo", 1001}, {"totalItemCount", 1}, {"assetLists", Json::array({kAsset})}};

std::string WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the \r\n in the photo's signature unchanged on every platform. The temporary
  // stream closes at the end of this statement, so the bytes are written out before the path is
  // handed on.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// One pixel is set to red so that the picture has content of its own to encode.
std::shared_ptr<Engine::Texture2D> MediaPicture() {
  auto picture = std::make_shared<Engine::Texture2D>(2, 2);
  picture->SetPixel(1, 0, Engine::Color(1, 0, 0, 1));
  return picture;
}

// Encodes with the same EncodeToPNG the upload uses, so the expected part follows the encoder and
// needs no stored bytes.
std::string MediaPng(const Engine::Texture2D& texture) {
  const std::vector<std::uint8_t> png = texture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

// The empty part that every upload and update form ends with. It is added without a file name, and
// the form names it after its field with ".dat", as its content is not PNG.
const SentPart kEmpty{"empty", "empty.dat", ""};

std::vector<EndpointRow> MediaRows() {
  // Shared by the link row's expected part and by its lambda, which captures the pointer so that
  // the picture outlives this function.
  std::shared_ptr<Engine::Texture2D> picture = MediaPicture();
  return {
      {"GetMyMediaAssetList",
       "Asset/GetMyMediaAssetList",
       ErrorKind::Exception,
       kAssets,
       {{"userSeqNo", "57"}, {"spaceCode", "2111"}},
       {},
       kAssets,
       WithoutResult::Nothing,
       [](RowContext c) {
         return Yielding(c.client.GetMyMediaAssetList(57, SpaceState::MediaRoom, c.errors.Exception()));
       }},
      {"GetSpaceMediaAsset",
       "Asset/GetSpaceMediaAssetList",
       ErrorKind::Exception,
       kAssets,
       {{"spaceCode", "2102"}},
       {},
       kAssets,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetSpaceMediaAsset(SpaceState::MiboHome, c.errors.Exception())); }},
      {"UploadMediaAsset of an image file",
       "Asset/UploadMediaAsset",
       ErrorKind::Exception,
       kAsset,
       {{"assetName", "MediaRoom_2"},
        {"assetTypeCode", "0791"},
        {"assetDescriptionContent", "<stamp>_3_photo.png"},
        {"assetVersionNo", "3"},
        {"assetHashContent", "0"},
        {"assetUrl", ""},
        {"assetSpaceCode", "2111"},
        {"assetScreenNo", "2"}},
       {{"assetFile", "UpdateMediaAsset<stamp>.png", kPhoto}, kEmpty},
       kAsset,
       WithoutResult::Nothing,
       [](RowContext c) {
         // Written inside the lambda, as the folder comes with the row context and is not known
         // while the table is built.
         const std::string file = WriteFile(c.folder / "photo.png", kPhoto);
         // The description passed here must not show up in the form, because the file's name takes
         // its place; the absent hash must arrive as "0" and the absent link as an empty assetUrl.
         return Yielding(c.client.UploadMediaAsset(AssetTypeCode::Image, SpaceState::MediaRoom, 2, file, nullptr,
                                                   "not sent: the file names it", 3, std::nullopt, std::nullopt,
                                                   c.errors.Exception()));
       }},
      // A link carries its picture; a space outside the table goes by its number.
      {"UploadMediaAsset of a link",
       "Asset/UploadMediaAsset",
       ErrorKind::Exception,
       kAsset,
       {{"assetName", "9999_1"},
        {"assetTypeCode", "0799"},
        {"assetDescriptionContent", "<stamp>_1_my video"},
        {"assetVersionNo", "1"},
        {"assetHashContent", "abc"},
        {"assetUrl", "https://video.example.com/v/1"},
        {"assetSpaceCode", "9999"},
        {"assetScreenNo", "1"}},
       {{"assetImageFile", "assetImageFile.png", MediaPng(*picture)}, kEmpty},
       kAsset,
       WithoutResult::Nothing,
       [picture](RowContext c) {
         // The empty path counts as no file, so the form has no assetFile part and the description
         // ends in "my video". The cast makes a space value without a name, which gives the asset
         // name "9999_1" and the code "9999".
         return Yielding(c.client.UploadMediaAsset(AssetTypeCode::URL, static_cast<SpaceState>(9999), 1, "", picture,
                                                   "my video", 1, "abc", "https://video.example.com/v/1",
                                                   c.errors.Exception()));
       }},
      {"UpdateMediaAsset",
       "Asset/UpdateMediaAsset",
       ErrorKind::Exception,
       "updated",
       {{"assetSeqNo", "12"},
        {"assetTypeCode", "0793"},
        {"assetName", "MiboHome_4"},
        {"assetDescriptionContent", "<stamp>_5_notes.pdf"},
        {"assetVersionNo", "5"},
        {"assetHashContent", "h5"},
        {"assetUrl", ""},
        {"assetSpaceCode", "2102"},
        {"assetScreenNo", "4"}},
       {{"assetFile", "UpdateMediaAsset<stamp>.pdf", kDocument}, kEmpty},
       true,
       WithoutResult::True,
       [](RowContext c) {
         // A second extension, to show that the part's name follows the file: ".pdf" here, ".png"
         // in the upload row.
         const std::string file = WriteFile(c.folder / "notes.pdf", kDocument);
         // The expected fields start with assetSeqNo and have the type before the name, the
         // reverse of the upload rows. The call yields true with or without a result in the reply.
         return Yielding(c.client.UpdateMediaAsset(12, AssetTypeCode::PDF, SpaceState::MiboHome, 4, file, nullptr,
                                                   std::nullopt, 5, "h5", std::nullopt, c.errors.Exception()));
       }},
      {"DeleteMediaAsset",
       "Asset/DeleteMediaAsset",
       ErrorKind::Exception,
       "deleted",
       {{"assetSeqNo", "12"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.DeleteMediaAsset(12, c.errors.Exception())); }},
      {"GetAndDownloadMediaAsset",
       "Asset/GetAndDownloadMediaAsset",
       ErrorKind::Exception,
       kAsset,
       {{"assetSeqNo", "12"}},
       {},
       kAsset,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetAndDownloadMediaAsset(12, c.errors.Exception())); }},
  };
}

class MediaOperationsTest : public EndpointTableTest {};

TEST_F(MediaOperationsTest, EveryOperationSendsItsFormAndPartsAndReadsItsReplyOrFailsSoftly) {
  RunEverySituation(MediaRows());
}

TEST_F(MediaOperationsTest, AFileThatCannotBeReadEndsTheUploadBeforeAnythingIsSent) {
  // The folder exists but nothing writes missing.mp4 into it, so the read itself is what fails.
  auto upload = Client().UploadMediaAsset(AssetTypeCode::Video, SpaceState::MediaRoom, 1,
                                          (folder.path() / "missing.mp4").string(), nullptr, std::nullopt, 1,
                                          std::nullopt, std::nullopt);
  // The read completes in a later tick, so the loop has to run until the task ends; the assertion
  // stops the test if it never does, before its outcome is examined.
  ASSERT_TRUE(TickUntil([&] { return upload.IsCompleted(); }));
  EXPECT_TRUE(upload.IsFaulted());
  // No recorded request shows that the failure came ahead of the endpoint call and not from the
  // backend's answer.
  EXPECT_TRUE(backend.Requests("Asset/UploadMediaAsset").empty());
}

// The getters translate codes on demand: 791 gives Image and 4702 gives Family_Ground, while 795,
// 2199 and 0 have no entry and give None.
TEST(MediaRecordsTest, CodeGettersGiveNoneForCodesTheTablesDoNotHold) {
  struct Case {
    std::int32_t typeCode;
    AssetTypeCode type;
    std::int32_t spaceCode;
    SpaceState space;
  };
  const Case cases[] = {{791, AssetTypeCode::Image, 2111, SpaceState::MediaRoom},
                        {799, AssetTypeCode::URL, 4702, SpaceState::Family_Ground},
                        {795, AssetTypeCode::None, 2199, SpaceState::None},
                        {0, AssetTypeCode::None, 0, SpaceState::None}};
  for (const Case& c : cases) {
    // Names the type code of the failing case in the output, since all cases share the same three
    // checks.
    SCOPED_TRACE(c.typeCode);
    MediaData media;
    media.assetTypeCode = c.typeCode;
    media.assetSpaceCode = c.spaceCode;
    EXPECT_EQ(media.assetType(), c.type);
    EXPECT_EQ(media.assetSpaceState(), c.space);
    // A code without an entry must survive the getter calls, so that 795 can still be read
    // although its type is None.
    EXPECT_EQ(media.assetTypeCode, c.typeCode) << "the raw code stays";
  }
}

}  // namespace
}  // namespace Plimora::Network
