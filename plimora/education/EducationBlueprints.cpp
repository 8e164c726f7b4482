/*
 * Builds the education town's popups in code and registers each builder under a name that begins
 * with kFolder. The builders follow one pattern: make the popup root and its box, add the popup
 * component to the root, then hand it the labels, buttons and inputs it works with. The builders
 * only lay things out; what happens on a click is left to the components. Register ties names to
 * builders, and code that opens a popup has to ask for it by the same name. Positions are offsets
 * from the middle of the parent, with y growing upwards.
 */
#include "plimora/education/EducationBlueprints.h"

#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"
#include "plimora/education/ConnectClassMissionPopupCellView.h"
#include "plimora/education/CreateClassMissionPopup.h"
#include "plimora/education/EmergencyCallMissionInteraction.h"
#include "plimora/education/EmergencyCallMissionPopup.h"
#include "plimora/education/EndClassMissionObject.h"
#include "plimora/education/RoadNameAddressErrorIconElementController.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/RESearchSchoolUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/RoadSignPropBlueprints.h"
#include "plimora/education/RoadSignUIBlueprints.h"
#include "plimora/education/StartClassMissionObject.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/RoadSignInteraction.h"

namespace Plimora {
namespace {

using UI::UIBuild::Child;

// Shared by titles, questions, hints and list rows. The label takes no raycasts, so its 720 by 90
// area does not catch clicks meant for a button or input it overlaps. Callers that need another
// size, colour or font size change the returned label.
Engine::Text* EducationPopupLabel(Engine::Transform* parent, const std::string& name, const std::string& text,
                                  Engine::Vector2 at) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, text, {720, 90}, 36);
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  label->SetRaycastTarget(false);
  return label;
}

// A notice without buttons; the step closes it.
void BuildMissionStepPopup(Engine::GameObject& root, const char* message) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 260});
  auto* popup = root.AddComponent<UI::PlimoraUIPopupBase>();
  popup->notificationManager = panel;
  popup->content = EducationPopupLabel(box, "Content", message, {0, 0});
}

// Makes one answer line: a grey field with a red hint line under it. index counts from zero and
// the object names from one, so index 0 becomes Answer1.
UI::PlimoraTextInputUI_Rich* EducationAnswerInput(Engine::Transform* parent, int index, Engine::Vector2 at) {
  Engine::RectTransform* rect = Child("Answer" + std::to_string(index + 1), parent, {720, 130}, at);
  Engine::RectTransform* line = Child("InputField", rect, {720, 80}, {0, 20});
  UI::UIBuild::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  auto* field = line->gameObject()->AddComponent<Engine::RichInputField>();
  auto* text = UI::UIBuild::StretchChild("Text", line)->gameObject()->AddComponent<Engine::RichTextLabel>();
  text->SetColor(Engine::Color::black());
  // The text stretches over the whole field, so it must let clicks through to the field beneath.
  text->SetRaycastTarget(false);
  field->SetTextComponent(text);
  auto* input = rect->gameObject()->AddComponent<UI::PlimoraTextInputUI_Rich>();
  input->SetInputField(field);
  Engine::Text* info = EducationPopupLabel(rect, "InfoText", "", {0, -45});
  info->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  info->SetFontSize(26);
  // Starts hidden, so no empty hint line is active before an answer has been judged.
  info->gameObject()->SetActive(false);
  input->SetInfoTextLabel(info);
  input->SetInfoObj(info->gameObject());
  return input;
}

// The national code is one answer; an object address is the object's name and its two numbers.
void BuildEmergencyPopup(Engine::GameObject& root, EmergencyCallMissionTypes type) {
  const bool address = type == EmergencyCallMissionTypes::ObjectAddress;
  // The order matters: the sheet compares its inputs with the expected answers by position. For
  // ObjectAddress that is road name, building number, object name, as in 새싹로, 12, 가로등.
  const std::vector<std::string> questions =
      address ? std::vector<std::string>{"도로명", "건물번호", "사물 이름"} : std::vector<std::string>{"국가지점번호"};
  // Each question adds 170, the 90 and 80 that the loop below steps down. One question gives a
  // height of 470, three give 810.
  const float height = 300.0f + 170.0f * static_cast<float>(questions.size());
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, height});
  auto* popup = root.AddComponent<EmergencyCallMissionPopup>();
  popup->notificationManager = panel;
  popup->missionType = type;
  popup->incorrectText = EducationBlueprints::kEmergencyHint;
  // A wrong answer has to leave the sheet open; EmergencyCallMissionPopup::OnClickedConfirm closes
  // it itself once the answers match.
  popup->ClosePopupOnConfirm = false;
  // y runs down from the top of the box. With three questions it starts at 405 - 80 = 325, the
  // questions sit at 235, 65 and -105, their inputs at 155, -15 and -185, and the confirm button
  // at -325.
  float y = height / 2 - 80;
  popup->content = EducationPopupLabel(box, "Content", "112, 119 신고시 내 위치를 입력해 주세요.", {0, y});
  for (std::size_t i = 0; i < questions.size(); ++i) {
    y -= 90;
    EducationPopupLabel(box, "Question" + std::to_string(i + 1), questions[i], {0, y});
    y -= 80;
    popup->answerInputs.emplace_back(EducationAnswerInput(box, static_cast<int>(i), {0, y}));
  }
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, "확인", {300, 100}, {0, -height / 2 + 80});
  popup->closeButton = UI::UIBuild::MakeButton("CloseButton", box, "닫기", {100, 80}, {330, height / 2 - 60});
}

