// TownTemplateShopUIPanel: the town template shop's list of town templates. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/games/TemplateShopUIPanel.h"
#include "plimora/games/TownTemplateShopUICell.h"

namespace Plimora {

class TownTemplateShopUIPanel : public TemplateShopUIPanel<TownTemplateShopUICell> {
 public:
  static constexpr const char* kMenuCode = "2237";

  TownTemplateShopUIPanel() = default;
  TownTemplateShopUIPanel(const TownTemplateShopUIPanel& other) = default;

 protected:
  const char* MenuCode() const override { return kMenuCode; }
  Network::Awaitable<Network::ResGetHomeTemplateListByPage> RequestList(Network::ReqGetListByPage request) override {
    return Network::MiboNetworkManager::Instance().GetTownTemplateListByPage(request);
  }
};

}  // namespace Plimora
