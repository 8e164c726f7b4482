// ZurIduzCanvas: the office campus's overlay canvas, one at a time. So far only its removal, which
// the scene changer asks for when the player leaves the campus for the town, and the work-memo list
// panel it holds; the overlay's other parts come with the campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/campus/OrgMemoListUI.h"

namespace Plimora {

class ZurIduzCanvas : public Engine::Behaviour {
 public:
  ZurIduzCanvas() = default;
  ZurIduzCanvas(const ZurIduzCanvas& other) : Engine::Behaviour(other), _orgMemoListUI(other._orgMemoListUI) {}

  static ZurIduzCanvas* Instance() { return _instance.get(); }

  // Forgets the canvas and destroys it (at the end of the frame). The teleport hub it serves is
  // torn down with the campus's own work.
  static void DestroyZurIduzCanvas() {
    ZurIduzCanvas* canvas = _instance.get();
    _instance = nullptr;
    if (canvas) Engine::Destroy(canvas->gameObject());
  }

  // ---- set in the template ----
  Engine::Ref<OrgMemoListUI> _orgMemoListUI;

  OrgMemoListUI* OrgMemoList() const { return _orgMemoListUI.get(); }

  void Awake() override {
    if (!_instance) _instance = this;
  }

 private:
  static inline Engine::Ref<ZurIduzCanvas> _instance;
};

}  // namespace Plimora
