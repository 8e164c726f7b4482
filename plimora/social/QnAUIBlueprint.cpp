// The question form as the app ships it ("_Local/Blueprints/UI/Canvas/QnAUI"): the title and question
// fields with the send button, the over-length popup, the list of the user's own questions (three
// cells a column, one column a page of kQnAPageWidth) and the detail view with the answer box; and
// the list's cell "QnAListCell".
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "plimora/social/QnAManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace QB = UI::UIBuild;

// A cell and the column gap add up to one page: 1400 + 48 = 1448. If either size changes, the grid
// spacing follows by subtraction, so a page keeps showing exactly one column.
constexpr float kQnAPageWidth = 1448;
constexpr Engine::Vector2 kQnACellSize{1400, 130};

// Binds a click to a member function. The listener holds a Ref and tests it on each click, so a
// click after the target is gone does nothing instead of calling through a dangling pointer.
template <class T>
void QnAClick(Engine::Button* button, T* target, void (T::*action)()) {
  button->onClick.AddPersistentListener([target = Engine::Ref<T>(target), action] {
    if (target) (target.get()->*action)();
  });
}

// Labels start with no text. Fixed captions are set by the caller right after the call, while the
// others are stored in a component's field to be filled later.
Engine::Text* QnALabel(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at, int font = 32) {
  Engine::Text* label = QB::MakeLabel(name, parent, "", size, font);
  label->rectTransform()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  return label;
}

// The input component sits on the filled box and draws what is typed through a child label 20
// units smaller each way, so a 1400 x 100 field gets a 1380 x 80 text area.
Engine::InputField* QnAInput(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
  Engine::RectTransform* box = QB::Child(name, parent, size, at);
  QB::Fill(*box->gameObject(), Engine::Color(0.94f, 0.94f, 0.94f, 1));
  auto* field = box->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* text = QB::MakeLabel("Text", box, "", {size.x - 20, size.y - 20}, 30);
  text->SetColor(Engine::Color::black());
  field->SetTextComponent(text);
  return field;
}

void BuildQnACell(Engine::GameObject& root) {
  QB::Place(root, kQnACellSize);
  Engine::Image* back = QB::Fill(root, Engine::Color(0.97f, 0.97f, 1, 1));
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(back);
  auto* cell = root.AddComponent<QnAListCell>();
  cell->_myQnAComment = QnALabel("MyQnAComment", root.transform(), {900, 80}, {-220, 0});
  cell->_myQnADate = QnALabel("MyQnADate", root.transform(), {260, 60}, {420, 0}, 26);
  // The field keeps the label's GameObject, not its Text, so the line can be shown or hidden as a
  // whole. That is why its fixed caption ("awaiting answer") is set through GetComponent.
  cell->_isAnswerText = QnALabel("IsAnswerText", root.transform(), {200, 60}, {600, 0}, 26)->gameObject();
  cell->_isAnswerText->GetComponent<Engine::Text>()->SetText("답변 대기");
  QnAClick(button, cell, &QnAListCell::OnCellClick);
}

// Builds the detail view hidden and returns its component, which the list keeps as _qnaDetail. The
// labels are left empty except for the fixed "no answer yet" line.
QnADetailUI* BuildQnADetail(Engine::Transform* parent) {
  Engine::RectTransform* root = QB::Child("QnADetailUI", parent, {1500, 900});
  QB::Fill(*root->gameObject(), Engine::Color::white());
  auto* detail = root->gameObject()->AddComponent<QnADetailUI>();
  detail->_myQnATitle = QnALabel("MyQnATitle", root, {1100, 70}, {-150, 380}, 36);
  detail->_myQnADate = QnALabel("MyQnADate", root, {300, 60}, {560, 380}, 26);
  detail->_myQnAComment = QnALabel("MyQnAComment", root, {1400, 300}, {0, 160});
  detail->_isAnswerText = QnALabel("IsAnswerText", root, {600, 60}, {0, -100})->gameObject();
  detail->_isAnswerText->GetComponent<Engine::Text>()->SetText("아직 답변이 없습니다.");
  // The answer's date and text are children of this box, so switching _answerObj off hides both
  // together with the background.
  Engine::RectTransform* answer = QB::Child("AnswerObj", root, {1400, 320}, {0, -200});
  QB::Fill(*answer->gameObject(), Engine::Color(0.95f, 0.97f, 1, 1));
  detail->_answerDate = QnALabel("AnswerDate", answer, {300, 60}, {520, 120}, 26);
  detail->_answerComment = QnALabel("AnswerComment", answer, {1300, 220}, {0, -30});
  detail->_answerObj = answer->gameObject();
  Engine::Button* close = QB::MakeButton("CloseButton", root, "닫기", {160, 80}, {660, 400});
  // Closing only deactivates the view, so the same object can be shown again. The Ref guards
  // against a click after the object is gone.
  close->onClick.AddPersistentListener([view = Engine::Ref<Engine::GameObject>(root->gameObject())] {
    if (view) view->SetActive(false);
  });
  root->gameObject()->SetActive(false);
  return detail;
}

