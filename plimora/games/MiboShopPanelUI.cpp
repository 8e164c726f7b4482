/*
 * Runs a shop panel: category tabs choose what to request, each page of the reply becomes grid
 * cells, and an item can be loaded onto a preview stage that a camera draws into a texture. Tab
 * and page changes both end in GetAssetList, where a serial number marks the newest request so
 * that late replies are dropped; preview loads have a serial of their own. OnEnable builds the
 * stage and texture, and both OnDisable and the close button take them down, so the teardown
 * methods allow repeated calls. Coroutines hold a Ref to the panel and test it after waiting.
 */
#include "plimora/games/MiboShopPanelUI.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/json/JsonDocument.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeActivity.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/avatar/AsyncNetworkHelper.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/ShopCategoryToggle.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// The backend's refusal of a purchase the balance does not cover.
constexpr std::string_view kShopShortBalanceCode = "11151";
// Shown for every refusal except a short balance, which gets the coin warning instead.
constexpr const char* kShopPurchaseFailedText = "구매에 실패했습니다.\n잠시 후 다시 시도해주세요.";

// The refusal's envelope carries the code as a number or as decimal text.
bool ShopReplyIsShortBalance(const std::string& reply) {
  // A reply that is not a JSON object, or has no code, counts as an ordinary failure.
  Engine::Result<Engine::JsonDocument> body = Engine::JsonDocument::Parse(reply);
  if (!body || !body->Root().is_object()) return false;
  Engine::JsonNode::Lookup code = body->Root().Find("code");
  if (!code) return false;
  if (code.value.is_string()) return code.value.String() == kShopShortBalanceCode;
  // Both "11151" in quotes and the bare number match; a number is cut to a whole one before it is
  // turned into text.
  return code.value.is_number() && std::to_string(static_cast<std::int64_t>(code.value.Number())) == kShopShortBalanceCode;
}

}  // namespace

// Takes over only what is listed here. Listener ids, request serials, the stage and its texture
// belong to a running panel, so a copy starts without them and does not release another panel's
// texture.
MiboShopPanelUI::MiboShopPanelUI(const MiboShopPanelUI& other)
    : Base(other),
      _touchBlockObject(other._touchBlockObject),
      _confirmButton(other._confirmButton),
      _clearButton(other._clearButton),
      _shopLogoButton(other._shopLogoButton),
      _shopLogoImage(other._shopLogoImage),
      _creatorUI(other._creatorUI),
      categoryDataPath(other.categoryDataPath),
      categoryData(other.categoryData),
      createPreviewObject(other.createPreviewObject) {}

MiboShopItemCellUI* MiboShopPanelUI::UIItemBlueprintComponent() {
  auto* cell = ResourceManager::Load<Engine::GameObject>(MiboShopItemCellUI::kBlueprintPath, ".blueprint");
  return cell ? cell->GetComponent<MiboShopItemCellUI>() : nullptr;
}

void MiboShopPanelUI::Init() {
  // Data already set on the template wins over the path. With neither, the panel has no tabs and
  // looks up no logo.
  if (!categoryData && !categoryDataPath.empty())
    categoryData = ResourceManager::Load<ShopCategoryData>(categoryDataPath, ".asset");
  CreateCategoryButtons();
  InitLogo();
  Base::Init();
  _previewObjectController = gameObject()->GetComponentInChildren<UI::PreviewObjectController>(true);
}

void MiboShopPanelUI::CreateCategoryButtons() {
  if (!categoryData || !_categoryToggleGroup) return;
  auto* blueprint = ResourceManager::Load<Engine::GameObject>(ShopCategoryToggle::kBlueprintPath, ".blueprint");
  if (!blueprint) return;
  // Without a root of their own the tabs go under the toggle group.
  Engine::Transform* root = _categorysRoot ? _categorysRoot.get() : _categoryToggleGroup->transform();
  for (const ShopCategoryItem& item : categoryData->CategoryItems()) {
    Engine::GameObject* tab = Engine::Instantiate(blueprint, root, false);
    if (auto* toggle = tab->GetComponent<ShopCategoryToggle>()) toggle->Init(item);
  }
}

