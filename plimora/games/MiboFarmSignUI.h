// MiboFarmSignUI: the farm's information sign: four pages shown one at a time. Each opening starts at
// the first page with "다음"; the third page's next leads to the last, whose button reads "확인" and
// closes the sign. Owned by its GameObject on the farm's screen; main thread only.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora {

class MiboFarmSignUI : public Engine::Behaviour {
 public:
  static constexpr int kPages = 4;
  static constexpr const char* kNextCaption = "다음";
  static constexpr const char* kConfirmCaption = "확인";

  std::array<Engine::Ref<Engine::GameObject>, kPages> infoList;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> nextButton;
  Engine::Ref<Engine::Text> buttonText;

  MiboFarmSignUI() = default;
  MiboFarmSignUI(const MiboFarmSignUI& other) = default;

  // Opens the sign at its first page.
  void Show();
  void ChangeInfoPage(int index);
  void OnClickClose();
  void OnClickNext();
  // The page shown, −1 while closed.
  int SelectIndex() const { return selectIndex; }

  void Awake() override;

 private:
  void Hide();

  int selectIndex = -1;
};

}  // namespace Plimora