QnAListUI* BuildQnAList(Engine::Transform* parent) {
  Engine::RectTransform* root = QB::Child("QnAListUI", parent, {1600, 1000});
  QB::Fill(*root->gameObject(), Engine::Color::white());
  auto* list = root->gameObject()->AddComponent<QnAListUI>();
  // Three rows of 130 plus two gaps of 20 make a height of 430, so the viewport fits exactly one
  // column of three cells.
  Engine::RectTransform* view = QB::Child("Viewport", root, {kQnAPageWidth, 3 * kQnACellSize.y + 40}, {0, 40});
  Engine::RectTransform* content = QB::Child("Content", view, {kQnAPageWidth, 3 * kQnACellSize.y + 40}, {}, {0, 1}, {0, 1});
  // With anchor and pivot both at the top left, the content's x offset is measured from the
  // viewport's left edge: 0 shows the first column, -1448 the second.
  content->SetPivot({0, 1});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize(kQnACellSize);
  grid->SetSpacing({kQnAPageWidth - kQnACellSize.x, 20});
  // Cells fill downwards first and wrap after three rows, so the fourth question opens the second
  // column, which is page two. A horizontal start axis would spread neighbouring questions over
  // different pages.
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(3);
  list->_cellParent = content;
  // Negative because the content has to move left to bring a later column into view.
  list->_pageWidth = -kQnAPageWidth;
  list->_leftBtn = QB::MakeButton("LeftButton", root, "<", {90, 90}, {-200, -380});
  list->_rightBtn = QB::MakeButton("RightButton", root, ">", {90, 90}, {200, -380});
  QnAClick(list->_leftBtn.get(), list, &QnAListUI::QnAListLeftPage);
  QnAClick(list->_rightBtn.get(), list, &QnAListUI::QnAListRightPage);
  list->_pageNo = QnALabel("PageNo", root, {200, 80}, {0, -380});
  Engine::Button* close = QB::MakeButton("CloseButton", root, "닫기", {160, 80}, {700, 440});
  close->onClick.AddPersistentListener([view = Engine::Ref<Engine::GameObject>(root->gameObject())] {
    if (view) view->SetActive(false);
  });
  // The detail view is a child of the list, so hiding the list hides it too.
  list->_qnaDetail = BuildQnADetail(root);
  root->gameObject()->SetActive(false);
  return list;
}

}  // namespace

// Builds the whole form on the given root. The QnAManager component is added before the window's
// buttons because their listeners need it as target.
void QnAManager::BuildTemplate(Engine::GameObject& root) {
  QB::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(40);
  // Half-transparent black over the stretched root dims whatever lies behind the window.
  QB::Fill(root, Engine::Color(0, 0, 0, 0.5f));
  auto* form = root.AddComponent<QnAManager>();
  Engine::RectTransform* window = QB::Child("Window", root.transform(), {1600, 1000});
  QB::Fill(*window->gameObject(), Engine::Color::white());
  QnALabel("Title", window, {600, 80}, {0, 430}, 40)->SetText("문의하기");
  form->_titleInput = QnAInput("TitleInput", window, {1400, 100}, {0, 300});
  form->_messageInput = QnAInput("MessageInput", window, {1400, 460}, {0, -30});
  QnAClick(QB::MakeButton("SendButton", window, "보내기", {300, 100}, {-170, -380}), form, &QnAManager::SendQnAMessageClick);
  QnAClick(QB::MakeButton("MyQnAButton", window, "내 문의", {300, 100}, {170, -380}), form, &QnAManager::OpenMyQnA);
  QnAClick(QB::MakeButton("CloseButton", window, "닫기", {160, 80}, {700, 440}), form, &QnAManager::OnClickCloseQnA);
  // The popup starts hidden and its confirm button merely hides it again. The 500 in its caption
  // is plain text, not tied to a constant, so a changed limit has to be changed here as well.
  Engine::RectTransform* over = QB::Child("OverLengthPopup", window, {800, 300});
  QB::Fill(*over->gameObject(), Engine::Color(0.98f, 0.98f, 0.98f, 1));
  QnALabel("Text", over, {760, 120}, {0, 60})->SetText("문의 내용은 500자 미만으로 입력해 주세요.");
  Engine::Button* ok = QB::MakeButton("ConfirmButton", over, "확인", {200, 80}, {0, -90});
  ok->onClick.AddPersistentListener([popup = Engine::Ref<Engine::GameObject>(over->gameObject())] {
    if (popup) popup->SetActive(false);
  });
  over->gameObject()->SetActive(false);
  form->_overLengthPopup = over->gameObject();
  // The list hangs from the canvas root beside the window, not inside it, so its visibility does
  // not depend on the window's.
  form->_qnaList = BuildQnAList(root.transform());
}

// The cell has a template of its own because the list's grid is built empty.
void QnAManager::RegisterTemplate() {
  Engine::Blueprints::Register(QnAListUI::kCellTemplate, &BuildQnACell);
  Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

}  // namespace Plimora
