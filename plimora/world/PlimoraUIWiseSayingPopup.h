// PlimoraUIWiseSayingPopup: the gallery of the app's wise-saying pictures, one cell each, made once
// per popup. Other features open it by the name "WiseSayingUIPopup". Owned by its GameObject on the
// popup canvas; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUIWiseSayingPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "WiseSayingUIPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/WiseSayingUIPopup";

  std::vector<Engine::Ref<Engine::GameObject>> wiseSayingImageList;
  // Set on the template.
  std::vector<std::shared_ptr<Engine::Sprite>> defaultImageList;
  Engine::Ref<Engine::GameObject> wiseSayingCellPreafab;
  Engine::Ref<Engine::Transform> contentTrans;

  PlimoraUIWiseSayingPopup() = default;
  PlimoraUIWiseSayingPopup(const PlimoraUIWiseSayingPopup& other) = default;

  const std::vector<Engine::Ref<Engine::GameObject>>& WiseSayingImageList() const { return wiseSayingImageList; }

  void Awake() override;
  void CreateImage(const std::vector<std::shared_ptr<Engine::Sprite>>& images);

  static void RegisterTemplate();
};

}  // namespace Plimora
