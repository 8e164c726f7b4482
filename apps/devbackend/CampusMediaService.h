// CampusMediaService: what the office campus's shared screens show, kept in memory: the link each
// screen was given ("Asset/UploadMediaAsset" with an https "assetUrl" for a campus space), the space
// lists ("Asset/GetSpaceMediaAssetList"; other spaces list nothing) and the deletions that clear a
// screen ("Asset/DeleteMediaAsset"). Files are not kept: a campus upload without a link is refused.
// The profile checks the token before any of them. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class CampusMediaService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  // The campus's space codes: the grounds, the floors and the secret rooms.
  static bool IsCampusSpace(int spaceCode);

  explicit CampusMediaService(const AccountService& accounts) : accounts_(accounts) {}

  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Asset {
    int seqNo = 0, spaceCode = 0, screenNo = 0, typeCode = 0;
    std::string name, link, description;
  };

  Reply SpaceList(const RecordedRequest& request) const;
  Reply Upload(const RecordedRequest& request);
  Reply Delete(const RecordedRequest& request);
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }
  static Json Record(const Asset& asset);

  const AccountService& accounts_;
  mutable std::mutex mutex_;
  std::vector<Asset> assets_;
  int nextSeqNo_ = 1;
};

}  // namespace Plimora::Dev
