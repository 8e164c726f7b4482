// MediaRoomScene: the builder of the media room "MediaRoom_Base", a home's two-floor TV room: its root
// (`MediaRoomBase` with `MediaRoom`), the overlay canvas with the home row in its media-room form, the
// fade and the room's upload buttons, and what the layout "Layouts/MediaRoom" of the default bundle
// places: floors, walls and stairs, the room's screen with its control point, the floor clip screens
// with their sound points, the sign, the live channel, seats and spawn points. Register once at start.
// Main thread only.
#pragma once

#include "engine/assets/PlaceLayout.h"
#include "engine/core/Scene.h"

namespace Plimora {

class MediaRoomScene {
 public:
  static constexpr const char* kSceneName = "MediaRoom_Base";
  static constexpr const char* kLayout = "Layouts/MediaRoom";
  static constexpr const char* kCanvasName = "MediaRoomCanvas";

  // The room's own pieces.
  static constexpr const char* kWall = "Blueprints/MediaRoom/Wall";
  static constexpr const char* kScreenControl = "Blueprints/MediaRoom/ScreenControl";
  static constexpr const char* kClipScreen = "Blueprints/MediaRoom/ClipScreen";
  static constexpr const char* kSoundPoint = "Blueprints/MediaRoom/SoundPoint";
  static constexpr const char* kStairs = "Blueprints/MediaRoom/Stairs";
  static constexpr const char* kSign = "Blueprints/MediaRoom/Sign";
  static constexpr const char* kPromotion = "Blueprints/MediaRoom/Promotion";

  static void Register();
  static void BuildScene(Engine::Scene scene);

 private:
  static void RegisterPieces();
};

}  // namespace Plimora
