// FurnitureEditor: the home tutorial's guides to the mirror and to the memo creator.
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {

// Describes one guide as data, so that BeginGuide, ShowGuide and EndGuide can serve both the
// mirror and the memo creator through member pointers.
struct FurnitureEditor::GuideKind {
  bool FurnitureEditor::*running;
  // The page that holds the guided item: the guide hides there.
  TrendItemCategoryCodes page;
  void (HomeDecorateEditUI::*show)(bool);
  void (HomeDecorateEditUI::*select)();
};

namespace {

using Codes = TrendItemCategoryCodes;

std::int32_t Code(Codes code) { return static_cast<std::int32_t>(code); }

}  // namespace

// The running flag is set before the panel is looked up, so a guide begun without a panel still
// counts as running and a later ShowGuide can show it.
void FurnitureEditor::BeginGuide(const GuideKind& kind) {
  this->*kind.running = true;
  HomeDecorateEditUI* panel = _editUI.get();
  if (!panel) return;
  // With no current category the Chair code stands in. It is neither guide's page, so the guide
  // shows.
  const Codes shown = panel->CurrentCategoryType().value_or(Codes::Chair);
  ShowGuide(kind, Code(shown));
  (panel->*kind.select)();
}

void FurnitureEditor::ShowGuide(const GuideKind& kind, std::int32_t furnitureType) {
  if (!(this->*kind.running)) return;
  // While the mirror guide runs, the Chair page shows it and the Mirror page hides it.
  if (HomeDecorateEditUI* panel = _editUI.get()) (panel->*kind.show)(furnitureType != Code(kind.page));
}

// There is no check of the running flag, so CheckGuideIfTutorial can also call this for a guide
// that was not begun.
void FurnitureEditor::EndGuide(const GuideKind& kind) {
  if (HomeDecorateEditUI* panel = _editUI.get()) {
    (panel->*kind.show)(false);
    panel->FinishGuide();
  }
  this->*kind.running = false;
}

const FurnitureEditor::GuideKind& FurnitureEditor::MirrorGuide() {
  static const GuideKind kind{&FurnitureEditor::_guideingPlaceMirror, Codes::Mirror,
                                               &HomeDecorateEditUI::SetMirrorGuide,
                                               &HomeDecorateEditUI::SelectMirrorUIForTutorial};
  return kind;
}

const FurnitureEditor::GuideKind& FurnitureEditor::MemoCreatorGuide() {
  static const GuideKind kind{&FurnitureEditor::_guideingPlaceMemoCreator, Codes::Appliances,
                                               &HomeDecorateEditUI::SetMemoCreatorGuide,
                                               &HomeDecorateEditUI::SelectMemoUIForTutorial};
  return kind;
}

// Both guides are ended first so that no earlier flag stays set; the mirror guide then begins if
// the home has no mirror. The memo creator guide is not begun here.
void FurnitureEditor::CheckGuideIfTutorial() {
  if (!TutorialManager::IsRunning()) return;
  FinishGuideToPlaceMirror();
  FinishGuideToPlaceMemoCreator();
  HomeManager* home = HomeManager::Instance();
  if (home && !home->HasMirror()) TryGuideToPlaceMirror();
}

// A missing home manager counts as a home without a mirror.
void FurnitureEditor::TryGuideToPlaceMirror() {
  HomeManager* home = HomeManager::Instance();
  if (!home || !home->HasMirror()) BeginGuide(MirrorGuide());
}

void FurnitureEditor::TryShowMirrorGuide(std::int32_t furnitureType) { ShowGuide(MirrorGuide(), furnitureType); }
void FurnitureEditor::FinishGuideToPlaceMirror() { EndGuide(MirrorGuide()); }

// Does nothing in the dream home or where a memo creator already exists. Without a home manager
// the guide begins.
void FurnitureEditor::TryGuideToPlaceMemoCreator() {
  HomeManager* home = HomeManager::Instance();
  if (home && (home->CurrentHomeKind() == HomeKind::DreamHome || home->HasMemoCreator())) return;
  BeginGuide(MemoCreatorGuide());
}

void FurnitureEditor::TryShowMemoCreatorGuide(std::int32_t furnitureType) {
  ShowGuide(MemoCreatorGuide(), furnitureType);
}
void FurnitureEditor::FinishGuideToPlaceMemoCreator() { EndGuide(MemoCreatorGuide()); }

}  // namespace Plimora
