// The media-room, minigame, item-store, inventory and creator-asset endpoints of the callback client.
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/json/JsonDocument.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

// The one reportTypeCode for which MediaAssetReport passes on the reporter's own words. The
// comparison is on text, so the code has to match character for character.
constexpr const char* kReportWithDescription = "4804";
// The backend's answer to a save into a farm it does not have.
constexpr long kNotFound = 404;

// Shared by UccContentAssetAcceptYn and SetUccContentAssetAcceptYn, which differ only in the path
// they post to; a field changed here changes both requests.
Engine::WebForm ReviewForm(const std::string& assetGroupCode, const std::string& assetTypeCode,
                           const std::string& assetSeqNo, const std::string& assetStatusCode) {
  // GetQuery takes a flat list in which each field name is followed by its value. A dropped or
  // extra entry would shift the pairs after it, so edit names and values together.
  return NetworkManager::GetQuery({"assetGroupCode", assetGroupCode, "assetTypeCode", assetTypeCode, "assetSeqNo",
                                   assetSeqNo, "assetStatusCode", assetStatusCode});
}

// GetUccContentAssetListByPage writes this group and the type below as literals instead of using
// these constants, so a change here has to be repeated there to keep the list and the download on
// the same assets.
constexpr const char* kCreatorAssetGroupCode = "1";
constexpr const char* kCreatorAssetTypeCode = "0";
// Upload and update both send this same version number and the hash below; neither is derived from
// the asset's bytes.
constexpr const char* kUploadedVersionNo = "1";
constexpr const char* kUploadedHashContent = "0";

// Copies the text byte for byte, with no terminator and no change of encoding, so the length of
// the upload equals text.size().
Engine::Bytes BytesOf(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }

// The farm state goes as the file "userfarm.mibofarm"; no state makes an empty farm.
Engine::WebForm FarmForm(const std::string& userSeqNo, std::optional<std::string> data) {
  // The user number is an ordinary form field, while the state travels as a file part beside it.
  Engine::WebForm form = NetworkManager::GetQuery({"userSeqNo", userSeqNo});
  // A missing state still produces a file: nullopt is wrapped in MiboFarmServerData and serialised
  // like any other value. CreateFarm relies on this, as it posts through the same form as a save.
  form.AddBinaryData("userFarmFile", BytesOf(Engine::Json::ToJson(MiboFarmServerData(std::move(data)))),
                     "userfarm.mibofarm");
  return form;
}

// Tells a failure whether the backend answered 404 (by status or envelope code), as against any other.
std::function<void(long, const std::string&)> NotFoundSink(std::function<void(bool notFound)> onFailure) {
  // The callback is moved into the returned function because the reply arrives after the caller's
  // frame is gone.
  return [onFailure = std::move(onFailure)](long status, const std::string& replyText) {
    // Either sign is enough. HTTP status 404 gives true whatever the body holds, and status 200
    // with envelope code 404 gives true as well; status 500 with a body that is not JSON gives
    // false.
    bool notFound = status == kNotFound;
    Engine::Result<Engine::JsonDocument> envelope = Engine::JsonDocument::Parse(replyText);
    // A body that does not parse, or whose root is no object, has no envelope code to read, so the
    // status alone decides. The code is compared as text, hence the to_string.
    if (envelope && envelope->Root().is_object())
      notFound = notFound || NetworkManagerAdapters::EnvelopeCode(envelope->Root()) == std::to_string(kNotFound);
    // An empty callback is allowed and simply skipped.
    if (onFailure) onFailure(notFound);
  };
}

// Icon first, then the bundle, both under the asset's own name.
void AttachCreatorAsset(Engine::WebForm& form, const std::string& assetName, Engine::Bytes assetData,
                        Engine::Bytes assetImageData) {
  // The two parts share one file name, for example "chair.gsset" for an asset named "chair", so
  // only the field names assetImageFile and assetFile tell the icon from the bundle.
  const std::string fileName = assetName + ".gsset";
  // Both byte buffers are moved into the form, as assets can be large; the caller's copies must
  // not be used afterwards.
  form.AddBinaryData("assetImageFile", std::move(assetImageData), fileName);
  form.AddBinaryData("assetFile", std::move(assetData), fileName);
}

}  // namespace

