// PhotoEditUI: the editor's crop page: shows a picture and opens the phone's cropper on it; the cut
// becomes the stage's background behind the avatar. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class PhotoEditUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBadPath = "파일 경로가 잘못되었습니다.";

  Engine::Ref<Engine::Image> targetImage;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> albumButton;   // wired in the template
  Engine::Ref<Engine::Button> rotateButton;  // no effect
  Engine::Ref<Engine::Button> completeButton;

  void Awake() override;
  // Crops the shown picture: a cut stays on the page, a failed or cancelled one hides it.
  void Show();
  // Loads the picture from the address; a bad address says so and hides on confirm.
  Engine::Task<> Show(std::string filePath);

 private:
  void Hide() { gameObject()->SetActive(false); }
};

}  // namespace Plimora
