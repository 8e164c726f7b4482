// The media asset operations of the awaitable client: the lists of a user's and a space's screens,
// uploads and replacements with their file parts, deletion, and one asset's record.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/async/AsyncFile.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "plimora/backend/DecimalText.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// Local time as "yyMMddhhmmss", the hour on the 12-hour clock; the backend tells uploads apart by it.
std::string LocalStamp() {
  // The clock is read once, so the date and time parts all belong to the same moment.
  const Engine::LocalDateTime t = Engine::WallClock::LocalNow();
  // Hours 0 and 12 both become 12, and 15 becomes 3.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[24];
  // Two digits a part, so 28 December 2023 at 09:30:00 gives "231228093000": twelve characters and
  // the terminator, well within the buffer.
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", t.year % 100, t.month, t.day, hour12, t.minute, t.second);
  return text;
}

// Absent and empty text count as the same thing, so a caller may pass "" as the file path of a
// link and no file is read.
bool Given(const OptionalText& text) { return text && !text->empty(); }

// One upload's arguments, owned by value. UploadForm takes the whole struct by value too, so the
// texts and the texture reference stay alive in its coroutine frame while the file is being read.
struct MediaUpload {
  AssetTypeCode assetTypeCode;
  SpaceState spaceState;
  std::int32_t screenNo;
  OptionalText filePath;
  std::shared_ptr<Engine::Texture2D> texture;
  OptionalText assetDescriptionContent;
  std::int32_t assetVersionNo;
  OptionalText assetHashContent;
  OptionalText youtubeURL;
};

// Joins space and screen: MediaRoom with screen 2 gives "MediaRoom_2". A space that MemberName has
// no name for goes by its number, so 9999 with screen 1 gives "9999_1".
std::string AssetName(SpaceState spaceState, std::int32_t screenNo) {
  const std::string_view member = MemberName(spaceState);
  std::string name = member.empty() ? std::to_string(static_cast<std::int32_t>(spaceState)) : std::string(member);
  return name + "_" + std::to_string(screenNo);
}

// The upload's time and version, then the picked file's name (or the caller's description for a
// link), so no two uploads carry the same description.
std::string Description(const MediaUpload& upload) {
  // A given file wins over the caller's description, which is then not sent at all. Of a path just
  // the last component is used, so the local folder stays out of the request.
  std::string tail = Given(upload.filePath) ? std::filesystem::path(*upload.filePath).filename().string()
                                            : upload.assetDescriptionContent.value_or(std::string());
  // "photo.png" at version 3 becomes "<stamp>_3_photo.png". With neither file nor description the
  // text ends in the second underscore.
  return LocalStamp() + "_" + std::to_string(upload.assetVersionNo) + "_" + tail;
}

// An update names its asset first and sends the type before the name.
QueryParameters UploadFields(const MediaUpload& upload, std::optional<std::int32_t> assetSeqNo) {
  // Name and type are built first because both branches below need them, in opposite order; each
  // is moved once, in whichever branch runs.
  QueryField name{"assetName", AssetName(upload.spaceState, upload.screenNo)};
  QueryField type{"assetTypeCode", DecimalText::FourDigits(static_cast<std::int32_t>(upload.assetTypeCode))};
  QueryParameters fields;
  // The presence of assetSeqNo is what tells an update from a new upload; from the description
  // onwards the fields are the same for both.
  if (assetSeqNo) {
    fields = {Number("assetSeqNo", *assetSeqNo), std::move(type), std::move(name)};
  } else {
    fields = {std::move(name), std::move(type)};
  }
  fields.push_back({"assetDescriptionContent", Description(upload)});
  fields.push_back(Number("assetVersionNo", upload.assetVersionNo));
  // A missing or empty hash is sent as "0", whereas a missing link below is sent as an empty
  // value; both fields are there in every form.
  fields.push_back({"assetHashContent", Given(upload.assetHashContent) ? *upload.assetHashContent : "0"});
  fields.push_back({"assetUrl", upload.youtubeURL.value_or(std::string())});
  // Codes travel as text padded to four digits: type 791 goes out as "0791", space 2111 as it is.
  fields.push_back({"assetSpaceCode", DecimalText::FourDigits(static_cast<std::int32_t>(upload.spaceState))});
  fields.push_back(Number("assetScreenNo", upload.screenNo));
  return fields;
}

