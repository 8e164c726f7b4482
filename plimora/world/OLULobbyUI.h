// OLULobbyUI: the studio lobby's room-list panel, holding the room lists of the Tivra drama house and
// of the Tandem studio; the entrance the player walks into shows its list. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/world/TandemLobbyUI.h"
#include "plimora/world/TivraLobbyUI.h"

namespace Plimora {

class OLULobbyUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template: children of the panel.
  Engine::Ref<TivraLobbyUI> tivraLobbyUI;
  Engine::Ref<TandemLobbyUI> tandemLobbyUI;

  OLULobbyUI() = default;
  OLULobbyUI(const OLULobbyUI& other) = default;

  void Awake() override {
    HideTivraLobbyUI();
    HideTandemLobbyUI();
  }
  TivraLobbyUI* ShowTivraLobbyUI() { return Show(tivraLobbyUI.get()); }
  TandemLobbyUI* ShowTandemLobbyUI() { return Show(tandemLobbyUI.get()); }
  void HideTivraLobbyUI() { Hide(tivraLobbyUI.get()); }
  void HideTandemLobbyUI() { Hide(tandemLobbyUI.get()); }
  void OnCloseUI() override {
    HideTivraLobbyUI();
    HideTandemLobbyUI();
  }

 private:
  template <class T>
  static T* Show(T* list) {
    if (list && !list->gameObject()->activeSelf()) list->gameObject()->SetActive(true);
    return list;
  }
  static void Hide(UI::PlimoraUIPanelBase* list) {
    if (list && list->gameObject()->activeSelf()) list->gameObject()->SetActive(false);
  }
};

}  // namespace Plimora
