/*
 * Runs the AI picture page as a cycle between an input and an output state. Generate sends the
 * prompt and keeps the uuid of the answer; ShowPictures fills the list, and each cell's callback
 * records the chosen index and texture. Regenerate, Select, Save and Report then work from those
 * stored values, so they depend on a set having been generated first. Buttons start these
 * coroutines without waiting for them, and a failed generation leaves the page in its input state.
 */
#include "plimora/photo/TextToAIImageUI.h"


#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/WebRequestException.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/photo/AIImageItem.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/MiboPhotoUtility.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Show can run many times; clearing first keeps one press from starting the same flow more than
// once.
void Rebind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

// The UTF-8 length of a code point from its lead byte.
std::size_t SequenceLength(unsigned char lead) {
  // Tested from the longest down, since each bound also admits larger leads: 0xEA, the first byte
  // of 가, fails the 0xF0 test, meets the 0xE0 one and gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string TextToAIImageUI::Title(std::string_view prompt) {
  std::size_t units = 0;
  std::size_t cut = std::string_view::npos;
  for (std::size_t at = 0; at < prompt.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(prompt[at]));
    const std::size_t width = length == 4 ? 2 : 1;  // a pair in UTF-16
    // Marks only the first character that would pass 35 units, while the counting goes on. With 34
    // letters and an emoji, 34 + 2 is 36, so the cut falls at byte 34, before the whole emoji.
    if (units + width > TITLE_TEXT_LIMIT && cut == std::string_view::npos) cut = at;
    units += width;
    at += length;
  }
  // A prompt of exactly 35 units never sets cut, so it is kept whole and still gets the dots.
  if (units < TITLE_TEXT_LIMIT) return std::string(prompt);
  return std::string(prompt.substr(0, cut == std::string_view::npos ? prompt.size() : cut)) + "...";
}

void TextToAIImageUI::Start() {
  MiboPhotoCreatorUI::Start();
  if (backButton) {
    backButton->onClick.RemoveAllListeners();
    // OnEnable is called directly as a reset, since the page stays active and the engine would not
    // call it.
    backButton->onClick.AddListener([this] { OnEnable(); });
  }
  if (closeButton) closeButton->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void TextToAIImageUI::OnEnable() {
  ChangeState(true);
  if (createPhotoButton) createPhotoButton->SetInteractable(false);
}

void TextToAIImageUI::Show(OnCreate, OnClick) {
  gameObject()->SetActive(true);
  const Engine::Ref<TextToAIImageUI> self(this);
  // Wraps a member coroutine as a listener that does nothing once the page is gone.
  const auto run = [self](Engine::Task<> (TextToAIImageUI::*flow)()) {
    return [self, flow] {
      if (self) (self.get()->*flow)().Forget();
    };
  };
  Rebind(createPhotoButton, run(&TextToAIImageUI::Generate));
  Rebind(remakeButton, run(&TextToAIImageUI::Regenerate));
  Rebind(selectButton, run(&TextToAIImageUI::Select));
  Rebind(saveButton, run(&TextToAIImageUI::Save));
  Rebind(reportButton, [self] {
    if (self) self->Report();
  });
}

void TextToAIImageUI::ChangeState(bool isInputState) {
  if (inputUI) inputUI->SetActive(isInputState);
  if (inputField) {
    inputField->SetInteractable(isInputState);
    if (isInputState) inputField->SetText("");
  }
  if (outputUI) outputUI->SetActive(!isInputState);
  if (backButton) backButton->gameObject()->SetActive(!isInputState);
}

Network::OnErrorWithException TextToAIImageUI::GenerationError() {
  return [](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const Network::WebRequestException&) {
      std::optional<Network::PlimoraDataBase<>> envelope;
      // A body that can't be read, or one with another code, falls to the busy text; exceptions
      // other than WebRequestException show no popup.
      const bool read = Network::MiboNetworkManager::TryParseException(error, envelope) && envelope;
      Popup(read && envelope->code == kInappropriateCode ? kInappropriate : kBusy);
    } catch (...) {
    }
  };
}

