// MediaScreenBlueprints: the in-world screen templates, "Blueprints/Media/MediaScreen" (a home's or a
// town's screen) and "Blueprints/Media/ExhibitionMediaScreen": a 2:1 panel whose last material is the
// screen's, with the screen, its video player and, on the child "Link", the video-site player on the
// panel's child "Screen". A made copy's screen waits inactive until its slot is set, since a screen
// reads its slot when it wakes. Register once at start; main thread.
#pragma once

#include <cstdint>

#include "engine/assets/PlaceLayout.h"
#include "plimora/media/ExhibitionType.h"
#include "plimora/media/SpaceState.h"

namespace Plimora {

class ExhibitionMediaScreen;
class MediaScreen;
class MediaScreenBase;

class MediaScreenBlueprints {
 public:
  static constexpr const char* kMediaScreen = "Blueprints/Media/MediaScreen";
  static constexpr const char* kExhibitionMediaScreen = "Blueprints/Media/ExhibitionMediaScreen";
  static constexpr const char* kPanelName = "ScreenMesh";
  static constexpr const char* kScreenName = "Screen";

  static void Register();
  // The panel and its inactive screen under root; add puts the kind of screen on the screen object.
  using AddScreen = MediaScreenBase* (*)(Engine::GameObject& object);
  static void BuildScreen(Engine::GameObject& root, AddScreen add);

  // A copy of the home or town screen under parent, showing the slot.
  static MediaScreen* MakeMediaScreen(Engine::Transform* parent, SpaceState space, std::int32_t screenNo);
  static ExhibitionMediaScreen* MakeExhibitionScreen(Engine::Transform* parent, ExhibitionType type,
                                                     std::int32_t sortNo, bool keepPlaying);
  // Sets the slot of a made copy's screen and wakes it; null when the copy holds no such screen.
  static MediaScreen* SetSlot(Engine::GameObject& made, SpaceState space, std::int32_t screenNo);
  static ExhibitionMediaScreen* SetExhibit(Engine::GameObject& made, ExhibitionType type, std::int32_t sortNo,
                                           bool keepPlaying);
  // A layout node's fields on a copy of the home or town screen: "spaceState" (the space's code) and
  // "screenNo"; nodes of other blueprints are left alone.
  static void ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node);
};

}  // namespace Plimora
