// MiboPhotoUI: the photo studio's panel, through which every road into the studio passes: it opens
// the creation page of a mode, turns a page's text or picked template into a creation, and opens
// the editor once the backend has made the photo data. Reports the studio as a used menu whenever
// it opens. Made by the UI manager from its template; main thread only.
//
//   auto* studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true);
//   studio->Show(MiboPhotoType::TextToGlimmet);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/photo/MiboPhotoCreatorUI.h"
#include "plimora/photo/SendType.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class GlimmetOutputUI;
class MiboPhotoEditUI;
class MiboPhotoListUI;

enum class MiboPhotoType { TextToGlimmet = 0, GlimmetToMiboPhoto = 1, TextToAIImage = 2, VideoToMiboAction = 3 };

class MiboPhotoUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kPanelName = "MiboPhotoUI";
  // The HUD button that opens the panel, when the client carries the studio.
  static constexpr const char* kHudButtonPath = "Blueprints/UI/MiboPhotoButton";
  static constexpr const char* kMenuCode = "2232";
  static constexpr const char* kCreateFailedText = "네트워크 오류가 발생했습니다.\n잠시 후 다시 시도해주세요.";
  static constexpr std::int32_t kTemplatePage = 1;
  static constexpr std::int32_t kTemplateCount = 1000;
  // The avatar-animation choice a motion file stands for.
  static constexpr const char* kAnimationGroupCode = "5601";
  static constexpr const char* kAnimationTypeCode = "5700";

  Engine::Ref<GlimmetOutputUI> outputUI;
  Engine::Ref<MiboPhotoCreatorUI> textToMiboPhotoUI;
  Engine::Ref<MiboPhotoCreatorUI> glimmetToMiboPhotoUI;
  Engine::Ref<MiboPhotoCreatorUI> textToAIImageUI;
  Engine::Ref<MiboPhotoCreatorUI> videoToMiboActionUI;
  Engine::Ref<MiboPhotoListUI> miboPhotoListUI;
  Engine::Ref<MiboPhotoEditUI> editUI;
  Engine::Ref<Engine::GameObject> webviewSceneObject;

  // The panel's template, registered with the UI system data.
  static void RegisterBlueprints();
  static void BuildTemplate(Engine::GameObject& root);

  void OnOpenUI() override;
  // The memo creation page is reached only through the send overload.
  void Show(MiboPhotoType type);
  // The list is kept, not copied.
  void Show(SendType type, std::string text, std::shared_ptr<std::vector<std::int32_t>> receivers);
  void ShowGlimmetOutput(std::string senderName, std::string content, std::string glimmetFilePath, bool canReply,
                         std::function<void(std::string)> onReply);
  void ActiveEditUI();
  void ActiveEditUIWithMiboMotion(const std::string& path);
  Engine::Task<> OnClickCreateMiboPhoto(std::string text);
  Engine::Task<> OnClickSelectMiboPhoto();
  // The panel without a mode is what its template shows.
  void ShowGallery() {}
  void ShowUploadGallery(const std::string&, const std::string&) {}

 private:
  void ShowCreator(MiboPhotoCreatorUI* page);
  Engine::Task<> CreateFromTemplate(std::int32_t seqNo);
};

}  // namespace Plimora
