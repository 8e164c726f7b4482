// MiboShopPanelUI: the base of every item shop: the catalogue of one backend item store as category
// tabs over a grid of item cells, page by page with only the newest request landing, the chosen items
// on a 3D preview stage filmed into a screen-size texture, and the store's logo or a creator's
// profile. The concrete shops fill in selection and purchase through the hooks. A managed panel owned
// by its GameObject; it owns the stage it makes at every show. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "plimora/backend/ItemStoreRecords.h"
#include "plimora/games/ItemStoreMarketTypeCodes.h"
#include "plimora/games/MiboShopItemCellUI.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/CategoryItemMovablePanelUI.h"
#include "plimora/ui/PreviewObjectController.h"
#include "plimora/ui/PreviewPlace.h"
#include "plimora/ui/ProfileUI.h"

namespace Plimora {

class MiboShopPanelUI : public UI::CategoryItemMovablePanelUI<MiboShopItemCellUI, ShopItemData> {
  using Base = UI::CategoryItemMovablePanelUI<MiboShopItemCellUI, ShopItemData>;

 public:
  static constexpr int defaultItemCountPerPage = 10000;
  // Far from everything else, so that the stage's camera sees only the stage.
  static constexpr Engine::Vector3 kPreviewPlacePosition{950, 0, 1000};
  static constexpr const char* kBoughtLabel = "구매함";

  // Set on the template; each may be absent.
  Engine::Ref<Engine::GameObject> _touchBlockObject;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _clearButton;
  Engine::Ref<Engine::Button> _shopLogoButton;
  Engine::Ref<Engine::Image> _shopLogoImage;
  Engine::Ref<UI::ProfileUI> _creatorUI;
  // The shop's store and categories (a data asset of the bundle), loaded at wake.
  std::string categoryDataPath;
  std::shared_ptr<ShopCategoryData> categoryData;

  Engine::Button* ConfirmButton() const { return _confirmButton.get(); }
  Engine::Button* ClearButton() const { return _clearButton.get(); }
  ItemStoreMarketTypeCodes MarketTypeCode() const { return _currentMarketTypeCode; }
  const std::optional<Network::ItemStore>& ItemStore() const { return itemStore; }
  UI::PreviewPlace* CurrentPreviewPlace() const { return _previewPlace.get(); }
  UI::PreviewObjectController* PreviewController() const { return _previewObjectController.get(); }
  const std::shared_ptr<Engine::RenderTexture>& PreviewRenderTexture() const { return _previewRenderTexture; }
  const std::string& CurrentTypeCode() const { return _currentTypeCode; }

  void ReloadItems(std::int32_t storeSeqNo, std::string groupCode, std::string categoryCode);
  // Started and not awaited; a newer request supersedes this one.
  void GetAssetList(int pageIndex);
  void AllButtonInteractable(bool enabled);
  void PurchaseItemsInteractableUpdate();
  // The item's object on the stage, or null (no preview objects, a failed or an overtaken load).
  Engine::Task<Engine::GameObject*> CreatePreviewObject(std::shared_ptr<ShopItemData> model);
  void DestroyPreviewObject(const std::shared_ptr<ShopItemData>& model);
  // Only https addresses leave for the phone's browser.
  static bool OpenInBrowser(const std::string& url);
  // The cell models of a catalogue page under the current query, in the page's order.
  std::vector<std::shared_ptr<ShopItemData>> ToShopItems(const Network::ResGetItemStoreContentAssetListByPage& page) const;

 protected:
  MiboShopPanelUI() = default;
  // Settings only: the copy makes its own stage, texture and requests.
  MiboShopPanelUI(const MiboShopPanelUI& other);

  // ---- hooks of the concrete shops ----
  virtual void InitLogo();
  virtual void ResetCategoryToggles();
  virtual UI::PreviewPlace* GetPreviewPlaceTemplate() { return nullptr; }
  virtual void OnPreviewPlaceCreated(UI::PreviewPlace* /*place*/) {}
  virtual void OnPreviewPlaceDestroy(UI::PreviewPlace* /*place*/) {}
  virtual float GetPreviewItemScale(const ShopItemData& /*model*/) { return 1; }
  virtual void OnConfirmButtonClicked() {}
  virtual void OnClearButtonClicked();
  virtual void OnPurchaseSuccess();
  // Logged; a refusal for a short balance shows the coin warning, any other failure a plain popup.
  virtual void OnPurchaseFail(const std::string& reason);
  virtual void OnPreviewObjectCreated(ShopItemData& /*model*/, Engine::GameObject* /*object*/) {}
  virtual void OnPreviewObjectDestroyed(ShopItemData& /*model*/) {}
  virtual void ShowOrHideCreatorProfile(const ShopItemData& model, bool show);
  // The usage code logged while the shop is shown; none by default.
  virtual const char* ShownMenuCode() const { return nullptr; }

  // ---- the list base ----
  MiboShopItemCellUI* UIItemBlueprintComponent() override;
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void BindEvent() override;
  void UnbindEvent() override;
  void OnCloseButtonClicked() override;
  void OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) override;
  void OnChangedCategory(int index) override;
  void OnPageChanged(int page) override;

  // The stage template at that bundle path, or null.
  static UI::PreviewPlace* LoadPreviewPlaceTemplate(std::string_view path);
  static void LogMenuUsage(const char* code);
  static void LogMenuOut(const char* code);

  void ModifyPreviewObjectPositionAndScale(const ShopItemData& model, Engine::GameObject* object);
  void CancelPreviewLoad() { ++_previewLoadSerial; }

  bool createPreviewObject = true;
  std::optional<Network::ItemStore> itemStore;

 private:
  void CreateCategoryButtons();
  void InitPreviewPlace();
  void DestroyPreviewPlace();
  void InitPreviewRenderTexture();
  void DestroyPreviewRenderTexture();
  void OnGetAssetList(const Network::ResGetItemStoreContentAssetListByPage& result);
  std::shared_ptr<ShopItemData> ToShopItem(const Network::ResGetItemStoreContentAssetListByPage::PurchaseAsset& entry) const;
  static Engine::Task<> SelectDefaultCategoryIfNotSelected(Engine::Ref<MiboShopPanelUI> self);
  static Engine::Task<> FetchPage(Engine::Ref<MiboShopPanelUI> self, Network::ReqGetItemStoreContentAssetListByPage request,
                                  int pageIndex, std::uint64_t serial);
  static Engine::Task<> LoadLogo(Engine::Ref<MiboShopPanelUI> self);

  std::int32_t _currentStoreNo = 0;
  std::string _currentGroupCode;
  std::string _currentTypeCode;
  ItemStoreMarketTypeCodes _currentMarketTypeCode = ItemStoreMarketTypeCodes::Default;
  Engine::Ref<UI::PreviewPlace> _previewPlace;
  Engine::Ref<UI::PreviewObjectController> _previewObjectController;
  std::shared_ptr<Engine::RenderTexture> _previewRenderTexture;
  std::uint64_t _pageSerial = 0;
  std::uint64_t _previewLoadSerial = 0;
  Engine::EventHandle _confirmListener = 0, _clearListener = 0, _logoListener = 0;
};

}  // namespace Plimora