// The file is read off the frame loop; one that cannot be read ends the operation before anything is sent.
Engine::Task<Engine::WebForm> UploadForm(MediaUpload upload, std::optional<std::int32_t> assetSeqNo) {
  // The text fields, with the stamp in the description, are fixed before the read. The part name
  // below takes its own stamp after the read, so the two can differ by the time the read took.
  Engine::WebForm form = NetworkUtility::GetQuery(UploadFields(upload, assetSeqNo));
  if (Given(upload.filePath)) {
    // A named local, since the path is needed again after the suspension, for the error text and
    // for the extension.
    const std::filesystem::path file(*upload.filePath);
    Engine::Result<Engine::Bytes> bytes = co_await Engine::AsyncFile::ReadAllBytes(file);
    // The exception passes through the awaiting upload or update method and faults its task.
    // onError has not been handed to the endpoint by then, so a caller learns of an unreadable
    // file from the task and not from that callback.
    if (!bytes) throw std::runtime_error("[MediaAsset] " + file.string() + ": " + bytes.status().ToString());
    // The picked file's extension is kept, giving for example "UpdateMediaAsset<stamp>.png". The
    // same prefix is used for new uploads and for updates.
    form.AddBinaryData("assetFile", std::move(*bytes), "UpdateMediaAsset" + LocalStamp() + file.extension().string());
  }
  // Independent of the file: a form may carry both parts, either one or neither.
  if (upload.texture) form.AddBinaryData("assetImageFile", upload.texture->EncodeToPNG());
  // Always there, so that even a link with neither file nor picture goes out as a multipart form.
  form.AddBinaryData("empty", Engine::Bytes());
  co_return form;
}

// Serves both lists: with a user the form holds userSeqNo and then spaceCode, without one just
// spaceCode.
QueryParameters SpaceFields(std::optional<std::int32_t> userSeqNo, SpaceState spaceState) {
  QueryParameters fields;
  if (userSeqNo) fields.push_back(Number("userSeqNo", *userSeqNo));
  fields.push_back({"spaceCode", DecimalText::FourDigits(static_cast<std::int32_t>(spaceState))});
  return fields;
}

QueryParameters AssetFields(std::int32_t assetSeqNo) { return {Number("assetSeqNo", assetSeqNo)}; }

// Turns a reply into what the caller gets. Nothing comes back both when the call brought no reply
// and when the reply held no result, so callers cannot tell these two apart by the value.
template <class T>
std::optional<T> LoggedResult(std::optional<PlimoraDataBase<T>> reply) {
  if (!reply) return std::nullopt;
  // Logged before the move below, which leaves the result's content unspecified.
  Engine::Debug::Log(Engine::Json::ToJson(reply->result));
  return std::move(reply->result);
}

}  // namespace

Awaitable<MediaAssetData> MiboNetworkManager::GetMyMediaAssetList(std::int32_t userSeqNo, SpaceState spaceState,
                                                                  OnErrorWithException onError) {
  QueryParameters fields = SpaceFields(userSeqNo, spaceState);
  co_return LoggedResult(co_await Endpoint::Call<PlimoraDataBase<MediaAssetData>>(
      Path(NetworkAPI::GetMyMediaAssetList), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb));
}

// Unlike the user's list, no userSeqNo is sent, and the path is that of GetSpaceMediaAssetList.
Awaitable<MediaAssetData> MiboNetworkManager::GetSpaceMediaAsset(SpaceState spaceState, OnErrorWithException onError) {
  QueryParameters fields = SpaceFields(std::nullopt, spaceState);
  co_return LoggedResult(co_await Endpoint::Call<PlimoraDataBase<MediaAssetData>>(
      Path(NetworkAPI::GetSpaceMediaAssetList), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb));
}

