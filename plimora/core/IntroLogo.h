// IntroLogo: the app's name on a dimmed band across the screen, shown over the start-up pictures
// (the start scene's backdrop and the loading canvas's start-up animation). Template building only;
// main thread.
#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

class IntroLogo {
 public:
  static constexpr const char* kText = "Wendle";
  // The first of the loading pictures, the start scene's backdrop.
  static constexpr const char* kBackdropPicture = "_Local/Sprites/Loading/Loading_0";

  static void Build(Engine::Transform* parent);
};

}  // namespace Plimora
