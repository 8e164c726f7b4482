#include "plimora/editing/TownDecorateEditUI.h"

#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {

void TownDecorateEditUI::Init(PlimoraEditorBase* editor) {
  _targetEditor = dynamic_cast<MiboTownEditor*>(editor);
  DecorateEditPanelUI::Init(editor);
}

MiboTownEditor* TownDecorateEditUI::TargetEditor() const { return _targetEditor.get(); }

void TownDecorateEditUI::ShowFamilyGroundGuideUI() {
  if (GuideUI* guide = _familyGroundGuideUI.get()) guide->ShowGuide();
}

}  // namespace Plimora