// Takes no user argument: the room is requested for the client's own _userSeqNo. GetMediaRoom and
// GetMediaRoomOrNotFound can name another user.
void NetworkManager::CreateMediaRoom(OnSuccess onSuccess, Action onFailure) {
  Post("Space/CreateMediaRoom", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// The argument goes out as the userSeqNo field, so callers pass the number of the user whose room
// is wanted, not the number of an asset.
void NetworkManager::GetMediaRoom(const std::string& assetSeqNo, OnSuccess onSuccess, Action onFailure) {
  Post("Space/GetMediaRoom", GetQuery({"userSeqNo", assetSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// Asks the same endpoint as GetMediaRoom, for callers that must tell a user without a room from a
// request that failed for some other reason.
void NetworkManager::GetMediaRoomOrNotFound(const std::string& userSeqNo, OnSuccess onSuccess,
                                            std::function<void(bool notFound)> onFailure) {
  // The plain Post is given a failure callback without a status; this routine hands over the
  // status and the reply text, and NotFoundSink turns both into the notFound flag.
  StartCoroutine(PostRoutineWithStatus("Space/GetMediaRoom", GetQuery({"userSeqNo", userSeqNo}), std::move(onSuccess),
                                       NotFoundSink(std::move(onFailure)), true, /*useNetworkLoading=*/true));
}

void NetworkManager::MediaAssetReport(const std::string& mediaAssetSeqNo, const std::string& ownerUserSeqNo,
                                      const std::string& reportTypeCode, const std::string& reportDescriptionContent,
                                      Action onSuccess, Action onFailure) {
  // The caller's description is dropped for every code but kReportWithDescription. A report with
  // code "4804" carries the typed text, while one with "4801" sends the field without it, so the
  // form has the same four fields either way.
  const std::string description = reportTypeCode == kReportWithDescription ? reportDescriptionContent : "";
  Post("Asset/SetMediaAssetReport",
       GetQuery({"mediaAssetSeqNo", mediaAssetSeqNo, "ownerUserSeqNo", ownerUserSeqNo, "reportTypeCode",
                 reportTypeCode, "reportDescriptionContent", description}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetFarm(const std::string& userSeqNo, OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/GetFarm", GetQuery({"userSeqNo", userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// The farm's counterpart of GetMediaRoomOrNotFound: onFailure(true) means that the backend
// answered 404, onFailure(false) covers every other failure, including a reply that cannot be
// read.
void NetworkManager::GetFarmOrNotFound(const std::string& userSeqNo, OnSuccess onSuccess,
                                       std::function<void(bool notFound)> onFailure) {
  StartCoroutine(PostRoutineWithStatus("MiniGame/GetFarm", GetQuery({"userSeqNo", userSeqNo}), std::move(onSuccess),
                                       NotFoundSink(std::move(onFailure)), true, /*useNetworkLoading=*/true));
}

// Reads the score of the client's own user. Both high-score requests turn useNetworkLoading off,
// unlike the two OrNotFound requests above.
void NetworkManager::GetBumpyraceHighScore(OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/GetBumpyraceHighScore", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

// Sends the score as decimal text, so 1200 becomes "1200". It is not compared with the stored
// score here; a caller that wants to send only improvements must check first.
void NetworkManager::SetBumpyraceHighScore(std::int32_t highScore, OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/SetBumpyraceHighScore", GetQuery({"userSeqNo", _userSeqNo, "highScore", std::to_string(highScore)}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

void NetworkManager::GetItemStoreList(OnSuccess onSuccess, Action onFailure) {
  // The empty form carries no user number, so the request itself does not say whose store is asked
  // for.
  Post("ItemStore/GetItemStoreList", {}, std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Despite its name this takes and sends no page number or page size, unlike
// GetUccContentAssetListByPage, which sends both.
void NetworkManager::GetItemStoreAssetListByPage(OnSuccess onSuccess, Action onFailure) {
  Post("ItemStore/GetItemStoreAssetListByPage", {}, std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetUserInventory(OnSuccess onSuccess, Action onFailure) {
  Post("Inventory/GetUserInventory", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// One request stands in for paging: it asks for page 1 with 10000 entries. Nothing here asks for
// page 2, so a caller receives at most the entries that the backend puts on that first page.
void NetworkManager::GetUccContentAssetListByPage(OnSuccess onSuccess, Action onFailure) {
  Post("UccAsset/GetUccContentAssetListByPage",
       GetQuery({"assetGroupCode", "1", "assetTypeCode", "0", "pageNo", "1", "itemCountPage", "10000"}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Deletion goes to the ItemStore path, although listing, downloading, uploading and updating
// creator assets use UccAsset. The asset number is the only field sent.
void NetworkManager::DeleteUccContentAsset(const std::string& assetSeqNo, Action onSuccess, Action onFailure) {
  Post("ItemStore/DeleteUccContentAsset", GetQuery({"assetSeqNo", assetSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

// Posts the same form as SetUccContentAssetAcceptYn to a different endpoint; the two paths are not
// interchangeable.
void NetworkManager::UccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                             const std::string& assetSeqNo, const std::string& assetStatusCode,
                                             Action onSuccess, Action onFailure) {
  Post("ItemStore/UccContentAssetAcceptYn", ReviewForm(assetGroupCode, assetTypeCode, assetSeqNo, assetStatusCode),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::SetUccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                                const std::string& assetSeqNo, const std::string& assetStatusCode,
                                                Action onSuccess, Action onFailure) {
  Post("ItemStore/SetUccContentAssetAcceptYn", ReviewForm(assetGroupCode, assetTypeCode, assetSeqNo, assetStatusCode),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

// Asks for a single page of 10000 like GetUccContentAssetListByPage, but the caller chooses group
// and type and narrows the list by status code.
void NetworkManager::GetUccContentAssetAdminListByPage(const std::string& assetGroupCode,
                                                       const std::string& assetTypeCode,
                                                       const std::string& assetStatusCode, Action onSuccess,
                                                       Action onFailure) {
  Post("ItemStore/GetUccContentAssetAdminListByPage",
       GetQuery({"assetGroupCode", assetGroupCode, "assetTypeCode", assetTypeCode, "assetStatusCode", assetStatusCode,
                 "pageNo", "1", "itemCountPage", "10000"}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::SetMediaRoom(const MediaRoomInfo& mediaRoomInfo, Action onSuccess, Action onFailure) {
  // Uses the GetQuery overload that builds the fields from a whole struct; addUserSeq asks it to
  // add the user number, which the caller therefore does not pass.
  Post("Space/SetMediaRoom", GetQuery(mediaRoomInfo, /*addUserSeq=*/true),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

// The common path for posts that carry a farm file: CreateFarm sends no state, and the fallback in
// UpdateFarm sends the state that could not be saved. It runs with useNetworkLoading off, so
// saving a farm does not ask for the loading display.
void NetworkManager::PostMiboFarm(const std::string& url, const std::string& userSeqNo, std::optional<std::string> data,
                                  Action onSuccess, Action onFailure) {
  Post(url, FarmForm(userSeqNo, std::move(data)), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

// Creates the farm of the client's own user by way of the overload below.
void NetworkManager::CreateFarm(Action onSuccess, Action onFailure) {
  CreateFarm(_userSeqNo, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::CreateFarm(const std::string& userSeqNo, Action onSuccess, Action onFailure) {
  // nullopt asks FarmForm for an empty farm, so a new farm is created with the same file part that
  // a later save sends.
  PostMiboFarm("MiniGame/CreateFarm", userSeqNo, std::nullopt, std::move(onSuccess), std::move(onFailure));
}

// Saves the farm and creates it when it does not exist yet. SetFarm is tried first; on a 404 the
// same data is posted to CreateFarm, and that second request then reports to the caller's
// callbacks. Any other failure goes straight to onFailure, with no second attempt.
void NetworkManager::UpdateFarm(const std::string& data, Action onSuccess, Action onFailure) {
  Engine::Ref<NetworkManager> self(this);
  // Build this before the StartCoroutine call below: the lambda copies onSuccess and onFailure,
  // and onSuccess is moved away there. In the opposite order the fallback would hold a moved-from
  // callback and could not be relied on to report a farm it created.
  FailureSink failed = NotFoundSink([self, data, onSuccess, onFailure](bool notFound) {
    // The reply may come after the manager is gone. In that case nothing more is posted and
    // neither callback runs.
    if (!self) return;
    // CreateFarm's own failure is not routed back through this sink, so a second 404 ends in
    // onFailure instead of a loop.
    if (notFound) return self->PostMiboFarm("MiniGame/CreateFarm", self->_userSeqNo, data, onSuccess, onFailure);
    if (onFailure) onFailure();
  });
  StartCoroutine(PostRoutineWithStatus("MiniGame/SetFarm", FarmForm(_userSeqNo, data),
                                       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(failed), true,
                                       /*useNetworkLoading=*/false));
}

void NetworkManager::GetAndDownloadItemStoreAsset(const std::string& groupCode, const std::string& typeCode,
                                                  std::int32_t assetSeqNo, OnSuccess onSuccess, Action onFailure) {
  Post("ItemStore/GetAndDownloadItemStoreContentAsset",
       GetQuery({"assetGroupCode", groupCode, "assetTypeCode", typeCode, "assetSeqNo", std::to_string(assetSeqNo)}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Group and type are fixed to the pair that GetUccContentAssetListByPage asks for, so a number
// from that list is enough to fetch its asset.
void NetworkManager::GetAndDownloadUccContentAsset(const std::string& assetSeqNo, OnSuccess onSuccess,
                                                   Action onFailure) {
  Post("UccAsset/GetAndDownloadUccContentAsset",
       GetQuery({"assetGroupCode", kCreatorAssetGroupCode, "assetTypeCode", kCreatorAssetTypeCode, "assetSeqNo",
                 assetSeqNo}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// The group is fixed but the type is the caller's. Prices and names are sent as given, with no
// check here, so validate them before calling.
void NetworkManager::UploadUccContentAsset(const std::string& assetName, const std::string& assetTypeCode,
                                           const std::string& assetDescriptionContent, Engine::Bytes assetData,
                                           Engine::Bytes assetImageData, const std::string& assetPriceTypeCode,
                                           const std::string& assetPriceMCoin, Action onSuccess, Action onFailure) {
  Engine::WebForm form =
      GetQuery({"assetGroupCode", kCreatorAssetGroupCode, "assetName", assetName, "assetTypeCode", assetTypeCode,
                "assetDescriptionContent", assetDescriptionContent, "assetVersionNo", kUploadedVersionNo,
                "assetHashContent", kUploadedHashContent, "assetPriceTypeCode", assetPriceTypeCode, "assetPriceMCoin",
                assetPriceMCoin});
  // The files must be attached before the form is moved into Post; after that move the local form
  // is no longer usable.
  AttachCreatorAsset(form, assetName, std::move(assetData), std::move(assetImageData));
  Post("UccAsset/UploadUccContentAsset", std::move(form), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// Group, type and number say which asset is meant; the two change fields carry the group and type
// it is to have afterwards, so pass the current values there to leave them as they are. Unlike an
// upload, this form has no assetPriceTypeCode.
void NetworkManager::UpdateUccContentAsset(const std::string& assetSeqNo, const std::string& assetTypeCode,
                                           const std::string& changeAssetGroupCode,
                                           const std::string& changeAssetTypeCode, const std::string& assetName,
                                           const std::string& assetDescriptionContent, Engine::Bytes assetData,
                                           Engine::Bytes assetImageData, const std::string& assetPriceMCoin,
                                           Action onSuccess, Action onFailure) {
  Engine::WebForm form =
      GetQuery({"assetGroupCode", kCreatorAssetGroupCode, "assetTypeCode", assetTypeCode, "assetSeqNo", assetSeqNo,
                "changeAssetGroupCode", changeAssetGroupCode, "changeAssetTypeCode", changeAssetTypeCode, "assetName",
                assetName, "assetDescriptionContent", assetDescriptionContent, "assetVersionNo", kUploadedVersionNo,
                "assetHashContent", kUploadedHashContent, "assetPriceMCoin", assetPriceMCoin});
  // Icon and bundle are part of every update, even when only a text or the price changes, so the
  // caller must have both at hand.
  AttachCreatorAsset(form, assetName, std::move(assetData), std::move(assetImageData));
  Post("UccAsset/UpdateUccContentAsset", std::move(form), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::UseInventoryItem(const std::string& groupCode, const std::string& typeCode, std::int32_t itemSeq,
                                      std::int32_t useCount, OnSuccess onSuccess, Action onFailure) {
  // The count is encrypted as decimal text: a useCount of 3 is the string "3" before encryption.
  // The other fields go out as they are.
  Engine::Result<std::string> count =
      StringUtility::AesEncrypt(std::to_string(useCount), StringUtility::DEFAULT_AES_KEY());
  // The result has to be tested before *count is read below. On failure no request is sent, and
  // onFailure runs at once, before this method returns, so callers must be ready for a callback
  // during the call.
  if (!count) {
    std::string line = "[UseInventoryItem] the use count cannot be encrypted: ";
    line += count.status().message();
    Engine::Debug::LogError(line);
    if (onFailure) onFailure();
    return;
  }
  Post("Inventory/UseInventoryItem",
       GetQuery({"userSeqNo", _userSeqNo, "itemGroupCode", groupCode, "itemTypeCode", typeCode, "itemSeqNo",
                 std::to_string(itemSeq), "useCount", *count}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

}  // namespace Plimora::Network