Awaitable<MediaData> MiboNetworkManager::UploadMediaAsset(AssetTypeCode assetTypeCode, SpaceState spaceState,
                                                          std::int32_t screenNo, OptionalText filePath,
                                                          std::shared_ptr<Engine::Texture2D> texture,
                                                          OptionalText assetDescriptionContent,
                                                          std::int32_t assetVersionNo, OptionalText assetHashContent,
                                                          OptionalText youtubeURL, OnErrorWithException onError) {
  MediaUpload upload{assetTypeCode,
                     spaceState,
                     screenNo,
                     std::move(filePath),
                     std::move(texture),
                     std::move(assetDescriptionContent),
                     assetVersionNo,
                     std::move(assetHashContent),
                     std::move(youtubeURL)};
  // No assetSeqNo makes this a new upload. The method suspends here and reads userData afterwards,
  // so the manager must outlive the task, and the token sent is the one held once the form is
  // ready.
  Engine::WebForm form = co_await UploadForm(std::move(upload), std::nullopt);
  co_return LoggedResult(co_await Endpoint::Send<PlimoraDataBase<MediaData>>(Path(NetworkAPI::UploadMediaAsset),
                                                                             std::move(form), userData.accessToken(),
                                                                             std::move(onError), Refusal::Absorb));
}

Engine::Task<bool> MiboNetworkManager::UpdateMediaAsset(
    std::int32_t assetSeqNo, AssetTypeCode assetTypeCode, SpaceState spaceState, std::int32_t screenNo,
    OptionalText filePath, std::shared_ptr<Engine::Texture2D> texture, OptionalText assetDescriptionContent,
    std::int32_t assetVersionNo, OptionalText assetHashContent, OptionalText youtubeURL, OnErrorWithException onError) {
  MediaUpload upload{assetTypeCode,
                     spaceState,
                     screenNo,
                     std::move(filePath),
                     std::move(texture),
                     std::move(assetDescriptionContent),
                     assetVersionNo,
                     std::move(assetHashContent),
                     std::move(youtubeURL)};
  // Passing assetSeqNo puts it first in the form and makes the request an update; the manager must
  // outlive this wait as well.
  Engine::WebForm form = co_await UploadForm(std::move(upload), assetSeqNo);
  std::optional<PlimoraDataBase<std::string>> reply = co_await Endpoint::Send<PlimoraDataBase<std::string>>(
      Path(NetworkAPI::UpdateMediaAsset), std::move(form), userData.accessToken(), std::move(onError), Refusal::Absorb);
  // Any reply counts as success; its result text is neither needed nor looked at.
  co_return reply.has_value();
}

Engine::Task<bool> MiboNetworkManager::DeleteMediaAsset(std::int32_t assetSeqNo, OnErrorWithException onError) {
  QueryParameters fields = AssetFields(assetSeqNo);
  std::optional<PlimoraDataBase<std::string>> reply = co_await Endpoint::Call<PlimoraDataBase<std::string>>(
      Path(NetworkAPI::DeleteMediaAsset), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  // Without a reply the deletion counts as failed; a reply that lacks a result text is still a
  // success and logs an empty line.
  if (!reply) co_return false;
  Engine::Debug::Log(reply->result.value_or(std::string()));
  co_return true;
}

// Yields the asset's record; no file content is fetched or stored here.
Awaitable<MediaData> MiboNetworkManager::GetAndDownloadMediaAsset(std::int32_t assetSeqNo,
                                                                  OnErrorWithException onError) {
  QueryParameters fields = AssetFields(assetSeqNo);
  co_return LoggedResult(co_await Endpoint::Call<PlimoraDataBase<MediaData>>(Path(NetworkAPI::GetAndDownloadMediaAsset),
                                                                             std::move(fields), userData.accessToken(),
                                                                             std::move(onError), Refusal::Absorb));
}

}  // namespace Plimora::Network
