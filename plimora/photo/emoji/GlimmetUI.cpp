/*
 * Runs the recommendation as a chain of coroutine, callbacks and task. StartRecommand launches the
 * extraction and waits on _iskeyExtracting; the emotion answer reaches OnExtract, which starts
 * GenerateAction to query the dialog service and apply the rules. Clearing _iskeyExtracting
 * releases the waiting routine, so a path that ends the extraction must clear it, and set
 * _isRecommandFail if it failed. The resulting animation and background go into statics shared by
 * all composers, from which RecommendGlimmet fills the studio's record. The click handlers swap
 * that panel with the editor.
 */
#include "plimora/photo/emoji/GlimmetUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/json/JsonValue.h"
#include "engine/net/WebRequest.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/Client.h"
#include "plimora/photo/emoji/GlimmetAutoEmoji.h"
#include "plimora/photo/emoji/GlimmetDialogService.h"
#include "plimora/photo/emoji/GlimmetEditorUI.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {
namespace {

std::string TrimmedGlimmetText(const std::string& text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  // Both positions are inclusive, hence the + 1: for " hi " they are 1 and 2, which gives a length
  // of 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "result" then "emotion" of the model's answer; empty when the answer holds no such text.
std::string EmotionLabelOf(const Engine::JsonValue& answer) {
  if (!answer.is_object()) return {};
  const auto result = answer.find("result");
  if (result == answer.end() || !result->is_object()) return {};
  const auto emotion = result->find("emotion");
  return emotion != result->end() && emotion->is_string() ? emotion->get<std::string>() : std::string();
}

}  // namespace

GlimmetAnimationData GlimmetUI::glimmetAnimationData{"Idle", std::vector<GlimmetAnimationitemData>{}};
std::string GlimmetUI::backgroundID;
std::string GlimmetUI::musicID;

GlimmetUI::GlimmetUI() {
  // The last automatic emoji is shared by the composers of one run, not carried into the next test.
  static bool hooked = [] {
    // The static initialiser runs once, so the hook is added with the first composer, not per
    // instance. It touches only statics and therefore needs no reference to a composer.
    Engine::AddResetHook([] {
      glimmetAnimationData = GlimmetAnimationData{"Idle", std::vector<GlimmetAnimationitemData>{}};
      backgroundID.clear();
    });
    return true;
  }();
  (void)hooked;
}
GlimmetUI::GlimmetUI(const GlimmetUI& other) = default;
GlimmetUI::~GlimmetUI() = default;

void GlimmetUI::TryInit() {
  if (_isInit) return;
  // Set before the tables are read, so a table that fails is logged once and a later call does not
  // try again.
  _isInit = true;
  for (const Engine::Status& status : {MT.readIntAnimCatCSV(), MT.readIntObjAnimCSV()})
    if (!status.ok()) Engine::Debug::LogError("[GlimmetUI] " + status.ToString());
  if (_recommandUIObj) _recommandUIObj->Init();
}

void GlimmetUI::PrepareRecommendGlimmet() {
  // InputText() reads this field, so the copy has to happen before StartRecommand for the
  // extraction to see the memo.
  if (_recommandInputField && _memoTextField) _recommandInputField->SetTextWithoutNotify(_memoTextField->text());
  if (_editUIObj) _editUIObj->gameObject()->SetActive(false);
}

Engine::Routine GlimmetUI::StartRecommand() {
  _isRecommandFail = false;
  StartCoroutine(KeywordExtractAsync());
  co_await Engine::WaitWhile([this] { return _iskeyExtracting; });
  // The wait ends on success and failure alike; only this flag tells them apart. On failure the
  // panel is left as it was.
  if (_isRecommandFail) co_return;
  RecommendGlimmet();
  if (!_recommandUIObj) co_return;
  _recommandUIObj->entities = entities;
  _recommandUIObj->emotionIndex = emotionIndex;
  _recommandUIObj->RecommandGlimmets();
  _recommandUIObj->gameObject()->SetActive(true);
  _recommandUIObj->SetText(InputText());
}

Engine::Routine GlimmetUI::KeywordExtractAsync() {
  // Set before the first wait: set after NextFrame, it could still be false when StartRecommand
  // tests it, and the recommendation would go on without an answer.
  _iskeyExtracting = true;
  co_await Engine::NextFrame();
  emotion_return = "Idle";
  // The answer may come after the composer is destroyed, so the callbacks test a Ref instead of
  // relying on this.
  const Engine::Ref<GlimmetUI> self(this);
  Network::NetworkManager::Instance()->GetGlimmetContents(
      InputText(),
      [self](const Engine::JsonValue& answer) {
        if (self) self->OnExtract(answer);
      },
      [self] {
        if (self) self->OnFailRecommand();
      });
}

void GlimmetUI::OnFailRecommand() {
  _iskeyExtracting = false;
  _isRecommandFail = true;
}

void GlimmetUI::OnExtract(const Engine::JsonValue& answer) {
  // A label outside the model's six reads as Idle, so the rules always find the emotion.
  emotion_return = GlimmetDialogService::EmotionOf(EmotionLabelOf(answer));
  Engine::Debug::Trace("감정결과 : " + emotion_return);
  // The extraction is not over here: the task runs detached, and StartRecommand learns of its end
  // through the two flags.
  GenerateAction().Forget();
}

Engine::Task<> GlimmetUI::GenerateAction() {
  const Engine::Ref<GlimmetUI> self(this);
  _iskeyExtracting = true;
  entities.Clear();
  const AppSettings& settings = AppSettings::Current();
  std::optional<std::string> message = co_await AskDialogService(
      GlimmetDialogService::Query(InputText(), settings.glimmetDialogDeviceId, settings.glimmetDialogAppId), false);
  // Without a message, AskDialogService has already recorded the failure; without self, no member
  // may be touched.
  if (!self || !message) co_return;
  BuildAutomaticEmoji(*message);
  // Cleared last, because StartRecommand reads the entities, emotion index and animation as soon
  // as its wait ends.
  _iskeyExtracting = false;
}

Engine::Task<std::optional<std::string>> GlimmetUI::AskDialogService(std::string query, bool entitiesRequired) {
  const Engine::Ref<GlimmetUI> self(this);
  const std::string& host = AppSettings::Current().glimmetDialogHost;
  if (host.empty()) {
    Engine::Debug::LogError("[GlimmetUI] no dialog service is configured");
    FailExtraction();
    co_return std::nullopt;
  }
  Engine::WebRequest request = Engine::WebRequest::Get(host + std::string(GlimmetDialogService::kPath) + "?" + query);
  request.SetTimeout(kDialogTimeoutSeconds);
  const Engine::WebResponse response = co_await request.SendAsync();
  if (!self) co_return std::nullopt;
  // A transport failure and any status other than 200, even a 204, end the extraction the same
  // way.
  if (!response.ok() || response.responseCode != 200) {
    Engine::Debug::Trace("대화 서버 request Failed");
    FailExtraction();
    co_return std::nullopt;
  }
  if (!entitiesRequired) Engine::Debug::Log("대화 서버 response status: OK");
  Engine::Result<std::string> message = entitiesRequired
                                            ? GlimmetDialogService::RequiredEntityMessage(response.text())
                                            : GlimmetDialogService::EntityMessage(response.text());
  if (!message) {
    if (entitiesRequired) Engine::Debug::LogWarning("[GlimmetUI] dialog service: " + message.status().ToString());
    FailExtraction();
    co_return std::nullopt;
  }
  co_return std::move(*message);
}

void GlimmetUI::BuildAutomaticEmoji(const std::string& message) {
  backgroundID.clear();
  const GlimmetAutoEmoji rules(MT, random_);
  GlimmetAutoEmoji::Result automatic =
      rules.Mapping(message, InputText(), GlimmetEntities::EmotionIndexOf(emotion_return));
  // The entities and index stay with this composer, while the background and animation go to the
  // statics, where the composer that finishes last overwrites the others' values.
  entities = std::move(automatic.entities);
  emotionIndex = automatic.emotionIndex;
  backgroundID = automatic.backgroundID;
  glimmetAnimationData = std::move(automatic.animation);
}

void GlimmetUI::FailExtraction() {
  _iskeyExtracting = false;
  _isRecommandFail = true;
}

void GlimmetUI::RecommendGlimmet() {
  GlimmetStudio* studio = _recommandUIObj ? _recommandUIObj->recommandGlimmetStudio() : nullptr;
  if (!studio) return;
  auto record = std::make_shared<GlimmetData>();
  // value_or gives a copy, so the trimmed text goes into the record only and _memoData keeps its
  // own. Without SetMemoData the record starts from an empty memo.
  record->memoData = _memoData.value_or(MemoData{});
  record->memoData->info.memoTextContent = TrimmedGlimmetText(InputText());
  record->animationData = glimmetAnimationData;
  if (Client* client = Client::GetInstance(); client && client->Player())
    record->avatarInfo = client->Player()->CurrentAvatarInfo().ServerInfo();
  record->backGroundID = backgroundID;
  record->musicID = musicID;
  studio->ClearStudio();
  studio->SetGlimmet(std::move(record));
}

void GlimmetUI::OnClickGlimmetEditBtn() {
  if (!_editUIObj) return;
  // The panels are swapped only when InitRoutine calls back, so the recommendation stays visible
  // while the editor is being set up.
  StartCoroutine(_editUIObj->InitRoutine(this, glimmetData(), [self = Engine::Ref<GlimmetUI>(this)] {
    if (self) self->StartEditUI();
  }));
}

void GlimmetUI::StartEditUI() {
  if (_editUIObj) _editUIObj->gameObject()->SetActive(true);
  if (_recommandUIObj) _recommandUIObj->gameObject()->SetActive(false);
}

// The edits must be copied before the return, which resets the editor. Copying into the existing
// record keeps its other holders on the same object.
void GlimmetUI::OnClickEditDoneBtn() {
  if (_editUIObj && _editUIObj->overrideGlimmetData() && glimmetData())
    glimmetData()->CopyFrom(*_editUIObj->overrideGlimmetData());
  OnClickReturnToRecommandBtn();
}

void GlimmetUI::OnClickReturnToRecommandBtn() {
  if (_editUIObj) {
    _editUIObj->ResetUI();
    _editUIObj->gameObject()->SetActive(false);
  }
  if (!_recommandUIObj) return;
  _recommandUIObj->RefreshUI();
  _recommandUIObj->gameObject()->SetActive(true);
}

void GlimmetUI::OnClickTextModifiyBtn() {
  if (_recommandUIObj) _recommandUIObj->ActiveInputField();
}

// Leaves the entities, the emotion and the shared statics alone, and _isInit too, so the tables
// are not read again.
void GlimmetUI::ResetUI() {
  if (_recommandInputField) _recommandInputField->SetTextWithoutNotify("");
  if (_recommandUIObj) _recommandUIObj->ResetUI();
  if (_editUIObj) _editUIObj->ResetUI();
  _memoData.reset();
}

std::shared_ptr<GlimmetData> GlimmetUI::glimmetData() const {
  return _recommandUIObj ? _recommandUIObj->glimmetData() : nullptr;
}

GlimmetRecommandUI* GlimmetUI::RecommandUIObj() const { return _recommandUIObj.get(); }

void GlimmetUI::SetRandom(GlimmetRandom random) {
  // Copied before the move below; in the other order random_ would receive a moved-from value.
  random_ = random;
  if (_recommandUIObj) _recommandUIObj->SetRandom(std::move(random));
}

std::string GlimmetUI::InputText() const { return _recommandInputField ? _recommandInputField->text() : std::string(); }

}  // namespace Plimora
