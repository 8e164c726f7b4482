// GroundBlueTitleUI: the floating name tag over a ground plot: the plot's name, or "그라운드 이름" in
// the no-name colour; a tap opens the ground settings in the user's own town when no realtime
// session runs. Owned by its GameObject under the plot; main thread only.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "plimora/ui/BlueTitleUIBase.h"

namespace Plimora {

class MiboGround;

class GroundBlueTitleUI : public UI::BlueTitleUIBase {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/GroundBlueTitleUI";
  static constexpr const char* kPlaceHolder = "그라운드 이름";

  Engine::Ref<MiboGround> _targetGround;

  GroundBlueTitleUI() = default;
  GroundBlueTitleUI(const GroundBlueTitleUI& other) = default;

  void Init(MiboGround* ground);
  void ShowGroundSettingUI(std::function<void()> onFinish);
  void OnClickButton() override;

  void Update() override;
};

}  // namespace Plimora
