// The records of the template pages of the item store: home templates (the town templates on sale
// come in the same record), the home templates the user bought, and the education town templates.
// "Y" in myPurchaseYn marks one already bought. Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

// Entries in all pages, pages, entries per page, and this page's number counted from 1.
struct TemplatePageBlock {
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
};
PLIMORA_JSON_RECORD(TemplatePageBlock, totalItemCount, totalPageCount, itemCountPage, pageNo)

struct ResGetHomeTemplateListByPage : TemplatePageBlock {
  struct HomeTemplate {
    std::int32_t homeTemplateSeqNo = 0;
    OptionalText homeTemplateName;
    OptionalText homeTemplateFilePath;
    OptionalText homeTemplateImageFilePath;
    OptionalText homeTemplateDetailImage1FilePath;
    OptionalText homeTemplateDetailImage2FilePath;
    OptionalText homeTemplateDetailImage3FilePath;
    OptionalText homeTemplatePriceTypeCode;
    OptionalText homeTemplatePriceTypeCodeName;
    std::int32_t homeTemplatePriceMCoin = 0;
    OptionalText myPurchaseYn;

    bool myPurchaseYnToBool() const { return myPurchaseYn == "Y"; }
  };

  std::vector<HomeTemplate> homeTemplateList;
};
PLIMORA_JSON_RECORD(ResGetHomeTemplateListByPage::HomeTemplate, homeTemplateSeqNo, homeTemplateName,
                    homeTemplateFilePath, homeTemplateImageFilePath, homeTemplateDetailImage1FilePath,
                    homeTemplateDetailImage2FilePath, homeTemplateDetailImage3FilePath, homeTemplatePriceTypeCode,
                    homeTemplatePriceTypeCodeName, homeTemplatePriceMCoin, myPurchaseYn)
PLIMORA_JSON_RECORD_DERIVED(ResGetHomeTemplateListByPage, TemplatePageBlock, homeTemplateList)

struct ResGetMyHomeTemplateListByPage : TemplatePageBlock {
  struct HomeTemplate {
    std::int32_t homeTemplateSeqNo = 0;
    OptionalText homeTemplateName;
    OptionalText homeTemplateFilePath;
    OptionalText homeTemplateImageFilePath;
  };

  std::vector<HomeTemplate> purchaseHomeTemplateList;
};
PLIMORA_JSON_RECORD(ResGetMyHomeTemplateListByPage::HomeTemplate, homeTemplateSeqNo, homeTemplateName,
                    homeTemplateFilePath, homeTemplateImageFilePath)
PLIMORA_JSON_RECORD_DERIVED(ResGetMyHomeTemplateListByPage, TemplatePageBlock, purchaseHomeTemplateList)

struct ResGetEducationTownListByPage : TemplatePageBlock {
  // Keys as the backend writes them, capital first.
  struct EducationTownTemplateResult {
    std::int32_t EducationTownTemplateSeqNo = 0;
    OptionalText EducationTownName;
    OptionalText EducationTownFilePath;
    OptionalText EducationTownImageFilePath;
    OptionalText EducationTownPriceTypeCode;
    OptionalText EducationTownPriceTypeCodeName;
    std::int32_t EducationTownPriceMCoin = 0;
    OptionalText myPurchaseYn;

    bool myPurchaseYnToBool() const { return myPurchaseYn == "Y"; }
  };

  std::vector<EducationTownTemplateResult> homeTemplateList;  // education towns, under the home key
};
PLIMORA_JSON_RECORD(ResGetEducationTownListByPage::EducationTownTemplateResult, EducationTownTemplateSeqNo,
                    EducationTownName, EducationTownFilePath, EducationTownImageFilePath, EducationTownPriceTypeCode,
                    EducationTownPriceTypeCodeName, EducationTownPriceMCoin, myPurchaseYn)
PLIMORA_JSON_RECORD_DERIVED(ResGetEducationTownListByPage, TemplatePageBlock, homeTemplateList)

}  // namespace Plimora::Network
