// TemplateShopUICellData: the list-cell model of the home-template shop: the standard cell model, the
// address of the template's home file and, in the shop, the template record it came from. So far
// only what the bought-interior list uses; the shop comes with its own work. Plain object held by
// std::shared_ptr; main thread only.
#pragma once

#include <optional>
#include <string>

#include "plimora/backend/TemplateRecords.h"
#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class TemplateShopUICellData : public UI::ImageItemData {
 public:
  std::string templateFilePath;
  std::optional<Network::ResGetHomeTemplateListByPage::HomeTemplate> template_;

  TemplateShopUICellData() = default;
};

}  // namespace Plimora
