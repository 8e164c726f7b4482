// MiboPhotoListUI: the photo studio's template list: one cell per template, whose touch hands the
// template's seq no to the caller and hides the page; hiding destroys the cells. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/backend/GlimmetRecords.h"

namespace Plimora {

class MiboPhotoListUI : public Engine::Behaviour {
 public:
  using OnPick = std::function<void(std::int32_t)>;

  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::GameObject> item;  // the cell template: a button and a MiboPhotoListItem
  Engine::Ref<Engine::Transform> contentArea;

  void Start() override;
  void OnDisable() override;
  void Show(const std::vector<Network::MiboPhotoTemplate>& photoPathList, OnPick action);
};

}  // namespace Plimora
