/*
 * Drives the recommendation panel around one large off-screen studio. RecommandGlimmets reads the
 * record that studio shows, builds the alternatives and gives each a cell. It then keeps a
 * snapshot as the origin, to which the panel returns when a cell is deselected. Cells call back
 * through SetRecommandData and ReturnToOriginData.
 */
#include "plimora/photo/emoji/GlimmetRecommandUI.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/photo/emoji/GlimmetRecommandBuilder.h"
#include "plimora/photo/emoji/GlimmetRecommandCell.h"
#include "plimora/photo/emoji/GlimmetRecommandList.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {

GlimmetRecommandUI::GlimmetRecommandUI() = default;
GlimmetRecommandUI::GlimmetRecommandUI(const GlimmetRecommandUI& other) = default;
GlimmetRecommandUI::~GlimmetRecommandUI() = default;

// The composer renders into the studio before the panel is first shown.
void GlimmetRecommandUI::Prepare() {
  // Makes repeated calls harmless: the studio is created once and its picture stays bound.
  if (_recommandGlimmetStudio) return;
  _recommandGlimmetStudio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplateWithMusic, kPictureSide);
  if (_recommandGlimmetStudio && _picture) _picture->SetTexture(_recommandGlimmetStudio->Picture());
}

void GlimmetRecommandUI::OnDestroy() {
  if (_recommandGlimmetStudio) Engine::Destroy(_recommandGlimmetStudio->gameObject());
}

// Call it once, as each call adds another end-edit listener. A table that fails to read is logged
// and makes the result false, but the other tables are still read and the panel is still wired up.
bool GlimmetRecommandUI::Init() {
  Prepare();
  bool read = true;
  for (const Engine::Status& status : {MT.readIntAnimCatCSV(), MT.readIntObjAnimCSV(), MT.readRecVerbCSV()}) {
    if (status.ok()) continue;
    Engine::Debug::LogError("[GlimmetRecommandUI] " + status.ToString());
    read = false;
  }
  if (_recommandInputField)
    _recommandInputField->onEndEdit.AddListener([self = Engine::Ref<GlimmetRecommandUI>(this)](const std::string& text) {
      if (!self) return;
      if (self->_recommandGlimmetStudio) self->_recommandGlimmetStudio->ChangeText(text);
      // Taken after the text change, so that returning to the origin keeps the edited text.
      self->ResetOriginData();
    });
  if (_glimmetRecommandList) _glimmetRecommandList->Init(this);
  return read;
}

void GlimmetRecommandUI::RecommandGlimmets() {
  if (!_glimmetRecommandList) return;
  // Hides the cells of the previous recommendation first, or they would still count as shown
  // beside the new ones.
  _glimmetRecommandList->ResetUI();
  if (std::shared_ptr<GlimmetData> automatic = glimmetData()) {
    const GlimmetRecommandBuilder builder(MT, random_);
    for (const GlimmetData& alternative : builder.Build(*automatic, entities, emotionIndex))
      _glimmetRecommandList->CreateCell(alternative);
  }
  // The snapshot must come before the selection, which compares the cells with it.
  ResetOriginData();
  SelectCurrentRecommand();
}

void GlimmetRecommandUI::SetText(const std::string& text) {
  if (_recommandInputField) _recommandInputField->SetTextWithoutNotify(text);
}

void GlimmetRecommandUI::ActiveInputField() {
  if (_recommandInputField) _recommandInputField->ActivateInputField();
}

void GlimmetRecommandUI::ResetOriginData() {
  std::shared_ptr<GlimmetData> current = glimmetData();
  if (!current) {
    _originData = nullptr;
    return;
  }
  // A separate record, so that showing an alternative in the studio does not replace the origin.
  _originData = std::make_shared<GlimmetData>();
  _originData->CopyFrom(*current);
}

// Writes into the record it is given, so callers pass a copy of their own.
void GlimmetRecommandUI::SetRecommandData(std::shared_ptr<GlimmetData> record) {
  if (!record || !_recommandGlimmetStudio) return;
  // The cells keep the text they were built with; the origin's memo brings in edits made since
  // then.
  if (_originData) record->memoData = _originData->memoData;
  _recommandGlimmetStudio->SetGlimmet(std::move(record));
}

void GlimmetRecommandUI::ReturnToOriginData() {
  if (_recommandGlimmetStudio) _recommandGlimmetStudio->SetGlimmet(_originData);
}

void GlimmetRecommandUI::SelectCurrentRecommand() {
  if (!_originData || !_glimmetRecommandList) return;
  for (GlimmetRecommandCell* cell : _glimmetRecommandList->ShownCells()) {
    if (!cell->glimmetData() || !GlimmetRecommandBuilder::SameChoice(*cell->glimmetData(), *_originData)) continue;
    // Goes through the same path as a tap, so the toggle, the panel and the click event stay in
    // step. Only the first match is clicked.
    cell->OnClickCell();
    return;
  }
}

void GlimmetRecommandUI::RefreshUI() {
  if (_recommandGlimmetStudio) _recommandGlimmetStudio->Refresh();
}

void GlimmetRecommandUI::ResetUI() {
  // Set without notifying, so clearing the field does not count as an edit by the user.
  if (_recommandInputField) _recommandInputField->SetTextWithoutNotify("");
  if (_recommandGlimmetStudio) _recommandGlimmetStudio->ClearStudio();
  if (_glimmetRecommandList) _glimmetRecommandList->ResetUI();
  _originData = nullptr;
}

// The studio holds the current record; the panel keeps only the origin. Null without a studio.
std::shared_ptr<GlimmetData> GlimmetRecommandUI::glimmetData() const {
  return _recommandGlimmetStudio ? _recommandGlimmetStudio->GlimmetData() : nullptr;
}

GlimmetStudio* GlimmetRecommandUI::recommandGlimmetStudio() const { return _recommandGlimmetStudio.get(); }

}  // namespace Plimora
