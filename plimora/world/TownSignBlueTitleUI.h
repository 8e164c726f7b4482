// TownSignBlueTitleUI: the title tag above a town sign: the sign's title, or the placeholder
// "표지판 이름" while it has none, with an editing or a reading icon. Owned by its GameObject under
// the sign; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/BlueTitleUIBase.h"

namespace Plimora {

class TownSignBlueTitleUI : public UI::BlueTitleUIBase {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/TownSignBlueTitleUI";
  static constexpr const char* kPlaceHolder = "표지판 이름";
  enum class Modes : std::int32_t { Input = 0, View = 1 };

  // Set on the template.
  Engine::Ref<Engine::GameObject> inputIcon;
  Engine::Ref<Engine::GameObject> viewIcon;

  TownSignBlueTitleUI() = default;
  TownSignBlueTitleUI(const TownSignBlueTitleUI& other) = default;

  void Awake() override {
    BlueTitleUIBase::Awake();
    InitPlaceHolder(kPlaceHolder);
  }
  void Init(Modes mode) {
    if (mode != Modes::Input && mode != Modes::View) return;
    if (inputIcon) inputIcon->SetActive(mode == Modes::Input);
    if (viewIcon) viewIcon->SetActive(mode == Modes::View);
  }
};

}  // namespace Plimora