void MiboShopPanelUI::OnEnable() {
  Base::OnEnable();
  ResetCategoryToggles();
  // The stage must come before the texture, because InitPreviewRenderTexture points the stage's
  // camera at it and skips that step when there is no stage.
  InitPreviewPlace();
  InitPreviewRenderTexture();
  for (Engine::Button* button : {_confirmButton.get(), _clearButton.get()})
    if (button) button->SetInteractable(false);
  if (UserPoint* coins = UserPoint::Instance()) coins->OnSetCustomizingPosition();
  SelectDefaultCategoryIfNotSelected(Engine::Ref<MiboShopPanelUI>(this)).Forget();
  // The panel opens without the touch blocker even if a preview load was still running when it
  // last closed.
  if (_touchBlockObject) _touchBlockObject->SetActive(false);
  LogMenuUsage(ShownMenuCode());
}

void MiboShopPanelUI::OnDisable() {
  LogMenuOut(ShownMenuCode());
  // However the shop was closed, its stage and texture go with it.
  CancelPreviewLoad();
  // The stage goes first, so its camera lets go of the texture before the texture is released.
  DestroyPreviewPlace();
  DestroyPreviewRenderTexture();
  Base::OnDisable();
}

void MiboShopPanelUI::BindEvent() {
  Base::BindEvent();
  if (_confirmButton) _confirmListener = _confirmButton->onClick.AddListener([this] { OnConfirmButtonClicked(); });
  if (_clearButton) _clearListener = _clearButton->onClick.AddListener([this] { OnClearButtonClicked(); });
}

// Uses the ids kept by BindEvent, so only this panel's two listeners come off, and then clears
// them so that a later call does not name old ones.
void MiboShopPanelUI::UnbindEvent() {
  Base::UnbindEvent();
  if (_confirmButton) _confirmButton->onClick.RemoveListener(_confirmListener);
  if (_clearButton) _clearButton->onClick.RemoveListener(_clearListener);
  _confirmListener = _clearListener = 0;
}

void MiboShopPanelUI::ResetCategoryToggles() {
  for (Engine::Toggle* tab : CategoryToggles()) tab->SetIsOn(false);
  // The tabs are read again after being switched off, and the panel closes only if none is still
  // on. With no tabs at all the test also holds, so it closes then too.
  const std::vector<Engine::Toggle*> tabs = CategoryToggles();
  if (std::none_of(tabs.begin(), tabs.end(), [](Engine::Toggle* tab) { return tab->isOn(); })) OnClosePanel();
}

Engine::Task<> MiboShopPanelUI::SelectDefaultCategoryIfNotSelected(Engine::Ref<MiboShopPanelUI> self) {
  // Waiting until the end of the frame lets a category picked by whoever opened the panel stand;
  // tab 0 is chosen only if no tab is on by then.
  co_await Engine::WaitForEndOfFrame();
  if (!self) co_return;
  const std::vector<Engine::Toggle*> tabs = self->CategoryToggles();
  if (std::none_of(tabs.begin(), tabs.end(), [](Engine::Toggle* tab) { return tab->isOn(); })) self->SetCategoty(0);
}

void MiboShopPanelUI::OnChangedCategory(int index) {
  // An index outside the category list changes nothing: with four categories, 0 to 3 pass and -1
  // or 4 return here.
  if (!categoryData || index < 0 || index >= static_cast<int>(categoryData->CategoryItems().size())) return;
  OnOpenPanel();
  ReloadItems(categoryData->storeSeqNo, categoryData->code, categoryData->CategoryItems()[index].code);
}

void MiboShopPanelUI::ReloadItems(std::int32_t storeSeqNo, std::string groupCode, std::string categoryCode) {
  // These three fields must be set before the request: GetAssetList reads them, and ToShopItem
  // later copies them into each item.
  _currentStoreNo = storeSeqNo;
  _currentGroupCode = std::move(groupCode);
  _currentTypeCode = std::move(categoryCode);
  // If the reset itself asks for a page, that request is overtaken by the one below, which takes a
  // newer serial.
  if (UI::PageController* pages = _pageControllerData.Controller()) pages->ResetValues();
  GetAssetList(0);
}

void MiboShopPanelUI::OnPageChanged(int page) { GetAssetList(page); }

