// The resource list and bundles of the lobby tests: five small real bundle files served by the dev
// backend under "files/bundles/", and the version service's list naming them, with the files' own
// sizes and CRCs. Tests only; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/devbackend/DevBackend.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Crc32.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/BundleUtility.h"

namespace Plimora::Testing {

class ServedBundles {
 public:
  static constexpr const char* kList = "Version/GetVersionResource";

  explicit ServedBundles(Dev::DevBackend& backend) : backend_(backend) {
    backend.ServeFiles("files/bundles/", folder_.path());
    for (std::string_view name : BundleUtility::AllAssetBundleFileNames) {
      files_.push_back(Engine::BundleFile::Write({std::string(name), {}, {}, {}}));
      Engine::TestTempFolder::Write(folder_.path() / std::string(name),
                                    std::string(files_.back().begin(), files_.back().end()));
    }
    ScriptList();
  }
  // Scripts the list; an empty total means the files' sum.
  void ScriptList(const std::string& total = {}) {
    nlohmann::ordered_json list = {{"releaseVersionNo", 1}, {"majorVersionNo", 0}, {"minorVersionNo", 0}};
    std::uint64_t sum = 0;
    hash_.clear();
    for (std::size_t i = 0; i < files_.size(); ++i) {
      const std::uint32_t crc = Engine::Crc32::Of(files_[i]);
      hash_ += std::to_string(crc);
      list["assetList"].push_back({{"resourceAssetFilePath", "files/bundles/" + std::string(Name(i))},
                                   {"resourceAssetVersionNo", 1},
                                   {"resourceAssetHashContent", crc},
                                   {"resourceAssetFileSize", std::to_string(files_[i].size())}});
      sum += files_[i].size();
    }
    list["totalResourceAssetFileSize"] = total.empty() ? std::to_string(sum) : total;
    backend_.Script(kList, Dev::Reply::Envelope(200, "success", list));
  }
  // The hash text of the scripted list, as the gate stores it.
  const std::string& Hash() const { return hash_; }
  static std::string_view Name(std::size_t i) { return BundleUtility::AllAssetBundleFileNames[i]; }

 private:
  Dev::DevBackend& backend_;
  Engine::TestTempFolder folder_;
  std::vector<Engine::Bytes> files_;
  std::string hash_;
};

}  // namespace Plimora::Testing
