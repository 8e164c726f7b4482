// GlimmetOutputUI: the viewer of a received photo message: its text card, or its studio picture
// (".png") or looping video (".mp4") with the sender line, a save into the gallery and a reply
// button that hands back to the opener. The app's sound is muted while a video shows. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Plimora {

class GlimmetOutputUI : public Engine::Behaviour {
 public:
  static constexpr const char* kSender = "From. {0}";
  static constexpr const char* kNetworkError = "네트워크 오류가 발생했습니다.\n잠시 후 다시 시도해주세요.";
  static constexpr const char* kSavedPhoto = "사진이 사진첩에 저장되었습니다.";
  static constexpr const char* kSavedVideo = "영상이 사진첩에 저장되었습니다.";

  enum class FileKind { None, Image, Video };

  Engine::Ref<Engine::GameObject> textObject;
  Engine::Ref<Engine::Text> textMain;
  Engine::Ref<Engine::Text> textSender;
  Engine::Ref<Engine::GameObject> contentObject;  // with the raw image that shows the file
  Engine::Ref<Engine::Text> contentSender;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> saveButton;
  Engine::Ref<Engine::Button> replyButton;

  void Awake() override;
  void Show(std::string senderName, std::string content, std::string glimmetFilePath, bool canReply,
            std::function<void(std::string)> OnReplyAction);
  void Close();

  // By the address's extension, compared exactly.
  static FileKind KindOf(std::string_view address);
  // The local copy a video plays from: persistent data, "MiboPhoto", "Glimmet", the file's name.
  static std::filesystem::path LocalCopy(std::string_view address);

 private:
  Engine::Task<> Render(std::string address, std::uint64_t shown);
  Engine::Task<> Save(std::string address);
  Engine::Routine CaptureText();
  void ShowNetworkError();
  void DropPlayer();
  void Hide();
  bool StillShown(std::uint64_t shown) const { return shown == shown_ && gameObject()->activeSelf(); }

  std::uint64_t shown_ = 0;  // each Show and Close starts a new showing; older renders drop out
  bool muted_ = false;  // by this view's video
};

}  // namespace Plimora
