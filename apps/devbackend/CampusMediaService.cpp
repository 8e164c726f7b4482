/*
 * Keeps a list of link assets for the campus screens and answers uploads, space lists and
 * deletions from it. Upload lets in only campus spaces and https links, so SpaceList can filter by
 * space code alone and needs no campus check. Uploads, lists and deletions share the list under
 * mutex_.
 */
#include "apps/devbackend/CampusMediaService.h"

#include <algorithm>
#include <optional>

namespace Plimora::Dev {
namespace {

// The screens play a link on every visitor's client: only an https address is kept.
bool IsSiteLink(const std::string& link) { return link.starts_with("https://") && link.size() > 8; }

}  // namespace

// A space missing from this list cannot receive uploads, so a new campus space has to be added
// here.
bool CampusMediaService::IsCampusSpace(int spaceCode) {
  for (int campus : {4516, 4517, 4528, 4534, 4546, 4566, 4639})
    if (spaceCode == campus) return true;
  return false;
}

std::vector<std::pair<std::string, CampusMediaService::Answer>> CampusMediaService::Routes() {
  return {{"Asset/GetSpaceMediaAssetList", [this](const RecordedRequest& r) { return SpaceList(r); }},
          {"Asset/UploadMediaAsset", [this](const RecordedRequest& r) { return Upload(r); }},
          {"Asset/DeleteMediaAsset", [this](const RecordedRequest& r) { return Delete(r); }}};
}

// Version and hash are fixed values, the same for each asset. Upload and SpaceList both use this
// shape, so they report an asset alike.
Json CampusMediaService::Record(const Asset& asset) {
  return {{"assetSeqNo", asset.seqNo},           {"assetName", asset.name},
          {"assetFilePath", asset.link},          {"assetDescriptionContent", asset.description},
          {"assetVersionNo", 1},                  {"assetHashContent", "0"},
          {"assetTypeCode", asset.typeCode},      {"assetScreenNo", asset.screenNo},
          {"assetSpaceCode", asset.spaceCode}};
}

Reply CampusMediaService::SpaceList(const RecordedRequest& request) const {
  // A missing code becomes 0, which is no campus space, so the list comes back empty.
  const int space = request.IntField("spaceCode").value_or(0);
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Asset& asset : assets_)
    if (asset.spaceCode == space) list.push_back(Record(asset));
  return Reply::Envelope(200, "ok", {{"userSeqNo", 0}, {"totalItemCount", list.size()}, {"assetLists", list}});
}

Reply CampusMediaService::Upload(const RecordedRequest& request) {
  // The values follow the member order of Asset: number, space, screen, type, then the texts. The
  // four leading ints would swap silently if that order changed.
  Asset asset{0,
              request.IntField("assetSpaceCode").value_or(0),
              request.IntField("assetScreenNo").value_or(0),
              request.IntField("assetTypeCode").value_or(0),
              request.Field("assetName").value_or(""),
              request.Field("assetUrl").value_or(""),
              request.Field("assetDescriptionContent").value_or("")};
  if (!IsCampusSpace(asset.spaceCode)) return Bad("only the campus's screens keep media here");
  if (!IsSiteLink(asset.link)) return Bad("a campus screen keeps only an https link");
  std::lock_guard lock(mutex_);
  asset.seqNo = nextSeqNo_++;
  // A copy is stored, because the reply is still built from asset. An earlier link for the same
  // screen is not replaced; both stay listed until deleted.
  assets_.push_back(asset);
  return Reply::Envelope(200, "ok", Record(asset));
}

Reply CampusMediaService::Delete(const RecordedRequest& request) {
  const std::optional<int> seqNo = request.IntField("assetSeqNo");
  std::lock_guard lock(mutex_);
  // A missing number is an empty optional, equal to no asset, and ends in the refusal below.
  const auto found = std::find_if(assets_.begin(), assets_.end(), [&](const Asset& a) { return a.seqNo == seqNo; });
  if (found == assets_.end()) return Bad("no such asset");
  assets_.erase(found);
  return Reply::Envelope(200, "ok", "deleted");
}

}  // namespace Plimora::Dev