void MiboShopPanelUI::GetAssetList(int pageIndex) {
  // The controller's page size counts only when it is above zero; otherwise the default is used.
  const int perPage = _pageControllerData.Controller() && _pageControllerData.ItemCountPerPage() > 0
                          ? _pageControllerData.ItemCountPerPage()
                          : defaultItemCountPerPage;
  // Pages count from 0 in the panel and from 1 in the request, so pageIndex 0 asks for page 1.
  Network::ReqGetItemStoreContentAssetListByPage request{_currentStoreNo, _currentGroupCode, _currentTypeCode,
                                                         pageIndex + 1, perPage};
  // Each request takes the next serial. With 7 and 8 both under way, the reply to 7 is dropped
  // even if it arrives last.
  FetchPage(Engine::Ref<MiboShopPanelUI>(this), std::move(request), pageIndex, ++_pageSerial).Forget();
}

Engine::Task<> MiboShopPanelUI::FetchPage(Engine::Ref<MiboShopPanelUI> self,
                                          Network::ReqGetItemStoreContentAssetListByPage request, int pageIndex,
                                          std::uint64_t serial) {
  auto fetch = Network::MiboNetworkManager::Instance().GetItemStoreContentAssetListByPage(std::move(request));
  std::optional<Network::ResGetItemStoreContentAssetListByPage> page = co_await std::move(fetch);
  // Ends here if the panel was destroyed during the wait or a newer request has been made.
  if (!self || serial != self->_pageSerial) co_return;
  if (!page) {
    // A failed request empties the grid, so the items of the previous tab do not stay under the
    // new one.
    self->ClearItems();
    co_return;
  }
  UI::PageController* pages = self->_pageControllerData.Controller();
  if (pages && self->_pageControllerData.ItemCountPerPage() > 0) {
    pages->SetMaxPageCount(page->totalPageCount);
    pages->SetCurrentPage(pageIndex);
  }
  // Setting the page may have asked for it again; the newer request fills the cells then.
  if (serial != self->_pageSerial) co_return;
  self->OnGetAssetList(*page);
}

void MiboShopPanelUI::OnGetAssetList(const Network::ResGetItemStoreContentAssetListByPage& result) {
  // Drops a reply that names a category other than the one now selected.
  if (result.assetTypeCode.value_or("") != _currentTypeCode) return;
  RefreshItems(ToShopItems(result));
}

std::vector<std::shared_ptr<ShopItemData>> MiboShopPanelUI::ToShopItems(
    const Network::ResGetItemStoreContentAssetListByPage& page) const {
  std::vector<std::shared_ptr<ShopItemData>> models;
  models.reserve(page.purchaseAssetsList.size());
  for (const auto& entry : page.purchaseAssetsList) models.push_back(ToShopItem(entry));
  return models;
}

std::shared_ptr<ShopItemData> MiboShopPanelUI::ToShopItem(
    const Network::ResGetItemStoreContentAssetListByPage::PurchaseAsset& entry) const {
  auto item = std::make_shared<ShopItemData>();
  item->id = item->assetSeqNo = entry.assetSeqNo;
  item->name = item->assetName = entry.assetName.value_or("");
  // Type, group and store come from the panel's selection, not from the entry, so the reply must
  // belong to that selection. The serial check in FetchPage and the type check in OnGetAssetList
  // come before this for that reason.
  item->typeCode = _currentTypeCode;
  item->groupCode = _currentGroupCode;
  item->storeNo = _currentStoreNo;
  item->assetImageFilePath = entry.assetImageFilePath.value_or("");
  item->assetPriceMCoin = entry.assetPriceMCoin;
  item->assetUrlPath = entry.assetUrlPath.value_or("");
  item->purchaseAssetsYn = entry.purchaseAssetsYn;
  item->registrationUserSeqNo = entry.registrationUserSeqNo;
  item->registrationUserNickName = entry.registrationUserNickName.value_or("");
  item->registrationUserProfileImageFilePath = entry.registrationUserPrpfileImageFilePath.value_or("");
  // Only the exact text "Y" marks a new item; an absent value does not.
  item->assetNewItemYn = entry.assetNewItemYn.value_or("") == "Y";
  item->assetTagTypeCode = entry.assetTagTypeCode.value_or("");
  // An owned item shows the bought label in place of its price; otherwise a price of 300 shows as
  // "300".
  item->label = item->purchaseAssetsYn ? kBoughtLabel : std::to_string(item->assetPriceMCoin);
  item->iconURL = item->assetImageFilePath;
  return item;
}

void MiboShopPanelUI::OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) {
  if (cell && cell->Model()) ShowOrHideCreatorProfile(*cell->Model(), on);
}

