// TalkBoardBlueprints: the templates of the studio exhibitions' talk boards, registered as built-in
// popups under the names the studio's boards ask for ("TalkBoardUIPopup_Tivra",
// "TalkBoardUIPopup_Tandem"). The shipped client calls Register once at start, before the UI manager
// is made (again after an engine reset in tests). Main thread only.
#pragma once

namespace Plimora {

class TalkBoardBlueprints {
 public:
  static constexpr const char* kFolder = "_Local/Blueprints/UI/Popup/";

  static void Register();
};

}  // namespace Plimora
