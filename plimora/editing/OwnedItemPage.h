// OwnedItemPage: one page of the user's owned shop items of one group and type, as the decorating
// panels list them: the cell models and the total count of the list. Main thread only.
//
//   std::optional<OwnedItemPage> page =
//       co_await OwnedItemPage::Fetch(groupCode, typeCode, pageIndex, perPage, "[PetDecorateEditUI]");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "plimora/editing/DecorateItemData.h"

namespace Plimora {

struct OwnedItemPage {
  int totalItemCount = 0;
  std::vector<std::shared_ptr<DecorateItemData>> models;

  // Page pageIndex (from 0) from "ItemStore/GetMyContentAssetListByPageV2"; none when the request
  // failed, which is logged under `owner`.
  static Engine::Task<std::optional<OwnedItemPage>> Fetch(std::string groupCode, std::string typeCode, int pageIndex,
                                                          int itemCountPerPage, std::string owner);
};

}  // namespace Plimora
