// DecorateItemData: the model of a decorating catalogue cell: the list model (id, name, icon
// address) plus whether the item is new to the user and its tag type code. A plain object held by
// std::shared_ptr; main thread only.
#pragma once

#include <string>

#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class DecorateItemData : public UI::ImageItemData {
 public:
  using ImageItemData::ImageItemData;

  bool assetNewItemYn = false;
  std::string assetTagTypeCode;
};

}  // namespace Plimora
