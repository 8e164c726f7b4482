// GlimmetUI: the memo writer's custom emoji composer: it asks the backend for the emotion of the memo
// text and the dialog service (host and ids from the settings) for the text's entities, builds the
// automatic emoji from both, renders it large in the recommendation panel with its five alternatives,
// and offers the result as glimmetData for the memo calls. Every wait is bounded: a failed, refused
// or malformed answer ends the recommendation as failed. Owned by its GameObject (the template
// kTemplate); main thread only.
//
//   composer->TryInit();
//   composer->SetMemoData(memo);
//   composer->PrepareRecommendGlimmet();
//   composer->StartCoroutine(composer->StartRecommand());
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonValueFwd.h"
#include "engine/ui/InputField.h"
#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetEntities.h"
#include "plimora/photo/emoji/GlimmetItemData.h"
#include "plimora/photo/emoji/GlimmetRandom.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora {

class GlimmetEditorUI;
class GlimmetRecommandUI;

class GlimmetUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "_Local/Blueprints/UI/Glimmet/GlimmetUI";
  // The dialog service's answer is awaited this long at most.
  static constexpr double kDialogTimeoutSeconds = 15;

  // ---- shared by every composer: the last automatic emoji ----
  static GlimmetAnimationData glimmetAnimationData;
  static std::string backgroundID;
  // Never filled, so that the studio chooses the music.
  static std::string musicID;

  // ---- set in the template ----
  Engine::Ref<GlimmetRecommandUI> _recommandUIObj;
  Engine::Ref<GlimmetEditorUI> _editUIObj;
  std::shared_ptr<GlimmetItemDataGroup> _itemData;
  Engine::Ref<Engine::InputField> _recommandInputField;
  Engine::Ref<Engine::InputField> _memoTextField;

  // ---- filled by each extraction ----
  GlimmetEntities entities;
  std::string emotion_return = "Idle";
  int emotionIndex = GlimmetEntities::kIdle;

  GlimmetUI();
  GlimmetUI(const GlimmetUI& other);
  ~GlimmetUI() override;

  static void RegisterBlueprints();

  void TryInit();
  void SetMemoData(const MemoData& memo) { _memoData = memo; }
  void PrepareRecommendGlimmet();
  Engine::Routine StartRecommand();
  Engine::Routine KeywordExtractAsync();
  void OnExtract(const Engine::JsonValue& answer);
  void OnFailRecommand();
  Engine::Task<> GenerateAction();
  // The self-contained variant of the extraction: asks the emotion model and the dialog service itself,
  // without the backend client.
  Engine::Task<> keywordExtract();
  // A code of 0 or below is traced with its meaning and handed back; any other code gives 0.
  static int ErrorCheck(int code);
  // Renders the automatic emoji in the recommendation panel's studio.
  void RecommendGlimmet();
  // Sets the editor up with the shown record, then shows it in place of the recommendation panel.
  void OnClickGlimmetEditBtn();
  void StartEditUI();
  // The edited record becomes the shown one.
  void OnClickEditDoneBtn();
  void OnClickReturnToRecommandBtn();
  void OnClickTextModifiyBtn();
  void ResetUI();

  std::shared_ptr<GlimmetData> glimmetData() const;
  GlimmetRecommandUI* RecommandUIObj() const;
  const std::shared_ptr<GlimmetItemDataGroup>& itemData() const { return _itemData; }
  bool IsKeyExtracting() const { return _iskeyExtracting; }
  bool IsRecommandFail() const { return _isRecommandFail; }
  const MappingTable& Table() const { return MT; }
  // Tests hand in a seeded draw (also for the recommendation panel).
  void SetRandom(GlimmetRandom random);

 private:
  std::string InputText() const;
  void FailExtraction();
  void BuildAutomaticEmoji(const std::string& message);
  Engine::Task<> AskEmotionModel(const std::string& text);
  // The entity message of the dialog service's answer; none when the extraction failed on it.
  Engine::Task<std::optional<std::string>> AskDialogService(std::string query, bool entitiesRequired);

  MappingTable MT;
  GlimmetRandom random_;
  bool _iskeyExtracting = false;
  bool _isRecommandFail = false;
  bool _isInit = false;
  std::optional<MemoData> _memoData;
};

}  // namespace Plimora
