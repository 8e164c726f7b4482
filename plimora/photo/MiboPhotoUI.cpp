/*
 * Leads each way into the studio to a page, a creation or the editor. A creator page gets two
 * callbacks: one turns its text into a creation, the other fetches the templates and creates from
 * the picked one. Both roads end in ActiveEditUI once the data manager reports success. The data
 * manager holds the current creation between these steps, so the panel passes no photo data to the
 * editor.
 */
#include "plimora/photo/MiboPhotoUI.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/photo/GlimmetOutputUI.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditUI.h"
#include "plimora/photo/MiboPhotoListUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void MiboPhotoUI::OnOpenUI() { Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode); }

void MiboPhotoUI::Show(MiboPhotoType type) {
  switch (type) {
    case MiboPhotoType::TextToGlimmet:
      ShowCreator(textToMiboPhotoUI.get());
      break;
    case MiboPhotoType::TextToAIImage:
      // Empty callbacks: neither text nor a template choice comes back to this panel from the
      // picture page or the motion page below.
      if (textToAIImageUI) textToAIImageUI->Show({}, {});
      break;
    case MiboPhotoType::VideoToMiboAction:
      if (videoToMiboActionUI) videoToMiboActionUI->Show({}, {});
      break;
    case MiboPhotoType::GlimmetToMiboPhoto:
      break;
  }
}

void MiboPhotoUI::Show(SendType type, std::string text, std::shared_ptr<std::vector<std::int32_t>> receivers) {
  // The send data must be in place before the page opens, since a creation started there passes on
  // only the text or a template number.
  MiboPhotoDataManager::Instance().SetInitData(type, std::move(receivers), std::move(text));
  ShowCreator(glimmetToMiboPhotoUI.get());
}

void MiboPhotoUI::ShowCreator(MiboPhotoCreatorUI* page) {
  if (!page) return;
  const Engine::Ref<MiboPhotoUI> self(this);
  page->Show(
      [self](std::string text) {
        if (self) self->OnClickCreateMiboPhoto(std::move(text)).Forget();
      },
      [self] {
        if (self) self->OnClickSelectMiboPhoto().Forget();
      });
}

void MiboPhotoUI::ShowGlimmetOutput(std::string senderName, std::string content, std::string glimmetFilePath,
                                    bool canReply, std::function<void(std::string)> onReply) {
  if (outputUI)
    outputUI->Show(std::move(senderName), std::move(content), std::move(glimmetFilePath), canReply, std::move(onReply));
}

void MiboPhotoUI::ActiveEditUI() {
  if (editUI) editUI->Show();
}

void MiboPhotoUI::ActiveEditUIWithMiboMotion(const std::string& path) {
  // A reference, so the choice is written into the current creation itself; without one, the
  // editor still opens with the path.
  if (auto& creation = MiboPhotoDataManager::Instance().CurrentCreation()) {
    // A fresh item without files: the editor loads no animation and plays the motion instead.
    Network::GlimmetItemInfo animation;
    animation.resourceGroupCode = kAnimationGroupCode;
    animation.resourceTypeCode = kAnimationTypeCode;
    creation->glimmetInfo.avatarAnimationInfo = std::move(animation);
  }
  if (editUI) editUI->Show(path);
}

Engine::Task<> MiboPhotoUI::OnClickCreateMiboPhoto(std::string text) {
  const Engine::Ref<MiboPhotoUI> self(this);
  const bool created = co_await MiboPhotoDataManager::Instance().CreateMiboPhoto(std::move(text));
  // The panel may be gone after the wait, so the Ref is tested before any member is used.
  if (!self) co_return;
  if (created) {
    ActiveEditUI();
    co_return;
  }
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kCreateFailedText))
    popup->Show();
}

Engine::Task<> MiboPhotoUI::OnClickSelectMiboPhoto() {
  const Engine::Ref<MiboPhotoUI> self(this);
  std::optional<std::vector<Network::MiboPhotoTemplate>> templates =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetTemplateListByPage(
          Network::GlimmetRequestTypeCode::MiboPhoto, kTemplatePage, kTemplateCount);
  // A failed request ends here without the popup that a failed creation from text shows.
  if (!self || !templates || !miboPhotoListUI) co_return;
  miboPhotoListUI->Show(*templates, [self](std::int32_t seqNo) {
    if (self) self->CreateFromTemplate(seqNo).Forget();
  });
}

Engine::Task<> MiboPhotoUI::CreateFromTemplate(std::int32_t seqNo) {
  const Engine::Ref<MiboPhotoUI> self(this);
  const bool created = co_await MiboPhotoDataManager::Instance().CreateMiboPhoto(seqNo);
  if (!self || !created) co_return;
  // The list closes only after success; a failed creation leaves it open for another pick.
  if (miboPhotoListUI) miboPhotoListUI->gameObject()->SetActive(false);
  ActiveEditUI();
}

}  // namespace Plimora
