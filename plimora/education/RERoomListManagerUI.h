// RERoomListManagerUI: the class list panel: the open classes of a school (RERoomListUI), and the
// teacher's new-class page (RERoomListRegistRoomUI). Every opening shows the list; the school search
// changes the listed school. A managed panel, owned by its GameObject; main thread only.
//
//   PlimoraUIManager::Instance().RequestGetUI<RERoomListManagerUI>(true);
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RERoomListUI;
class RERoomListRegistRoomUI;

class RERoomListManagerUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<RERoomListUI> _roomList;
  Engine::Ref<RERoomListRegistRoomUI> _registRoom;

  RERoomListManagerUI() = default;
  RERoomListManagerUI(const RERoomListManagerUI& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

  void RegistRoom();
  // Opens the school search; its pick lists that school's classes.
  void SearchSchool();
  void RefreshList(const std::string& schoolId, const std::string& schoolName);

  void OnOpenUI() override;
};

}  // namespace Plimora