// Serves both exercise types, since nothing in it depends on the type. The confirm button is the
// one button it offers.
void BuildEmergencyCompletePopup(Engine::GameObject& root) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 360});
  auto* popup = root.AddComponent<UI::PlimoraUIConfirmPopup>();
  popup->notificationManager = panel;
  popup->content = EducationPopupLabel(box, "Content", "정답이에요! 신고 연습을 마쳤어요.", {0, 60});
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, "확인", {300, 100}, {0, -100});
}

// Uses the same input helper as the emergency sheets, so the name field is the child Answer1 and
// the description field Answer2. The popup reaches them through _name and _description, not
// through those child names.
void BuildCreateMissionPopup(Engine::GameObject& root) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 720});
  auto* popup = root.AddComponent<CreateClassMissionPopup>();
  popup->notificationManager = panel;
  popup->content = EducationPopupLabel(box, "Content", "미션 만들기", {0, 290});
  EducationPopupLabel(box, "NameTitle", "미션 이름", {0, 200});
  popup->_name = EducationAnswerInput(box, 0, {0, 110});
  EducationPopupLabel(box, "DescriptionTitle", "미션 설명", {0, 10});
  popup->_description = EducationAnswerInput(box, 1, {0, -80});
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, "저장", {300, 100}, {0, -280});
  popup->closeButton = UI::UIBuild::MakeButton("CloseButton", box, "닫기", {100, 80}, {330, 300});
}

// Makes the row that the list copies for its missions. Number and name stay empty here because
// they differ from row to row.
ConnectClassMissionPopupCell* BuildConnectCell(Engine::Transform* parent) {
  Engine::RectTransform* row = Child("MissionCell", parent, {720, 90});
  UI::UIBuild::Fill(*row->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* cell = row->gameObject()->AddComponent<ConnectClassMissionPopupCell>();
  cell->numText = EducationPopupLabel(row, "Num", "", {-320, 0});
  // A label is made as wide as the whole row, so the number is cut to 60 and the name to 460 to
  // stand side by side.
  cell->numText->GetComponent<Engine::RectTransform>()->SetSizeDelta({60, 80});
  cell->label = EducationPopupLabel(row, "Name", "", {-40, 0});
  cell->label->GetComponent<Engine::RectTransform>()->SetSizeDelta({460, 80});
  cell->selectButton = UI::UIBuild::MakeButton("SelectButton", row, ConnectClassMissionPopupCell::kConnect,
                                                {180, 70}, {260, 0});
  return cell;
}

// The popup itself is a plain PlimoraUIPopupBase. The list logic sits in the
// ConnectClassMissionPopupCellView on the MissionList child, which depends on the three fields set
// at the end.
void BuildConnectMissionPopup(Engine::GameObject& root) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 860});
  auto* popup = root.AddComponent<UI::PlimoraUIPopupBase>();
  popup->notificationManager = panel;
  popup->content = EducationPopupLabel(box, "Content", "연결할 미션을 선택해 주세요.", {0, 370});
  popup->closeButton = UI::UIBuild::MakeButton("CloseButton", box, "닫기", {100, 80}, {330, 370});
  // Five rows of 90 with four gaps of 20 take 530, so a full page fits into 560. A higher
  // ItemCountPerPage or taller rows need a taller list.
  Engine::RectTransform* list = Child("MissionList", box, {720, 560}, {0, 20});
  Engine::RectTransform* items = Child("Items", list, {720, 560});
  auto* column = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(20);
  // With expanding and size control off, the layout only places the rows: they keep their 720 by
  // 90 even on a last page of two.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  Engine::RectTransform* pager = Child("PageController", box, {720, 90}, {0, -340});
  auto* pages = pager->gameObject()->AddComponent<UI::PageControllerV2>();
  pages->_prevButton = UI::UIBuild::MakeButton("PrevButton", pager, "<", {90, 90}, {-200, 0});
  pages->_nextButton = UI::UIBuild::MakeButton("NextButton", pager, ">", {90, 90}, {200, 0});
  auto* view = list->gameObject()->AddComponent<ConnectClassMissionPopupCellView>();
  // The layout group sits on Items and the cell template is held outside it, so the template takes
  // no place in the column.
  view->_itemsRoot = items;
  view->_pageController = pages;
  // Held under an inactive object, so that the rows made from it are active.
  Engine::GameObject* held = Child("CellTemplate", list, {0, 0})->gameObject();
  held->SetActive(false);
  view->_itemBlueprint = BuildConnectCell(held->transform());
}

}  // namespace

