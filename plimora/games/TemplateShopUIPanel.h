// TemplateShopUIPanel<TCell>: the list of a template shop: every time it is shown it loads the whole
// list (up to 1000 templates) and binds it to its cells; a failed load keeps the cells. The menu code
// is logged when the UI manager opens and closes it. A managed panel owned by its GameObject; main
// thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/async/Task.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/TemplateShopUICell.h"
#include "plimora/ui/ItemPanelUIBase.h"

namespace Plimora {

template <class TCell>
class TemplateShopUIPanel : public UI::ItemPanelUIBase<TemplateShopUICell, TemplateShopUICellData> {
  using Base = UI::ItemPanelUIBase<TemplateShopUICell, TemplateShopUICellData>;

 public:
  static constexpr int kTemplatesPerLoad = 1000;

  void OnOpenUI() override {
    if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuUsage(MenuCode());
  }
  void OnCloseUI() override {
    if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuOut(std::string(MenuCode()));
  }
  void LoadData() { Load(Engine::Ref<TemplateShopUIPanel>(this)).Forget(); }

 protected:
  TemplateShopUIPanel() = default;
  TemplateShopUIPanel(const TemplateShopUIPanel& other) = default;

  virtual const char* MenuCode() const = 0;
  virtual Network::Awaitable<Network::ResGetHomeTemplateListByPage> RequestList(Network::ReqGetListByPage request) = 0;

  TemplateShopUICell* UIItemBlueprintComponent() override {
    auto* cell = ResourceManager::Load<Engine::GameObject>(TCell::kBlueprintPath, ".blueprint");
    return cell ? cell->template GetComponent<TemplateShopUICell>() : nullptr;
  }
  void OnEnable() override {
    Base::OnEnable();
    LoadData();
  }

 private:
  static Engine::Task<> Load(Engine::Ref<TemplateShopUIPanel> self) {
    std::optional<Network::ResGetHomeTemplateListByPage> list =
        co_await self->RequestList({0, 1, kTemplatesPerLoad});
    if (!self || !list) co_return;
    std::vector<std::shared_ptr<TemplateShopUICellData>> models;
    models.reserve(list->homeTemplateList.size());
    for (const auto& record : list->homeTemplateList) models.push_back(std::make_shared<TemplateShopUICellData>(record));
    self->RefreshItems(models);
  }
};

}  // namespace Plimora
