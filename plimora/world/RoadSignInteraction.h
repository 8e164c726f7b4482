// RoadSignInteraction: a placed road sign's interaction. Alone in a scene without a shared session
// the owner edits the sign's lines ("Text"); in a session everyone only reads them ("Watch"). An
// edit goes into the prop's custom name, redraws the sign and uploads the town. The base of the
// town sign. Owned by its GameObject under the placed prop; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class RoadSignInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kInputButtonName = "Text";
  static constexpr const char* kViewButtonName = "Watch";
  static constexpr const char* kPopupSuffix = "_UIPopup";

  // Set on the template.
  std::shared_ptr<Engine::Sprite> _signInputButtonSprite;
  std::shared_ptr<Engine::Sprite> _signViewButtonSprite;
  Engine::Ref<Engine::Button> _signButton;
  // Found by Init.
  Engine::Ref<EditableObject> _editableObject;

  RoadSignInteraction() = default;
  RoadSignInteraction(const RoadSignInteraction& other) = default;

  // True while no shared session runs: the user is alone with the prop.
  static bool canInput();
  const std::shared_ptr<Engine::Sprite>& signButtonSprite() const {
    return canInput() ? _signInputButtonSprite : _signViewButtonSprite;
  }
  std::string actionButtonName() const override { return canInput() ? kInputButtonName : kViewButtonName; }

  void Init() override;
  void OnButtonClicked() override;

 protected:
  // The prop's text, empty without a prop.
  std::string CustomName() const { return _editableObject ? _editableObject->CustomName() : std::string(); }
  void SetCustomName(std::string text) {
    if (_editableObject) _editableObject->SetCustomName(std::move(text));
  }
  // The edited text goes up with the town at once; the editor's save reports its own failures.
  static void SaveAndUploadTown();
};

}  // namespace Plimora
