// TemplateShopUICellData: the list-cell model of the template shops and the bought-interior list: the
// standard cell model, the address of the template's file and, in the shops, the template record it
// came from. Plain object held by std::shared_ptr; main thread only.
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
  explicit TemplateShopUICellData(const Network::ResGetHomeTemplateListByPage::HomeTemplate& record)
      : ImageItemData(record.homeTemplateSeqNo, record.homeTemplateName.value_or(""),
                      record.homeTemplateImageFilePath.value_or(""), record.homeTemplateName.value_or("")),
        templateFilePath(record.homeTemplateFilePath.value_or("")),
        template_(record) {}
};

}  // namespace Plimora
