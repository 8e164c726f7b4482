// MiboPhotoEditUI: the photo studio's editor page: the stage, the common row and what a finished
// photo or video becomes: a gallery file, an upload into the user's photo store, or a photo emoji
// sent as a message, memo or work memo to the receivers the memo writer handed over. The app's
// music and effects stay muted while it is open. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Bytes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/GlimmetRecords.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class CreateAIBackgroundUI;
class MiboPhotoEditCommonUI;
class MiboPhotoEditMainUI;
class MiboPhotoEditSideUI;
class MissionInteraction;
class PhotoEditUI;

class MiboPhotoEditUI : public Engine::Behaviour {
 public:
  static constexpr const char* kSentText = "전송에 성공하였습니다.";
  static constexpr const char* kSendFailedText = "전송에 실패하였습니다.";
  static constexpr const char* kCacheKey = "MiboPhoto";

  Engine::Ref<MiboPhotoEditCommonUI> commonUI;
  Engine::Ref<MiboPhotoEditMainUI> mainUI;
  Engine::Ref<MiboPhotoEditSideUI> sideUI;
  Engine::Ref<Engine::GameObject> recodeStateObject;
  Engine::Ref<CreateAIBackgroundUI> aIBackgroundUI;
  Engine::Ref<PhotoEditUI> photoEditUI;  // the crop page; the template's controls open it
  Engine::Ref<Engine::GameObject> blockObject;
  Engine::Ref<MissionInteraction> missionInteraction;

  void Start() override;
  // Empty for an ordinary photo, else the generated motion the avatar plays.
  void Show(const std::string& motionPath = {});
  void Close();
  void ChangeBlockObjectState(bool show);
  void ShowAIBackgroundUI();
  MiboPhotoEditMainUI* MainUI() const;

  // What becomes of a finished photo (a texture) or video (a file) with its text.
  static Engine::Task<> UploadImage(std::shared_ptr<Engine::Texture2D> texture, std::string text);
  static Engine::Task<> UploadVideo(std::string path, std::string text);
  Engine::Task<> SendImage(std::shared_ptr<Engine::Texture2D> texture, std::string text);
  Engine::Task<> SendVideo(std::string path, std::string text);

 private:
  void BindCommonRow();
  void OnRefresh();
  // By the data service's send type; an unknown one fails without a request.
  static Engine::Task<bool> Send(std::string text, Engine::Bytes file, Network::GlimmetTemplateTypeCode type,
                                 std::optional<std::string> fileName);
  void CompleteMission();
};

}  // namespace Plimora
