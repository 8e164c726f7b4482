/*
 * Takes the text for a reply and sends it one of two ways on confirming: to the cell being edited
 * through EditCell, or to SecretTalkUI::SendComment as a new reply. The member comment is the text
 * the input starts with, either the cell's own or one left pending.
 */
#include "plimora/campus/SecretTalkComment.h"

#include "engine/core/GameObject.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SecretTalkCell.h"
#include "plimora/campus/SecretTalkUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

}  // namespace

void SecretTalkComment::InputFieldInit(SecretTalkCell* cell) {
  _cell = cell;
  if (cell) comment = cell->ShownText();
  InputFieldInit();
}

void SecretTalkComment::InputFieldInit() {
  if (inputComment) inputComment->SetTextWithoutNotify(comment);
  gameObject()->SetActive(true);
  // Focus is asked for only after the panel has been made active.
  if (inputComment) inputComment->ActivateInputField();
}

void SecretTalkComment::OnClickEditConfirm() {
  const std::string text = inputComment ? inputComment->text() : std::string();
  if (!text.empty()) {
    // Must come before the sending: SendComment's failure callback puts the refused text into
    // comment only when comment is empty.
    comment.clear();
    if (SecretTalkCell* cell = _cell.get()) {
      // Forgotten before the edit goes out, so that the next opening without a cell writes a new
      // reply instead of editing this one.
      _cell = nullptr;
      cell->EditCell(text);
    } else if (SecretRoomCanvas* canvas = SecretRoomCanvas::Instance(); canvas && canvas->secretTalkUI) {
      canvas->secretTalkUI->SendComment(text);
    }
  }
  // Runs for an empty input too, which closes the panel with nothing sent and comment left as it
  // was.
  gameObject()->SetActive(false);
}

SecretTalkComment* SecretTalkComment::BuildPanel(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("SecretTalkComment", parent, {1100, 520});
  Engine::GameObject& root = *rect->gameObject();
  Build::Frame(root, Engine::Color(1, 1, 1, 0.98f));
  auto* panel = root.AddComponent<SecretTalkComment>();
  Engine::Ref<SecretTalkComment> self(panel);
  Engine::RectTransform* field = Build::Child("InputComment", rect, {1000, 260}, {0, 60});
  Build::Fill(*field->gameObject(), Engine::Color(0.94f, 0.94f, 0.96f));
  panel->inputComment = field->gameObject()->AddComponent<Engine::InputField>();
  panel->inputComment->SetTextComponent(Build::MakeLabel("Text", field, "", {980, 250}, 32));
  Build::MakeButton("ConfirmButton", rect, "등록", {400, 100}, {-220, -180})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickEditConfirm();
  });
  Build::MakeButton("CloseButton", rect, "취소", {400, 100}, {220, -180})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickClose();
  });
  root.SetActive(false);
  return panel;
}

}  // namespace Plimora
