// DecorateBlueprints: the templates of avatar decorating: the avatar-and-pet decorating panel with
// its switch, its two tabs, the saved outfits and the pet registration (registered with the other
// panels, PanelBlueprints); and, registered here, the catalogue cell, the avatar shop category and
// the downloaded preview stage "Blueprints/UI/DecorateAvatarPreviewPlace". Main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Plimora {

class AvatarDecorateEditUI;
class AvatarOutfitsUI;

class DecorateBlueprints {
 public:
  static constexpr int kItemsPerPage = 12;

  static void Register();

  // The avatar tab, inactive until opened: the item list, the side panel with the eleven category
  // tabs and its two buttons, the pages, the undo, undo-all, save and close buttons, the preview
  // image and the saved outfits.
  static AvatarDecorateEditUI* BuildAvatarDecorateEditUI(Engine::Transform* parent, int itemsPerPage);
  // The saved outfits under the avatar tab, inactive, with its cell template, count, empty text and
  // buttons.
  static AvatarOutfitsUI* BuildOutfitsList(Engine::Transform* parent);
  static void BuildPanel(Engine::GameObject& root);
  // The stage: a product root the preview player stands on, the stage camera and the capture
  // camera, switched off.
  static void BuildPreviewPlace(Engine::GameObject& root);
  static void BuildItemCell(Engine::GameObject& root);
};

}  // namespace Plimora
