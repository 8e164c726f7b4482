/*
 * Runs the editor from a start record to the edited copy. InitRoutine copies the record, shows it
 * in the editor's own studio and, on its first run, builds the cells and selects those matching
 * the record. _originData then remains the start state that Update falls back on, while
 * _overrideGlimmetData is what ApplyOverrideGlimmetData shows. ResetUI drops both records but
 * keeps the cells, so the next InitRoutine skips the building.
 */
#include "plimora/photo/emoji/GlimmetEditorUI.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/core/TextFormat.h"
#include "plimora/photo/emoji/GlimmetAnimationCell.h"
#include "plimora/photo/emoji/GlimmetAnimationList.h"
#include "plimora/photo/emoji/GlimmetItemList.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetUI.h"

namespace Plimora {
namespace {

// The object cells are matched by the last part of the first item's template path.
std::string GlimmetFirstObjectKey(const GlimmetData& record) {
  if (!record.animationData || !record.animationData->items || record.animationData->items->empty()) return {};
  const std::string& id = record.animationData->items->front().animationItemID;
  // "AVATAR_NOUN_YES_FOOD/공기밥0-r" gives "공기밥0-r"; an id without a slash is used whole.
  return id.substr(id.rfind('/') == std::string::npos ? 0 : id.rfind('/') + 1);
}

bool GlimmetHasItems(const GlimmetData& record) {
  return record.animationData && record.animationData->items && !record.animationData->items->empty();
}

}  // namespace

// Defined here, where the classes that the header merely forward-declares are complete.
GlimmetEditorUI::GlimmetEditorUI() = default;
GlimmetEditorUI::GlimmetEditorUI(const GlimmetEditorUI& other) = default;
GlimmetEditorUI::~GlimmetEditorUI() = default;

void GlimmetEditorUI::Prepare() {
  // The studio is made once and reused by later runs of InitRoutine.
  if (_glimmetStudio) return;
  _glimmetStudio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplateWithMusic, kPictureSide);
  if (_glimmetStudio && _picture) _picture->SetTexture(_glimmetStudio->Picture());
}

void GlimmetEditorUI::OnDestroy() {
  // The studio is a separate object created by this editor, so it has to be destroyed along with
  // it.
  if (_glimmetStudio) Engine::Destroy(_glimmetStudio->gameObject());
}

Engine::Routine GlimmetEditorUI::InitRoutine(GlimmetUI* composer, std::shared_ptr<GlimmetData> record,
                                             std::function<void()> OnDone) {
  Prepare();
  // Without a record, both copies stay as they are. Two are needed because Update reads the start
  // choices from one while the other is being edited.
  if (record) {
    _originData = std::make_shared<GlimmetData>();
    _originData->CopyFrom(*record);
    if (_glimmetStudio) _glimmetStudio->SetGlimmet(record);
    _overrideGlimmetData = std::make_shared<GlimmetData>();
    _overrideGlimmetData->CopyFrom(*_originData);
  }
  // Later runs skip this block, cell selection included. After a ResetUI, Update then selects the
  // new record's choices as each tab is opened.
  if (!_isInit) {
    if (_editorInitLoadingUI) _editorInitLoadingUI->SetActive(true);
    owner = composer;
    if (animationList) animationList->Init(this);
    _itemLists.clear();
    for (const auto& panel : menuPanels) {
      GlimmetItemList* list = panel ? panel->GetComponent<GlimmetItemList>() : nullptr;
      // Panels without an item list are skipped, so positions in _itemLists are not panel numbers:
      // the object, effect, background and music lists must come out as 0 to 3, in that order.
      if (!list) continue;
      list->Init(this);
      _itemLists.emplace_back(list);
    }
    if (composer && composer->itemData()) co_await BuildCells(*composer->itemData());
    if (record) SelectRecordCells(*record);
    // Set after the last wait, so Update doesn't select anything while cells are still being
    // built.
    _isInit = true;
    if (_editorInitLoadingUI) _editorInitLoadingUI->SetActive(false);
  }
  if (_currentEditorMenu != editorMenu::AvatarAni) SetEditorMenu(editorMenu::AvatarAni);
  if (OnDone) OnDone();
}

// The table is used by reference across many frames and must stay alive until the routine ends.
Engine::Routine GlimmetEditorUI::BuildCells(const GlimmetItemDataGroup& table) {
  _initProgress = 0;
  int animations = 0;
  for (const GlimmetItemData& entry : table.glimmetItemData)
    if (entry.itemMenu == editorMenu::AvatarAni) ++animations;
  // Animation entries count twice, once for creating the cell and once for updating its avatar: 10
  // entries with 4 animations make 14 steps.
  const int total = static_cast<int>(table.glimmetItemData.size()) + animations;
  int done = 0;
  for (const GlimmetItemData& entry : table.glimmetItemData) {
    const int tab = static_cast<int>(entry.itemMenu);
    if (entry.itemMenu == editorMenu::AvatarAni && animationList) {
      animationList->CreateAniListCell(entry.AnimationKind, entry);
    } else if (tab >= 1 && tab <= 4 && tab - 1 < static_cast<int>(_itemLists.size()) && _itemLists[tab - 1]) {
      _itemLists[static_cast<std::size_t>(tab - 1)]->CreateCell(entry);
    }
    // Counted even if no list took the entry, so progress moves with the table and not with the
    // cells made.
    ShowProgress(++done, total);
    co_await Engine::NextFrame();
  }
  if (!animationList) co_return;
  for (const auto& list : animationList->AniList()) {
    if (!list) continue;
    for (GlimmetItemCell* cell : list->Cells()) {
      if (auto* animation = dynamic_cast<GlimmetAnimationCell*>(cell)) animation->UpdateAvatar();
      ShowProgress(++done, total);
      co_await Engine::NextFrame();
    }
  }
}

