/*
 * Fills a toggle list with the home templates the user has bought and, on confirmation, downloads
 * the chosen one and passes its home JSON to the twin-home flow. BindEvent hooks the button and
 * starts the listing; a toggle change stores the file address, which the confirm step reads later.
 * Both network steps run as detached coroutines, so their callers get no result: a failed
 * confirmation is logged, and a failed listing leaves the cells unchanged. Update keeps the button
 * usable only while a toggle is on.
 */
#include "plimora/floorplan/HomeInteriorSelectUIPanel.h"

#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/GroundRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

constexpr std::string_view kDownloadPrefix = "HomeInteriorDownload_";

std::shared_ptr<TemplateShopUICellData> ModelOf(const Network::ResGetMyHomeTemplateListByPage::HomeTemplate& entry) {
  auto model = std::make_shared<TemplateShopUICellData>();
  model->id = entry.homeTemplateSeqNo;
  model->name = entry.homeTemplateName.value_or("");
  model->label = entry.homeTemplateName.value_or("");
  model->iconURL = entry.homeTemplateImageFilePath.value_or("");
  model->templateFilePath = entry.homeTemplateFilePath.value_or("");
  return model;
}

// The error code overload keeps a failed delete from throwing. The result can be ignored because a
// leftover file only makes a later download take another number.
void Remove(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
}

}  // namespace

HomeInteriorSelectUICell* HomeInteriorSelectUIPanel::UIItemBlueprintComponent() {
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kCellBlueprint, ".blueprint");
  return blueprint ? blueprint->GetComponent<HomeInteriorSelectUICell>() : nullptr;
}

void HomeInteriorSelectUIPanel::Init() {
  ToggleItemPanelUI::Init();
  assignItemsToToggleGroup = true;
}

void HomeInteriorSelectUIPanel::BindEvent() {
  ToggleItemPanelUI::BindEvent();
  if (confirmButton)
    confirmListener_ = confirmButton->onClick.AddListener([this] { OnConfirmButtonClicked().Forget(); });
  LoadData().Forget();
}

void HomeInteriorSelectUIPanel::UnbindEvent() {
  ToggleItemPanelUI::UnbindEvent();
  // Zero means no listener is registered, so a second unbind, or one without a bind before it,
  // removes nothing.
  if (confirmButton && confirmListener_) confirmButton->onClick.RemoveListener(confirmListener_);
  confirmListener_ = 0;
}

void HomeInteriorSelectUIPanel::Show() { UI::PlimoraUIManager::Instance().OpenUI(this, true); }

Engine::Task<> HomeInteriorSelectUIPanel::LoadData() {
  // Asks for page 1 with room for 10000 entries instead of paging; the list is filled from this
  // single reply.
  std::optional<Network::ResGetMyHomeTemplateListByPage> list =
      co_await Network::MiboNetworkManager::Instance().GetMyHomeTemplateListByPage(1, 10000);
  if (!list) co_return;
  std::vector<std::shared_ptr<TemplateShopUICellData>> models;
  for (const auto& entry : list->purchaseHomeTemplateList) models.push_back(ModelOf(entry));
  RefreshItems(models);
}

void HomeInteriorSelectUIPanel::OnToggleItemValueChanged(HomeInteriorSelectUICell* cell, bool isOn) {
  // Only switching on writes the address. When the choice moves from one cell to another, the old
  // cell's off event therefore can't clear the new address, whichever event comes first.
  if (isOn && cell && cell->Model()) selectedFilePath = cell->Model()->templateFilePath;
}

std::filesystem::path HomeInteriorSelectUIPanel::FreshDownloadPath() {
  const std::filesystem::path folder = Engine::Application::persistentDataPath();
  // Counts up from 0 to the first free name: with 0 and 1 taken it returns number 2. Nothing is
  // created here, so the same name comes back until a file occupies it.
  for (int n = 0;; ++n) {
    std::filesystem::path candidate = folder / (std::string(kDownloadPrefix) + std::to_string(n) + ".tmp");
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) return candidate;
  }
}

Engine::Task<> HomeInteriorSelectUIPanel::OnConfirmButtonClicked() {
  // Copied before the wait, because the user can switch to another cell while the download runs;
  // the request and the log lines must name the same address.
  const std::string path = selectedFilePath;
  const std::filesystem::path local = FreshDownloadPath();
  const bool downloaded = co_await Network::MiboNetworkManager::Instance().RequestFile(path, local);
  if (!downloaded) {
    Engine::Debug::LogError(std::string(kFailedText) + path);
    co_return;
  }
  Engine::Result<std::string> text = Engine::DataFolder(local.parent_path()).ReadFile(local.filename().string());
  // The content is in memory by now, so the temporary file goes before parsing, and none of the
  // failure exits below has to clean up.
  Remove(local);
  // A failed read passes its status on as the parse result, so the one check below covers both
  // kinds of failure.
  Engine::Result<Network::DwellprintServerData> data =
      text ? Engine::Json::FromJson<Network::DwellprintServerData>(*text)
           : Engine::Result<Network::DwellprintServerData>(text.status());
  if (!data) {
    Engine::Debug::LogError(std::string(kFailedText) + path + " : " + data.status().ToString());
    co_return;
  }
  // Looked up only after the download, since the flow may have gone away during the wait.
  DwellprintManager* flow = DwellprintManager::Instance();
  if (!flow) {
    Engine::Debug::LogError(std::string(kFailedText) + path + " : no twin-home flow");
    co_return;
  }
  flow->OverwriteDecoratedHomeToTwinHome(data->SaveData, OnConfirmedSelectHome);
}

void HomeInteriorSelectUIPanel::Update() {
  if (!confirmButton) return;
  Engine::ToggleGroup* group = ToggleGroup();
  const bool anyOn = group && group->AnyTogglesOn();
  if (confirmButton->interactable() != anyOn) confirmButton->SetInteractable(anyOn);
}

}  // namespace Plimora
