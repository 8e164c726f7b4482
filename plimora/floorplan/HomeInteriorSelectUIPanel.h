// HomeInteriorSelectUIPanel: the list of the home interiors the user has bought in the shop.
// Confirming one downloads its home file and hands the home JSON to the live twin-home flow, which
// writes it as the target home file. A managed panel on the flow's canvas, owned by its GameObject;
// main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "plimora/games/TemplateShopUICellData.h"
#include "plimora/ui/ImageToggleUI.h"
#include "plimora/ui/ToggleItemPanelUI.h"

namespace Plimora {

class HomeInteriorSelectUICell : public UI::ImageToggleUI<TemplateShopUICellData> {
 public:
  HomeInteriorSelectUICell() = default;
  HomeInteriorSelectUICell(const HomeInteriorSelectUICell& other) = default;
};

class HomeInteriorSelectUIPanel : public UI::ToggleItemPanelUI<HomeInteriorSelectUICell, TemplateShopUICellData> {
 public:
  static constexpr const char* kCellBlueprint = "_Local/Blueprints/UI/HomeInteriorSelectCellUI";
  static constexpr const char* kFailedText = "드웰프린트에 실패했습니다. : ";

  // Set on the template.
  Engine::Ref<Engine::Button> confirmButton;
  // The last switched-on cell's home file address; kept when the toggle goes off.
  std::string selectedFilePath;
  // Set by the flow before it opens the panel.
  std::function<void()> OnConfirmedSelectHome;

  HomeInteriorSelectUIPanel() = default;
  HomeInteriorSelectUIPanel(const HomeInteriorSelectUIPanel& other)
      : ToggleItemPanelUI(other), confirmButton(other.confirmButton) {}

  void Show();
  Engine::Task<> LoadData();
  Engine::Task<> OnConfirmButtonClicked();
  void Update() override;

  // Where a download goes: a name no file has yet, so no home file of the user is ever replaced.
  static std::filesystem::path FreshDownloadPath();

 protected:
  HomeInteriorSelectUICell* UIItemBlueprintComponent() override;
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;
  void OnToggleItemValueChanged(HomeInteriorSelectUICell* cell, bool isOn) override;

 private:
  Engine::EventHandle confirmListener_ = 0;
};

}  // namespace Plimora
