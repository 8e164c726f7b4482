// MiboPhotoPlaceBlueprints: the photo studio's places in a town: the studio building, whose music
// plays inside, its interior "M_Photo_In" laid out by "Layouts/Indoors/M_Photo_In", and the ways into
// the studio that stand there: the photo spot, the gallery spot and the talking NPC with its own photo
// button. A layout node's "mode" (0 to 3) is the photo spot's or the NPC button's creation mode.
// Register once at start, before the town is built; main thread only.
#pragma once

namespace Plimora {

class MiboPhotoPlaceBlueprints {
 public:
  static constexpr const char* kStore = "Blueprints/Places/PhotoStore";
  static constexpr const char* kIndoor = "M_Photo_In";
  static constexpr const char* kPhotoSpot = "Blueprints/Places/PhotoSpot";
  static constexpr const char* kGallerySpot = "Blueprints/Places/GallerySpot";
  static constexpr const char* kPhotoNPC = "Blueprints/Places/PhotoNPC";
  // The NPC's child that carries its photo button.
  static constexpr const char* kNPCPhotoButtonName = "PhotoButton";

  static void Register();
};

}  // namespace Plimora
