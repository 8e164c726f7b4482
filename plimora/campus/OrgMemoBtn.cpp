/*
 * Opens a received work memo in the campus memo panel and ties the panel's events back to the memo
 * list. ReadMemo prepares the panel, binds its confirm, reply, close and delete actions, then
 * shows the memo set earlier through SetWorkMemoInfo. The bound actions look the list up when they
 * fire, so they hold no pointer to it.
 */
#include "plimora/campus/OrgMemoBtn.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

OrgMemoListUI* CampusMemoList() {
  ZurIduzCanvas* canvas = ZurIduzCanvas::Instance();
  return canvas ? canvas->OrgMemoList() : nullptr;
}

// The list's current tab rebuilt, shown unless told not to.
void RebuildList(bool notShow) {
  if (OrgMemoListUI* list = CampusMemoList()) list->UpdateMemoList(notShow);
}

// The rebuild waits for the reload's callback because the list builds its cells from the manager's
// received memos; run earlier, it would still see the old read flags.
void ReloadThenRebuild(bool notShow) {
  WorkMemoManager::Instance()->UpdateReceiveMemoList([notShow] { RebuildList(notShow); });
}

// The readers' delete buttons delete the memo whose cell opened them.
void BindDelete(Engine::GameObject* deleteBtn) {
  auto* button = deleteBtn ? deleteBtn->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  // Clearing first keeps one delete listener on the button even if it is bound again, so one press
  // does not send the deletion twice.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([] {
    OrgMemoListUI* list = CampusMemoList();
    // The action is set by OrgMemoCell::OnClickMemoCell before the reader opens, and may be empty
    // if no cell was clicked.
    if (list && list->OnClickCellDelete) list->OnClickCellDelete();
  });
}

}  // namespace

void OrgMemoBtn::Awake() {
  if (_canvas) _canvas->SetActive(false);
}

void OrgMemoBtn::Show() {
  if (_canvas) _canvas->SetActive(true);
}

void OrgMemoBtn::Hide() {
  if (_canvas) _canvas->SetActive(false);
  if (ZurIduzCanvas* canvas = ZurIduzCanvas::Instance()) canvas->gameObject()->SetActive(true);
}

void OrgMemoBtn::ReadMemo() {
  ZurIduzCanvas* canvas = ZurIduzCanvas::Instance();
  MemoUI* panel = canvas ? canvas->OrgMemoUI() : nullptr;
  if (!panel) return;
  panel->Init(std::vector<MemberData>{}, WorkMemoManager::Instance(), nullptr);
  // Confirming reloads the memos and shows the list. Replying reloads too but passes true, so the
  // tab is rebuilt without activating the list. Closing skips the reload and shows the list from
  // the memos already held.
  panel->OnClickConfirmEvent.Add([] { ReloadThenRebuild(false); });
  panel->OnClickReplyEvent.Add([] { ReloadThenRebuild(true); });
  panel->OnClickCloseEvent.Add([] { RebuildList(false); });
  if (panel->_memoConfirmUI) BindDelete(panel->_memoConfirmUI->_deleteBtn.get());
  if (panel->_glimmetConfirmUI) BindDelete(panel->_glimmetConfirmUI->_deleteBtn.get());
  panel->AssginNecessaryObj();
  panel->PrepareReadMemo();
  // Comes last, once the listeners and delete buttons are bound, so the user cannot act on a panel
  // that is not wired yet.
  panel->ShowMemo(_info);
}

OrgMemoBtn* OrgMemoBtn::BuildTemplate(Engine::Transform* desk) {
  Engine::GameObject* holder = Engine::GameObject::Create("OrgMemoBtn", desk);
  auto* memo = holder->AddComponent<OrgMemoBtn>();
  Engine::GameObject* canvas = Engine::GameObject::Create("MemoCanvas", holder->transform());
  canvas->transform()->SetLocalPosition({0, 1.6f, 0});
  // At this scale the 200 unit canvas is 0.8 world units wide and the 160 unit icon 0.64, as long
  // as the desk itself is unscaled.
  canvas->transform()->SetLocalScale({0.004f, 0.004f, 0.004f});
  Build::Place(*canvas, {200, 200});
  canvas->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  Build::Icon(*Build::Child("Icon", canvas->transform(), {160, 160})->gameObject(), "WorkMemo");
  memo->_canvas = canvas;
  // _canvas is assigned after AddComponent, so the canvas is hidden here as well instead of
  // relying on Awake to find it.
  canvas->SetActive(false);
  return memo;
}

}  // namespace Plimora