void MiboShopPanelUI::ShowOrHideCreatorProfile(const ShopItemData& model, bool show) {
  // Profiles appear only in creator shops. LoadLogo sets the market type once the store list has
  // arrived.
  if (_currentMarketTypeCode != ItemStoreMarketTypeCodes::Creator || !_creatorUI) return;
  // The parent is switched together with the profile, since LoadLogo hides that parent at the
  // start. A profile without a parent is switched itself.
  Engine::GameObject* holder = _creatorUI->transform()->parent() ? _creatorUI->transform()->parent()->gameObject()
                                                                 : _creatorUI->gameObject();
  if (show) {
    // An item without a nickname leaves the holder as it was.
    if (model.registrationUserNickName.empty()) return;
    holder->SetActive(true);
    // The nickname is text chosen by a user, so its markup is escaped and shown as typed instead
    // of changing the label's style.
    _creatorUI->SetProfile(model.registrationUserProfileImageFilePath,
                           Engine::RichTextMarkup::Escape(model.registrationUserNickName), false);
    return;
  }
  _creatorUI->SetProfile(std::string(), std::string(), false);
  holder->SetActive(false);
}

void MiboShopPanelUI::AllButtonInteractable(bool enabled) {
  for (Engine::Button* button : {_confirmButton.get(), _clearButton.get()})
    if (button) button->SetInteractable(enabled);
  SetAllCategorysInteractable(enabled);
  SetAllItemsInteractable(enabled);
}

// Sets each cell's toggle from ownership again, which matters after AllButtonInteractable has
// passed one value to the whole grid.
void MiboShopPanelUI::PurchaseItemsInteractableUpdate() {
  for (MiboShopItemCellUI* cell : Items())
    if (cell) cell->PurchaseInteractableUpdate();
}

void MiboShopPanelUI::OnClearButtonClicked() {
  CancelPreviewLoad();
  for (MiboShopItemCellUI* cell : Items())
    if (cell && cell->Toggle()) cell->Toggle()->SetIsOn(false);
}

void MiboShopPanelUI::OnPurchaseSuccess() {
  // The choice is dropped, the balance is loaded again and the same page is requested anew, so
  // that ownership comes from the backend. The page is kept at 0 or above: a current page of -1
  // asks for page 0.
  OnClearButtonClicked();
  if (UserPoint* coins = UserPoint::Instance()) coins->LoadUserPointData();
  const UI::PageController* pages = _pageControllerData.Controller();
  GetAssetList(pages ? std::max(0, pages->CurrentPage()) : 0);
}

void MiboShopPanelUI::OnPurchaseFail(const std::string& reason) {
  Engine::Debug::Log("구매실패! " + reason);
  // A short balance leads to the coin warning alone; the general popup below is for the other
  // refusals.
  if (ShopReplyIsShortBalance(reason)) {
    if (UserPoint* coins = UserPoint::Instance()) coins->ShowPointWarningPopup();
    return;
  }
  if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                        UI::setContent(kShopPurchaseFailedText))
    popup->Show();
}

void MiboShopPanelUI::OnCloseButtonClicked() {
  // The counterpart of OnSetCustomizingPosition in OnEnable.
  if (UserPoint* coins = UserPoint::Instance()) coins->OnSetOriginPosition();
  CancelPreviewLoad();
  ResetCategoryToggles();
  DestroyPreviewPlace();
  DestroyPreviewRenderTexture();
  // If deactivating runs OnDisable, its teardown finds the stage and texture already gone and does
  // nothing more.
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  Base::OnCloseButtonClicked();
}

// ---- the logo ------------------------------------------------------------------------------

void MiboShopPanelUI::InitLogo() { LoadLogo(Engine::Ref<MiboShopPanelUI>(this)).Forget(); }

