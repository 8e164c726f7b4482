// ItemStoreService: the items users own in the item store ("ItemStore/GetMyContentAssetListByPageV2"),
// seeded from the profile's optional owneditems.json: every signed-in user owns the listed items,
// read by group (when asked) and type, page by page. Read-only once loaded; owned by the Profile;
// any thread.
#pragma once

#include <string>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class ItemStoreService {
public:
  explicit ItemStoreService(const AccountService& accounts) : accounts_(accounts) {}

  // {"items": [{"assetSeqNo": 2201, "assetName": "…", "assetGroupCode": "2502", "assetTypeCode": "7202",
  //             "assetImageFilePath": ""}]}
  Status Load(const Json& document, const std::string& where);
  Reply OwnedPage(const RecordedRequest& request) const;

private:
  struct Item {
    long long seqNo = 0;
    std::string name;
    std::string groupCode;
    std::string typeCode;
    std::string imagePath;
  };

  const AccountService& accounts_;
  std::vector<Item> items_;
};

}  // namespace Plimora::Dev
