// MediaTesting: the media paths the dev backend lacks, answered from a small shelf of assets that the
// uploads fill: the own and space lists, upload (a new number, version 1) and replace (the next
// version), and files served from a temporary folder, where an uploaded file is kept under its
// asset's number and version. Handlers run on the backend's thread, so the shelf is locked. Tests only.
#pragma once

#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "apps/devbackend/DevBackend.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/session/SessionHelper.h"
#include <nlohmann/json.hpp>

namespace Plimora::Testing {

class MediaShelf {
 public:
  using Json = nlohmann::ordered_json;

  // Files under `files/` of the backend come from `folder`.
  void Serve(Dev::DevBackend& backend, const std::filesystem::path& folder) {
    base_ = backend.BaseUrl();
    folder_ = folder;
    backend.ServeFiles("files/", folder);
    backend.Handle("Asset/GetMyMediaAssetList", [this](const Dev::RecordedRequest& r) {
      return List(r.IntField("userSeqNo").value_or(0));
    });
    backend.Handle("Asset/GetSpaceMediaAssetList", [this](const Dev::RecordedRequest&) { return List(0); });
    backend.Handle("Asset/UploadMediaAsset", [this](const Dev::RecordedRequest& r) {
      std::lock_guard lock(mutex_);
      Json asset = Asset(++lastSeqNo_, r, 1);
      assets_.push_back(asset);
      return Dev::Reply::Envelope(200, "ok", asset);
    });
    backend.Handle("Asset/UpdateMediaAsset", [this](const Dev::RecordedRequest& r) {
      std::lock_guard lock(mutex_);
      for (Json& asset : assets_) {
        if (asset["assetSeqNo"] != r.IntField("assetSeqNo").value_or(-1)) continue;
        asset = Asset(asset["assetSeqNo"], r, asset["assetVersionNo"].get<int>() + 1);
        return Dev::Reply::Envelope(200, "ok", "updated");
      }
      return Dev::Reply::HttpError(400, 400, "no such asset");
    });
  }

  // An asset already on the shelf, or a new version of one; `file` is its name under the served
  // folder (or a full link).
  void Put(int seqNo, int spaceCode, int screenNo, int typeCode, const std::string& file, int version = 1,
           const std::string& description = "clip.mov") {
    std::lock_guard lock(mutex_);
    std::erase_if(assets_, [&](const Json& asset) { return asset["assetSeqNo"] == seqNo; });
    const bool link = file.rfind("https://", 0) == 0;
    assets_.push_back({{"assetSeqNo", seqNo},
                       {"assetName", "screen"},
                       {"assetFilePath", link ? file : base_ + "files/" + file},
                       {"assetDescriptionContent", description},
                       {"assetVersionNo", version},
                       {"assetHashContent", "0"},
                       {"assetTypeCode", typeCode},
                       {"assetScreenNo", screenNo},
                       {"assetSpaceCode", spaceCode}});
    lastSeqNo_ = std::max(lastSeqNo_, seqNo);
  }

 private:
  Dev::Reply List(int user) {
    std::lock_guard lock(mutex_);
    return Dev::Reply::Envelope(
        200, "ok", {{"userSeqNo", user}, {"totalItemCount", assets_.size()}, {"assetLists", Json(assets_)}});
  }
  Json Asset(int seqNo, const Dev::RecordedRequest& r, int version) const {
    const std::string link = r.Field("assetUrl").value_or("");
    std::string file = "upload.bin";
    if (const Dev::FilePart* part = r.File("assetFile")) {
      file = "upload_" + std::to_string(seqNo) + "_" + std::to_string(version) +
             std::filesystem::path(part->filename).extension().string();
      Engine::TestTempFolder::Write(folder_ / file, part->bytes);
    }
    return {{"assetSeqNo", seqNo},
            {"assetName", r.Field("assetName").value_or("")},
            {"assetFilePath", link.empty() ? base_ + "files/" + file : link},
            {"assetDescriptionContent", r.Field("assetDescriptionContent").value_or("")},
            {"assetVersionNo", version},
            {"assetHashContent", "0"},
            {"assetTypeCode", std::stoi(r.Field("assetTypeCode").value_or("0"))},
            {"assetScreenNo", r.IntField("assetScreenNo").value_or(0)},
            {"assetSpaceCode", std::stoi(r.Field("assetSpaceCode").value_or("0"))}};
  }

  std::mutex mutex_;
  std::vector<Json> assets_;
  std::string base_;
  std::filesystem::path folder_;
  int lastSeqNo_ = 0;
};

// Signed in as the default profile's user, with the shelf on the backend, the media service and the
// screens' templates.
class MediaTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    shelf.Serve(backend, served.path());
    MediaScreenBlueprints::Register();
    media = MediaAssetManager::Instance();
    user = SessionHelper::VisitUserSeq();
  }
  std::size_t Sent(const std::string& path) { return backend.Requests(path).size(); }
  std::string Url(const std::string& file) { return backend.BaseUrl() + "files/" + file; }
  // The error message of a failed await, empty when it did not fail.
  template <class T>
  std::string Failure(Engine::Task<T> task) {
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    try {
      task.Result();
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  MediaShelf shelf;
  Engine::TestTempFolder served;
  MediaAssetManager* media = nullptr;
  std::int32_t user = 0;
};

}  // namespace Plimora::Testing