// The logo stays hidden unless every step succeeds: a known store of the default type, an image
// path, a link and a loaded picture. Each early return leaves the button off.
Engine::Task<> MiboShopPanelUI::LoadLogo(Engine::Ref<MiboShopPanelUI> self) {
  if (self->_shopLogoButton) self->_shopLogoButton->gameObject()->SetActive(false);
  if (self->_creatorUI && self->_creatorUI->transform()->parent())
    self->_creatorUI->transform()->parent()->gameObject()->SetActive(false);
  if (!self->categoryData) co_return;
  std::optional<Network::ItemStoreList> stores = co_await Network::MiboNetworkManager::Instance().GetItemStoreList();
  if (!self || !stores) co_return;
  const Network::ItemStore* store = stores->GetItemStore(self->categoryData->storeSeqNo);
  if (!store) co_return;
  // The found store lies inside the local list, so the panel keeps a copy that outlasts this
  // coroutine.
  self->itemStore = *store;
  const std::string maker = store->itemStoreMakerTypeCode.value_or("");
  // "2902" selects the creator type and "2901" the default one; another code leaves the type
  // unchanged.
  if (maker == "2902") self->_currentMarketTypeCode = ItemStoreMarketTypeCodes::Creator;
  else if (maker == "2901") self->_currentMarketTypeCode = ItemStoreMarketTypeCodes::Default;
  const std::string image = store->itemStoreImageFilePath.value_or("");
  const std::string url = store->itemStoreUrlPath.value_or("");
  if (self->_currentMarketTypeCode != ItemStoreMarketTypeCodes::Default || image.empty() || url.empty()) co_return;
  std::shared_ptr<Engine::Texture2D> picture = co_await Network::MiboNetworkManager::Instance().RequestTexture(image);
  // The panel or its button may have gone while the picture was loading, so both are tested again.
  if (!self || !picture || !self->_shopLogoButton) co_return;
  if (self->_shopLogoImage)
    self->_shopLogoImage->SetSprite(Engine::Sprite::Create(
        picture, Engine::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
        {0.5f, 0.5f}));
  // Removing the earlier listener first keeps one tap from opening the page twice when the logo is
  // loaded again.
  self->_shopLogoButton->onClick.RemoveListener(self->_logoListener);
  // The link is captured by value because the coroutine's locals no longer exist when the button
  // is tapped.
  self->_logoListener = self->_shopLogoButton->onClick.AddListener([url] { OpenInBrowser(url); });
  self->_shopLogoButton->gameObject()->SetActive(true);
}

bool MiboShopPanelUI::OpenInBrowser(const std::string& url) {
  std::string scheme = url.substr(0, 8);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  // A size of exactly 8 means that nothing follows the scheme.
  if (scheme != "https://" || url.size() == 8) {
    Engine::Debug::LogWarning("상점 주소가 https가 아니어서 열지 않았습니다.");
    return false;
  }
  Engine::NativeActivity::openURL(url);
  return true;
}

void MiboShopPanelUI::LogMenuUsage(const char* code) {
  // A null code logs nothing, so a shop without a menu code can pass null.
  if (auto* client = Network::NetworkManager::GetInstance(); client && code) client->CreateUserMenuUsage(code);
}

void MiboShopPanelUI::LogMenuOut(const char* code) {
  if (auto* client = Network::NetworkManager::GetInstance(); client && code) client->CreateUserMenuOut(std::string(code));
}

// ---- the preview stage ---------------------------------------------------------------------

UI::PreviewPlace* MiboShopPanelUI::LoadPreviewPlaceTemplate(std::string_view path) {
  auto* stage = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  return stage ? stage->GetComponent<UI::PreviewPlace>() : nullptr;
}

void MiboShopPanelUI::InitPreviewPlace() {
  // Removes an earlier stage first, so the panel holds one at most.
  DestroyPreviewPlace();
  UI::PreviewPlace* blueprint = GetPreviewPlaceTemplate();
  if (!blueprint) return;
  UI::PreviewPlace* place = Engine::Instantiate(blueprint);
  place->transform()->SetLocalPosition(kPreviewPlacePosition);
  // Stored before the hook runs, so OnPreviewPlaceCreated can already use the member.
  _previewPlace = place;
  OnPreviewPlaceCreated(place);
}

void MiboShopPanelUI::DestroyPreviewPlace() {
  UI::PreviewPlace* place = _previewPlace.get();
  // Cleared before the hook and the destruction, so a nested or repeated call finds no stage and
  // returns.
  _previewPlace = nullptr;
  if (!place) return;
  OnPreviewPlaceDestroy(place);
  if (place->PlaceCamera()) place->PlaceCamera()->SetTargetTexture(nullptr);
  Engine::Destroy(place->gameObject());
}

void MiboShopPanelUI::InitPreviewRenderTexture() {
  // The old texture is released first; overwriting the member would lose it without a release.
  DestroyPreviewRenderTexture();
  _previewRenderTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 24);
  if (_previewPlace && _previewPlace->PlaceCamera()) _previewPlace->PlaceCamera()->SetTargetTexture(_previewRenderTexture);
  if (_previewObjectController && _previewObjectController->PreviewImage())
    _previewObjectController->PreviewImage()->SetTexture(_previewRenderTexture);
}