void GlimmetEditorUI::ShowProgress(int done, int total) {
  // A total of 0 reads as finished and avoids the division. The text rounds down: step 5 of 14
  // shows 35.
  _initProgress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
  if (_editorInitProgressText)
    _editorInitProgressText->SetText(
        TextFormat::Format(kProgressText, {std::to_string(static_cast<int>(std::floor(_initProgress * 100)))}));
}

void GlimmetEditorUI::SelectRecordCells(const GlimmetData& record) {
  if (animationList && record.animationData) animationList->SelectApplyAnimationCell(record.animationData->animationID);
  // The fixed positions below need all four lists; with fewer, just the animation is selected.
  if (_itemLists.size() < 4) return;
  if (GlimmetHasItems(record)) _itemLists[0]->SelectApplyItemCell(GlimmetFirstObjectKey(record));
  _itemLists[1]->SelectApplyItemCell(record.emotionPath);
  _itemLists[2]->SelectApplyItemCell(record.backGroundID);
  _itemLists[3]->SelectApplyItemCell(record.musicID);
}

void GlimmetEditorUI::Update() {
  // Both conditions matter: cells must exist, and after ResetUI there is no start record to select
  // from.
  if (_isInit && _originData) ReselectOpenTab();
}

void GlimmetEditorUI::ReselectOpenTab() {
  const GlimmetData& origin = *_originData;
  if (_currentEditorMenu == editorMenu::AvatarAni) {
    // A choice already made is left alone; the start record steps in only when the tab has none.
    if (animationList && !animationList->IsSelectAnyOne() && origin.animationData)
      animationList->SelectApplyAnimationCell(origin.animationData->animationID);
    return;
  }
  const int tab = static_cast<int>(_currentEditorMenu);
  if (tab < 1 || tab > 4 || tab - 1 >= static_cast<int>(_itemLists.size())) return;
  GlimmetItemList* list = _itemLists[static_cast<std::size_t>(tab - 1)].get();
  if (!list || list->IsSelectAnyOne()) return;
  switch (_currentEditorMenu) {
    case editorMenu::Object:
      // A record without items has no key to look for, so the object tab stays without a choice.
      if (GlimmetHasItems(origin)) list->SelectApplyItemCell(GlimmetFirstObjectKey(origin));
      break;
    case editorMenu::Effect: list->SelectApplyItemCell(origin.emotionPath); break;
    case editorMenu::BG: list->SelectApplyItemCell(origin.backGroundID); break;
    case editorMenu::Music: list->SelectApplyItemCell(origin.musicID); break;
    default: break;
  }
}

void GlimmetEditorUI::ApplyOverrideGlimmetData() {
  if (_glimmetStudio) _glimmetStudio->SetGlimmet(_overrideGlimmetData);
}

void GlimmetEditorUI::SetEditorMenu(editorMenu tab) {
  // The tab starts as Cnt, so the first real tab gets past this check and UpdateMenu runs.
  if (tab == _currentEditorMenu) return;
  _currentEditorMenu = tab;
  UpdateMenu();
}

void GlimmetEditorUI::UpdateMenu() {
  // Everything is closed first and the open tab switched on afterwards, so no earlier tab stays
  // lit. For Cnt it ends with all closed.
  for (const auto& button : menuBtns)
    if (button) button->ChangeToNormalBtn();
  for (const auto& panel : menuPanels)
    if (panel) panel->SetActive(false);
  const auto open = static_cast<std::size_t>(_currentEditorMenu);
  if (_currentEditorMenu == editorMenu::Cnt) return;
  if (open < menuBtns.size() && menuBtns[open]) menuBtns[open]->ChangeToHighlight();
  if (open < menuPanels.size() && menuPanels[open]) menuPanels[open]->SetActive(true);
}

void GlimmetEditorUI::ResetUI() {
  // An editor whose tab is still Cnt was never opened and stays closed.
  if (_currentEditorMenu != editorMenu::AvatarAni && _currentEditorMenu != editorMenu::Cnt)
    SetEditorMenu(editorMenu::AvatarAni);
  if (_glimmetStudio) _glimmetStudio->ClearStudio();
  if (animationList) animationList->ResetUI();
  for (const auto& list : _itemLists)
    if (list) list->ResetUI();
  if (animationList)
    for (const auto& list : animationList->AniList())
      if (list) list->ResetUI();
  // Had this record been kept, the next Update would select again what was just cleared.
  _originData = nullptr;
  _overrideGlimmetData = nullptr;
}

// Null until the first InitRoutine has created the studio.
GlimmetStudio* GlimmetEditorUI::Studio() const { return _glimmetStudio.get(); }

}  // namespace Plimora