Engine::Task<> TextToAIImageUI::Generate() {
  const Engine::Ref<TextToAIImageUI> self(this);
  const std::string prompt = inputField ? inputField->text() : std::string();
  if (prompt.empty()) co_return;
  if (WordCount(prompt) > kWordLimit) {
    Popup(kTooManyWords);
    co_return;
  }
  createdString = prompt;
  // Cleared before the request, so a failed one leaves the list empty.
  ClearPictures();
  std::optional<Network::AIImageSyncList> result =
      co_await Network::MiboNetworkManager::Instance().GetAiImageSyncV2(prompt, false, GenerationError());
  if (!self || !result) co_return;
  createdUuid = result->uuid.value_or("");
  // Escaped after shortening, so the cut can't land inside an escape and typed tags show as text.
  if (makeTitleText) makeTitleText->SetText(Engine::RichTextMarkup::Escape(Title(prompt)));
  ShowPictures(result->imageList.value_or(std::vector<Network::AIImageSyncV2>{}));
  ChangeState(false);
}

Engine::Task<> TextToAIImageUI::Regenerate() {
  const Engine::Ref<TextToAIImageUI> self(this);
  std::optional<std::vector<Network::AIImageSyncV2>> pictures =
      co_await Network::MiboNetworkManager::Instance().GetAiImageSyncV2Regen(createdUuid, GenerationError());
  // The old set is removed only once a new one has arrived; createdUuid is kept, so later calls
  // still name the first request.
  if (!self || !pictures || pictures->empty()) co_return;
  ClearPictures();
  ShowPictures(*pictures);
}

void TextToAIImageUI::ClearPictures() {
  if (!contentsArea) return;
  // Counts down so that removing a child can't shift the ones still to visit.
  for (int i = contentsArea->childCount() - 1; i >= 0; --i) Engine::Destroy(contentsArea->GetChild(i)->gameObject());
}

void TextToAIImageUI::ShowPictures(const std::vector<Network::AIImageSyncV2>& pictures) {
  if (!item || !contentsArea) return;
  const Engine::Ref<TextToAIImageUI> self(this);
  bool first = true;
  for (const Network::AIImageSyncV2& picture : pictures) {
    Engine::GameObject* cell = Engine::Instantiate(item.get(), contentsArea.get(), false);
    cell->SetActive(true);
    auto* added = cell->GetComponent<AIImageItem>();
    if (!added) continue;
    added
        ->Add(contentsArea.get(), picture.imageFilePath.value_or(""), picture.imageIndex.value_or(""), first,
              [self](std::int32_t index, std::shared_ptr<Engine::Texture2D> texture) {
                if (!self) return;
                self->createdIdx = index;
                self->createdTexture = std::move(texture);
              })
        .Forget();
    // Reached only for a cell with an AIImageItem, so a skipped cell doesn't use up the first
    // flag.
    first = false;
  }
}

Engine::Task<> TextToAIImageUI::Select() {
  const Engine::Ref<TextToAIImageUI> self(this);
  MiboPhotoDataManager& data = MiboPhotoDataManager::Instance();
  const bool made = co_await data.CreateBasicMiboPhoto(createdTexture);
  // The choice is reported only if the photo was made; either failure ends in the same popup with
  // the page still open.
  const bool reported = made && co_await data.SetSelectedAiImage(createdUuid, createdIdx);
  if (!self) co_return;
  if (!reported) {
    Popup(kServerFailed);
    co_return;
  }
  MiboPhotoUI* studio = gameObject()->GetComponentInParent<MiboPhotoUI>(true);
  gameObject()->SetActive(false);
  if (studio) studio->ActiveEditUI();
}

// The choice is reported before anything is written; only a file the gallery took is announced.
Engine::Task<> TextToAIImageUI::Save() {
  const Engine::Ref<TextToAIImageUI> self(this);
  if (!createdTexture) co_return;
  // Held here because another cell may be chosen during the request, replacing createdTexture.
  const std::shared_ptr<Engine::Texture2D> picture = createdTexture;
  if (!co_await MiboPhotoDataManager::Instance().SetSelectedAiImage(createdUuid, createdIdx)) co_return;
  const std::string name = MiboPhotoUtility::TimedPngName("AICreateImage_");
  const std::string saved = MiboPhotoUtility::SaveCapturedImage(name, *picture);
  if (saved.empty()) co_return;
  Engine::Debug::Log("AIImage Saved Success : " + saved);
  Popup(kSaved);
}

void TextToAIImageUI::Report() {
  if (reportPanel) reportPanel->Show(createdUuid, createdIdx);
}

void TextToAIImageUI::Popup(const char* text) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text)) popup->Show();
}

}  // namespace Plimora
