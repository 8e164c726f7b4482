// MCoinHistoryCellUI: a row of the coin history: the usage name through its base, the date and the
// amount, coloured red for spending and blue otherwise. Owned by its GameObject under the history's
// items root; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/games/MCoinHistoryCellData.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class MCoinHistoryCellUI : public UI::ImageItemUIBase<MCoinHistoryCellData> {
 public:
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/MCoinHistoryCell";

  // Set on the template.
  Engine::Ref<Engine::Text> useDateTime;
  Engine::Ref<Engine::Text> useMCoin;

  MCoinHistoryCellUI() = default;
  MCoinHistoryCellUI(const MCoinHistoryCellUI& other) = default;

  static std::string AmountText(std::int32_t amount);
  static void BuildTemplate(Engine::GameObject& root);

 protected:
  void OnAssignedModel(const std::shared_ptr<MCoinHistoryCellData>& model) override;
};

}  // namespace Plimora
