// MiboPhotoEditSideToggleScrollUI: a side list split into feeling categories by a row of toggles;
// each switch rebuilds the list from that category's resources. Owned by its GameObject; main
// thread only.
#pragma once

#include <vector>

#include "engine/ui/Toggle.h"
#include "plimora/photo/MiboPhotoEditSideScrollUI.h"

namespace Plimora {

class MiboPhotoEditSideToggleScrollUI : public MiboPhotoEditSideScrollUI {
 public:
  Engine::Ref<Engine::GameObject> toggleGroupObject;
  std::vector<Engine::Ref<Engine::Toggle>> toggles;

  void OnEnable() override {}
  void Show() override;
  void Clear() override;
  void Refresh() override {}
  virtual void ActiveToggle();

  // The category toggle of a type: its code − 5700, or the first for a code past the toggles.
  static std::size_t CategoryIndex(Network::GlimmetTypeCode type, std::size_t toggleCount);

 protected:
  virtual bool ItemsStartOff() const { return false; }
  Engine::Task<> LoadCategory(std::size_t index);
};

}  // namespace Plimora
