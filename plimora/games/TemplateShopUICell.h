// TemplateShopUICell: one template of a template shop: picture, name, price, a buy button (what it
// buys is the concrete cell's) and a detail button that opens the template's detail view. Owned by
// its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/games/TemplateShopUICellData.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class TemplateShopUICell : public UI::ImageItemUIBase<TemplateShopUICellData> {
 public:
  // Set on the template; the buttons may be absent.
  Engine::Ref<Engine::Text> priceText;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Button> detailViewButton;

  TemplateShopUICell() = default;
  TemplateShopUICell(const TemplateShopUICell& other)
      : ImageItemUIBase(other), priceText(other.priceText), buyButton(other.buyButton), detailViewButton(other.detailViewButton) {}

  virtual void OnBuyButtonClicked() {}
  virtual void OnDetailViewButtonClicked();

  // A cell of the home or the town shop.
  template <class Cell>
  static void BuildTemplate(Engine::GameObject& root);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAssignedModel(const std::shared_ptr<TemplateShopUICellData>& model) override;
  const Network::ResGetHomeTemplateListByPage::HomeTemplate* Record() const {
    return Model() && Model()->template_ ? &*Model()->template_ : nullptr;
  }

 private:
  static void BuildFrame(Engine::GameObject& root, TemplateShopUICell& cell);

  Engine::EventHandle _buyListener = 0, _detailListener = 0;
};

template <class Cell>
void TemplateShopUICell::BuildTemplate(Engine::GameObject& root) {
  BuildFrame(root, *root.AddComponent<Cell>());
}

}  // namespace Plimora
