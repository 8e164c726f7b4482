// The composer's layout: the recommendation panel (hidden until the first recommendation) with the
// large studio's picture, its message field and the list of alternatives; the cell template; and the
// received emoji's viewer with the sender's name tag of work memos.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/photo/emoji/GlimmetRecommandCell.h"
#include "plimora/photo/emoji/GlimmetRecommandList.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

constexpr Engine::Vector2 kGlimmetCellSize{220, 220};

Engine::InputField* MakeGlimmetField(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                     Engine::Vector2 position) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, position);
  Build::Fill(*rect->gameObject(), Engine::Color::white());
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  // Memo texts keep their line feeds.
  field->SetLineType(Engine::InputField::LineType::MultiLineNewline);
  Engine::Text* label = Build::MakeLabel("Text", rect, "", {size.x - 20, size.y - 10}, 32);
  // Memo texts are users' text, shown as typed.
  label->SetSupportRichText(false);
  field->SetTextComponent(label);
  return field;
}

void BuildGlimmetCell(Engine::GameObject& root) {
  Build::Place(root, kGlimmetCellSize);
  auto* cell = root.AddComponent<GlimmetRecommandCell>();
  Engine::RectTransform* picture = Build::StretchChild("Picture", root.transform());
  cell->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(cell->_picture.get());
  button->onClick.AddPersistentListener([self = Engine::Ref<GlimmetRecommandCell>(cell)] {
    if (self) self->OnClickCell();
  });
  // The toggle only holds the selection: the cell's tap decides it.
  Engine::RectTransform* state = Build::Child("Toggle", root.transform(), {10, 10});
  cell->_cellToggle = state->gameObject()->AddComponent<Engine::Toggle>();
  cell->_cellToggle->SetInteractable(false);
  Engine::RectTransform* frame = Build::StretchChild("Selected", root.transform());
  Build::Fill(*frame->gameObject(), Engine::Color(1, 0.8f, 0.2f, 0.35f))->SetRaycastTarget(false);
  cell->_selectedActiveObj = frame->gameObject();
  frame->gameObject()->SetActive(false);
}

GlimmetRecommandUI* BuildGlimmetRecommandPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::Child("GlimmetRecommandUI", parent, {1400, 800});
  Build::Fill(*root->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* panel = root->gameObject()->AddComponent<GlimmetRecommandUI>();
  Engine::RectTransform* picture = Build::Child("Picture", root, {560, 560}, {-360, 60});
  panel->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  panel->_recommandInputField = MakeGlimmetField("RecommandInputField", root, {560, 100}, {-360, -300});

  Engine::RectTransform* view = Build::Child("List", root, {260, 760}, {480, 0});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = Build::Child("Content", view, {260, 760}, {0, 0}, {0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize(kGlimmetCellSize);
  grid->SetSpacing({0, 20});
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(GlimmetRecommandList::ONELINE_CELLCNT);
  auto* list = view->gameObject()->AddComponent<GlimmetRecommandList>();
  list->createCellBlueprint = GlimmetRecommandCell::kTemplate;
  list->cellParent = content;
  list->gLG = grid;
  list->_scroll = scroll;
  panel->_glimmetRecommandList = list;
  root->gameObject()->SetActive(false);
  return panel;
}

void BuildGlimmetUI(Engine::GameObject& root) {
  Build::Place(root, {1600, 900});
  auto* composer = root.AddComponent<GlimmetUI>();
  composer->_recommandInputField = MakeGlimmetField("InputField", root.transform(), {1000, 100}, {0, 380});
  composer->_recommandUIObj = BuildGlimmetRecommandPanel(root.transform());
  Build::MakeButton("TextModifyButton", root.transform(), "수정", {160, 80}, {680, 380})
      ->onClick.AddPersistentListener([self = Engine::Ref<GlimmetUI>(composer)] {
        if (self) self->OnClickTextModifiyBtn();
      });
}

void BuildGlimmetConfirmUI(Engine::GameObject& root) {
  Build::Place(root, {900, 900});
  Build::Fill(root, Engine::Color::white());
  auto* viewer = root.AddComponent<GlimmetConfirmUI>();
  Engine::RectTransform* picture = Build::Child("Picture", root.transform(), {600, 600}, {0, 60});
  viewer->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  viewer->_sendUserNickName = Build::MakeLabel("SendUserNickName", root.transform(), "", {600, 70});
  viewer->_sendUserNickName->rectTransform()->SetAnchoredPosition({0, 390});
  Engine::Button* nameButton =
      Build::MakeButton("NameTagButton", viewer->_sendUserNickName->transform(), "", {70, 70}, {340, 0});
  Engine::RectTransform* tag = Build::Child("NameTag", viewer->_sendUserNickName->transform(), {300, 100}, {0, 90});
  auto* nameTag = tag->gameObject()->AddComponent<ZurIduz_Desk_NameTag>();
  Engine::RectTransform* card = Build::StretchChild("Card", tag);
  Build::Fill(*card->gameObject(), Engine::Color(0.2f, 0.2f, 0.25f, 0.9f));
  nameTag->_tagObject = card->gameObject();
  nameTag->_nameText = Build::MakeLabel("Name", card, "", {280, 90}, 28);
  card->gameObject()->SetActive(false);
  viewer->_nameTag = nameTag;
  nameButton->onClick.AddPersistentListener([self = Engine::Ref<GlimmetConfirmUI>(viewer)] {
    if (self) self->OnClickDetailNameBtn(self->_nameTag.get());
  });
  nameButton->gameObject()->SetActive(false);
  viewer->_replyBtn = Build::MakeButton("ReplyButton", root.transform(), "답장", {260, 90}, {0, -370})->gameObject();
  Engine::Button* remove = Build::MakeButton("DeleteButton", root.transform(), "삭제", {200, 90}, {330, -370});
  remove->onClick.AddPersistentListener([self = Engine::Ref<GlimmetConfirmUI>(viewer)] {
    if (self) self->OnClickDeleteBtn();
  });
  viewer->_deleteBtn = remove->gameObject();
  viewer->_deleteBtn->SetActive(false);
  root.SetActive(false);
}

}  // namespace

void GlimmetUI::RegisterBlueprints() {
  GlimmetStudio::RegisterBlueprints();
  Engine::Blueprints::Register(GlimmetRecommandCell::kTemplate, &BuildGlimmetCell);
  Engine::Blueprints::Register(kTemplate, &BuildGlimmetUI);
  Engine::Blueprints::Register(GlimmetConfirmUI::kTemplate, &BuildGlimmetConfirmUI);
}

}  // namespace Plimora
