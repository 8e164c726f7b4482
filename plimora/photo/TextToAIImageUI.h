// TextToAIImageUI: the creation page that turns a prompt of at most 16 words into a set of AI
// pictures: it shows them under a title made from the prompt, makes another set for the same
// request, reports, saves or takes the selected picture into the editor. Owned by its GameObject;
// main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "plimora/backend/AIImageRecords.h"
#include "plimora/backend/NetworkBase.h"
#include "plimora/photo/MiboPhotoCreatorUI.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class AIImageItem;
class ReportPanel;

class TextToAIImageUI : public MiboPhotoCreatorUI {
 public:
  static constexpr std::size_t kWordLimit = 16;
  static constexpr std::size_t TITLE_TEXT_LIMIT = 35;
  static constexpr const char* kTooManyWords = "입력하신 단어가 너무 많습니다.\n다시 한번 확인해주세요.";
  static constexpr const char* kInappropriate = "입력하신 문장에\n부적절한 문구가 포함되어 있습니다.";
  static constexpr const char* kBusy = "현재 이용자가 많아 서비스가 지연되고 있습니다.\n잠시 후 이용해주세요.";
  static constexpr const char* kServerFailed = "서버 요청에 실패하였습니다.\n네트워크 상태를 확인해주세요.";
  static constexpr const char* kSaved = "사진이 사진첩에 저장되었습니다.";
  static constexpr std::int32_t kInappropriateCode = 31003;

  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::GameObject> inputUI;
  Engine::Ref<Engine::GameObject> outputUI;
  Engine::Ref<Engine::Text> makeTitleText;
  Engine::Ref<Engine::GameObject> item;  // the AIImageItem template
  Engine::Ref<Engine::Transform> contentsArea;
  Engine::Ref<Engine::Button> remakeButton;
  Engine::Ref<Engine::Button> saveButton;
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<Engine::Button> reportButton;
  Engine::Ref<ReportPanel> reportPanel;

  void Start() override;
  void OnEnable() override;
  void Show(OnCreate onClickCreated, OnClick onClickSelected) override;
  void ChangeState(bool isInputState);

  // Words are split at every single blank, so two blanks make an empty word.
  static std::size_t WordCount(std::string_view prompt) { return static_cast<std::size_t>(std::count(prompt.begin(), prompt.end(), ' ')) + 1; }
  // The prompt, or its first 35 UTF-16 units and "..." once it has 35 or more; never half a pair.
  static std::string Title(std::string_view prompt);

  const std::string& CreatedUuid() const { return createdUuid; }
  std::int32_t CreatedIdx() const { return createdIdx; }

 private:
  Engine::Task<> Generate();
  Engine::Task<> Regenerate();
  Engine::Task<> Select();
  Engine::Task<> Save();
  void Report();
  void ShowPictures(const std::vector<Network::AIImageSyncV2>& pictures);
  void ClearPictures();
  Network::OnErrorWithException GenerationError();
  static void Popup(const char* text);

  std::string createdString;
  std::shared_ptr<Engine::Texture2D> createdTexture;
  std::int32_t createdIdx = -1;
  std::string createdUuid;
};

}  // namespace Plimora
