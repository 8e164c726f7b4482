// Setting: the settings panel. So far only its presence and its close, which the client root uses
// when it closes the main screens; the pages, toggles and the built-in template come with the
// settings' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class Setting : public Engine::Behaviour {
 public:
  Setting() = default;
  Setting(const Setting& other) : Engine::Behaviour(other) {}

  static bool IsNull() { return !_instance; }
  static Setting* GetInstance() { return _instance.get(); }
  // Destroys the panel's root object and forgets the panel.
  void OnClickCloseBtn();

  void Awake() override { _instance = this; }

 private:
  static inline Engine::Ref<Setting> _instance;
};

}  // namespace Plimora
