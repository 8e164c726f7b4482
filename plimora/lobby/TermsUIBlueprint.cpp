// The terms page's template: the four consent rows (toggle, caption, document link), the agree-all
// row and the confirm button. The document links call the page through listeners set here, which
// every copy keeps, pointed at its own page; the toggles and the confirm button the page binds
// itself while it is active.
#include "engine/assets/Blueprints.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/lobby/TermsUIBase.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

constexpr Engine::Vector2 kRowSize{700, 90};

// Rows are 110 apart and 90 high, leaving a gap of 20. Row(0) sits at y 300 and Row(4), the
// agree-all row, at 300 - 440 = -140, above the confirm button at -320.
Engine::Vector2 Row(int index) { return {0, 300.0f - 110.0f * index}; }

// The box and the checkmark are separate images because the toggle uses them differently: the box
// is its target graphic, the checkmark the graphic that shows its state. The mark spans x -335 to
// -285, clear of the 520 wide caption.
Engine::Toggle* MakeToggle(const char* name, Engine::Transform* parent, const char* caption, Engine::Vector2 at) {
  Engine::RectTransform* rect = UIBuild::Child(name, parent, kRowSize, at);
  Engine::Image* box = UIBuild::Fill(*rect->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  Engine::RectTransform* mark = UIBuild::Child("Checkmark", rect, {50, 50}, {-310, 0});
  Engine::Image* check = UIBuild::Fill(*mark->gameObject(), Engine::Color(0.29f, 0.34f, 1, 1));
  UIBuild::MakeLabel("Label", rect, caption, {520, 90}, 28)->SetColor(Engine::Color::black());
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(check);
  return toggle;
}

void DocumentLink(TermsUIBase* page, const char* name, Engine::Transform* parent, Engine::Vector2 at,
                  void (TermsUIBase::*show)()) {
  // The row reaches 350 to the right of its centre and the link starts at 420 - 60 = 360, so the
  // two do not overlap and opening a document does not flip its consent.
  Engine::Button* link = UIBuild::MakeButton(name, parent, "보기", {120, 70}, {at.x + 420, at.y});
  // The listener holds a reference that is checked at the click, so a page that is already gone is
  // skipped.
  link->onClick.AddPersistentListener([self = Engine::Ref<TermsUIBase>(page), show] {
    if (self) (self.get()->*show)();
  });
}

}  // namespace

// Takes the page as the base type so that both templates share one layout; the caller adds the
// component first, because the controls are stored in its fields as they are made.
void TermsUIBase::BuildPage(Engine::GameObject& root, TermsUIBase* page) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color::white());
  Engine::Transform* at = root.transform();
  Engine::Text* title = UIBuild::MakeLabel("Title", at, "약관 동의", {700, 80}, 40);
  title->SetColor(Engine::Color::black());
  title->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 400});
  // Rows 0 and 1 carry the required consents and rows 2 and 3 the optional ones, as their captions
  // say. A toggle and its link take the same row index, so move them together.
  page->_serviceTermsToggle = MakeToggle("ServiceTermsToggle", at, "[필수] 웬들 서비스 이용약관", Row(0));
  DocumentLink(page, "ServiceTermsLink", at, Row(0), &TermsUIBase::ShowServicePermission);
  page->_personalTermsToggle = MakeToggle("PersonalTermsToggle", at, "[필수] 개인정보 수집 및 이용 동의", Row(1));
  DocumentLink(page, "PersonalTermsLink", at, Row(1), &TermsUIBase::ShowPersonalPermission);
  page->_marketingCollectToggle =
      MakeToggle("MarketingCollectToggle", at, "[선택] 광고성 정보 발송 목적 수집 및 이용 동의", Row(2));
  DocumentLink(page, "MarketingCollectLink", at, Row(2), &TermsUIBase::ShowMarketingCollectPermission);
  page->_marketingReceiveToggle = MakeToggle("MarketingReceiveToggle", at, "[선택] 광고성 정보 수신 동의", Row(3));
  DocumentLink(page, "MarketingReceiveLink", at, Row(3), &TermsUIBase::ShowMarketingReceivePermission);
  page->_agreeAllToggle = MakeToggle("AgreeAllToggle", at, "전체 동의", Row(4));
  page->_confirmButton = UIBuild::MakeButton("ConfirmButton", at, "확인", {400, 100}, {0, -320});
}

void TermsUIBase::BuildTemplate(Engine::GameObject& root) { BuildPage(root, root.AddComponent<TermsUIBase>()); }

void TermsUIBase::RegisterTemplate() { Engine::Blueprints::Register(kTemplatePath, &TermsUIBase::BuildTemplate); }

void SignUpTermsUI::BuildTemplate(Engine::GameObject& root) { BuildPage(root, root.AddComponent<SignUpTermsUI>()); }

void SignUpTermsUI::RegisterTemplate() {
  Engine::Blueprints::Register(kTemplatePath, &SignUpTermsUI::BuildTemplate);
}

}  // namespace Plimora