void EducationBlueprints::Register() {
  // A std::string, so that + can join it to the const char* popup names; two const char* cannot be
  // added.
  const std::string folder = kFolder;
  RoadNameAddressErrorIconElementController::RegisterIconBlueprint();
  RoadSignPropBlueprints::Register();
  UI::PanelBlueprints::RegisterPanel(ClassMissionExtendInfoUITabCellView::kPanelName,
                                     &ClassMissionExtendInfoUITabCellView::BuildTemplate);
  UI::PanelBlueprints::RegisterPanel(RESearchSchoolUI::kPanelName, &RESearchSchoolUI::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(folder + StartClassMissionObject::kStartPopupName, [](Engine::GameObject& root) {
    BuildMissionStepPopup(root, "미션을 시작합니다!");
  });
  UI::UIBlueprints::AddLocalPopup(folder + EndClassMissionObject::kCompletePopupName, [](Engine::GameObject& root) {
    BuildMissionStepPopup(root, "미션을 완료했어요!");
  });
  // A placed sign asks for the popup named after its blueprint.
  for (int type = 1; type <= 24; ++type) {
    // A type without a blueprint path gets no popup. For the others the name is the path's file
    // name without folder and extension, followed by kPopupSuffix.
    const std::string_view path = RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(type);
    if (path.empty()) continue;
    // type is captured by value, so each builder keeps its own number after the loop has moved on.
    UI::UIBlueprints::AddLocalPopup(folder + std::string(Engine::AssetPath::Stem(path)) + RoadSignInteraction::kPopupSuffix,
                                    [type](Engine::GameObject& root) { RoadSignUIBlueprints::BuildPopup(root, type); });
  }
  // The teacher's call: the count runs in the content, the question stands above it.
  UI::UIBlueprints::AddLocalPopup(folder + RoadEducationTown::kComeToTeacherPopupName, [](Engine::GameObject& root) {
    UI::UIBlueprints::BuildCountdownConfirmPopup(root);
    // If no child named Box is found, the title goes straight onto the root, so renaming that
    // child changes the title's parent without an error.
    auto* box = root.transform()->Find("Box");
    EducationPopupLabel(box ? box : root.transform(), "Title", "선생님에게 이동합니다.", {0, 140});
  });
  RESelectTownUI::RegisterRenamePopup(folder);
  RERegistRoadEducationUI::RegisterVerifyTeacherPopup(folder);
  // These two builders need nothing but the root and are passed as they are; builders that also
  // take a message or a type are wrapped in a lambda.
  UI::UIBlueprints::AddLocalPopup(folder + CreateClassMissionPopup::kPopupName, &BuildCreateMissionPopup);
  UI::UIBlueprints::AddLocalPopup(folder + ConnectClassMissionPopupCellView::kPopupName, &BuildConnectMissionPopup);
  // Each type needs both a sheet and a completion popup. Requests build their names with the same
  // EmergencyCallMissionPopupName, giving for example "EmergencyCallMission - NationalCode", so a
  // new type has to join this list before its exercise can open.
  for (EmergencyCallMissionTypes type : {EmergencyCallMissionTypes::NationalCode, EmergencyCallMissionTypes::ObjectAddress}) {
    UI::UIBlueprints::AddLocalPopup(folder + EmergencyCallMissionPopupName(EmergencyCallMissionInteraction::PopupName, type),
                                    [type](Engine::GameObject& root) { BuildEmergencyPopup(root, type); });
    UI::UIBlueprints::AddLocalPopup(folder + EmergencyCallMissionPopupName(EmergencyCallMissionPopup::CompletePopupName, type),
                                    &BuildEmergencyCompletePopup);
  }
}

}  // namespace Plimora
