// MediaRoomTextBoxUI: the media room's sign, a text of at most 12 characters that the room's owner
// edits on the on-screen keyboard. A guest's sign cannot be tapped; the host's edits are sent to every
// guest. Owned by its GameObject (under a world-space canvas of the room); main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Button;
class Text;
class TouchScreenKeyboard;
}  // namespace Engine

namespace Plimora {

class MediaRoom;

class MediaRoomTextBoxUI : public Engine::Behaviour {
 public:
  // Counted in UTF-16 units.
  static constexpr int MAX_LENGTH = 12;
  static constexpr const char* kPlaceholder = "12자 이내 텍스트 입력";
  static constexpr Engine::Color kPlaceholderColor{0.7058824f, 0.7058824f, 0.7058824f, 1};
  static constexpr Engine::Color kTextColor{0, 0, 0, 1};

  // Set in the scene.
  Engine::Ref<MediaRoom> _owner;
  Engine::Ref<Engine::Text> _text;
  Engine::Ref<Engine::Button> _button;

  MediaRoomTextBoxUI() = default;
  MediaRoomTextBoxUI(const MediaRoomTextBoxUI& other);
  ~MediaRoomTextBoxUI() override;

  void Start() override;
  void Update() override;

  void OnClickTextBoxUI();
  // A non-empty content becomes the sign's text; with shouldSave, outside a guest's visit, the owner
  // stores it.
  void SetContent(const std::string& content, bool shouldSave);
  // What the sign shows as text, empty while it shows the placeholder.
  const std::string& Content() const { return _content; }
  bool ShowsPlaceholder() const { return _placeholder; }
  Engine::TouchScreenKeyboard* Keyboard() const { return _keyboard.get(); }

 private:
  void ShowPlaceholder();

  std::shared_ptr<Engine::TouchScreenKeyboard> _keyboard;
  bool _isReadyToEdit = true;
  bool _placeholder = true;
  std::string _content;
};

}  // namespace Plimora
