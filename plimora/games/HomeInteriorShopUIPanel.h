// HomeInteriorShopUIPanel: the home interior shop's list of home templates. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/games/HomeInteriorShopUICell.h"
#include "plimora/games/TemplateShopUIPanel.h"

namespace Plimora {

class HomeInteriorShopUIPanel : public TemplateShopUIPanel<HomeInteriorShopUICell> {
 public:
  static constexpr const char* kMenuCode = "2236";

  HomeInteriorShopUIPanel() = default;
  HomeInteriorShopUIPanel(const HomeInteriorShopUIPanel& other) = default;

 protected:
  const char* MenuCode() const override { return kMenuCode; }
  Network::Awaitable<Network::ResGetHomeTemplateListByPage> RequestList(Network::ReqGetListByPage request) override {
    return Network::MiboNetworkManager::Instance().GetHomeTemplateListByPage(request);
  }
};

}  // namespace Plimora