void MiboShopPanelUI::DestroyPreviewRenderTexture() {
  if (!_previewRenderTexture) return;
  // The image lets go of the texture before it is released, so it does not go on showing a texture
  // that may be reused.
  if (_previewObjectController && _previewObjectController->PreviewImage())
    _previewObjectController->PreviewImage()->SetTexture(nullptr);
  Engine::RenderTexture::ReleaseTemporary(_previewRenderTexture.get());
  _previewRenderTexture.reset();
}

Engine::Task<Engine::GameObject*> MiboShopPanelUI::CreatePreviewObject(std::shared_ptr<ShopItemData> model) {
  if (!createPreviewObject || !model) co_return nullptr;
  // Taken before the wait, since the panel can be destroyed during the load; afterwards members
  // are reached only through this Ref.
  Engine::Ref<MiboShopPanelUI> self(this);
  const std::uint64_t serial = ++_previewLoadSerial;
  if (_touchBlockObject) _touchBlockObject->SetActive(true);
  Engine::Transform* parent = _previewPlace ? _previewPlace->ProductRoot() : nullptr;
  Engine::GameObject* object =
      co_await AsyncNetworkHelper::LoadContentAsset(model->groupCode, model->typeCode, model->assetSeqNo, parent);
  // Held as a Ref because the object can be destroyed along with the stage it was loaded under.
  Engine::Ref<Engine::GameObject> loaded(object);
  if (!self) {
    // With the panel gone nothing else would remove the object, so it is destroyed here.
    if (loaded) Engine::Destroy(loaded.get());
    co_return nullptr;
  }
  // Only the newest load hides the blocker: an older one that ends first must not open the screen.
  if (serial == self->_previewLoadSerial && self->_touchBlockObject) self->_touchBlockObject->SetActive(false);
  if (!loaded) co_return nullptr;
  // A newer load has taken over. If loads 4 and 5 are running and 4 ends, its object is destroyed
  // here and the blocker stays until 5 ends.
  if (serial != self->_previewLoadSerial) {
    Engine::Destroy(loaded.get());
    co_return nullptr;
  }
  // Kept in the model so that DestroyPreviewObject can find it later.
  model->previewObject = loaded;
  self->ModifyPreviewObjectPositionAndScale(*model, loaded.get());
  self->OnPreviewObjectCreated(*model, loaded.get());
  co_return loaded.get();
}

void MiboShopPanelUI::ModifyPreviewObjectPositionAndScale(const ShopItemData& model, Engine::GameObject* object) {
  if (!object) return;
  const std::vector<Engine::Collider*> colliders = object->GetComponentsInChildren<Engine::Collider>(true);
  // Without colliders there is no lowest point to measure, so the object keeps the transform it
  // was loaded with.
  if (colliders.empty()) return;
  // Collider bounds can lag behind transforms that have just changed, so they are synced before
  // being read.
  Engine::Physics::SyncTransforms();
  float minY = std::numeric_limits<float>::max();
  for (const Engine::Collider* collider : colliders) minY = std::min(minY, collider->bounds().min().y);
  const float placeY = _previewPlace ? _previewPlace->transform()->position().y : 0;
  const float scale = GetPreviewItemScale(model);
  // Lifts the object by the gap between its lowest point and the stage, multiplied by the scale
  // because that gap grows with the object. A bottom at 9.5, a stage at 10 and a scale of 2 give a
  // height of 1.
  object->transform()->SetLocalPosition({0, (placeY - minY) * scale, 0});
  object->transform()->SetLocalRotation(Engine::Quaternion::identity());
  object->transform()->SetLocalScale({scale, scale, scale});
}

void MiboShopPanelUI::DestroyPreviewObject(const std::shared_ptr<ShopItemData>& model) {
  // Returns early when there is no live preview object, so the hook below runs only after one was
  // really removed.
  if (!model || !createPreviewObject || !model->previewObject) return;
  Engine::Destroy(model->previewObject.get());
  // Cleared before the hook, so the hook and later calls see a model without a preview.
  model->previewObject = nullptr;
  OnPreviewObjectDestroyed(*model);
}

}  // namespace Plimora
