// OrgMemoBtn: a desk's work-memo button: a world-space canvas at the desk, shown while the player
// sits at its chair, and the way a received work memo is opened in the campus memo panel, with the
// memo list brought back when the memo is confirmed, answered or closed. One per desk, found on the
// desk or under it; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MemoRecords.h"

namespace Plimora {

class OrgMemoBtn : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  Engine::Ref<Engine::GameObject> _canvas;

  OrgMemoBtn() = default;
  OrgMemoBtn(const OrgMemoBtn& other) = default;

  void Show();
  // Also sets the campus canvas active again.
  void Hide();
  void SetWorkMemoInfo(const Network::WorkMemoInfo& info) { _info = info; }
  const Network::WorkMemoInfo& Info() const { return _info; }
  // Opens _info in the campus memo panel: its detail loaded, shown and reported read.
  void ReadMemo();

  void Awake() override;

  // The button's canvas, hidden, on a new child of the desk.
  static OrgMemoBtn* BuildTemplate(Engine::Transform* desk);

 private:
  Network::WorkMemoInfo _info;
};

}  // namespace Plimora
