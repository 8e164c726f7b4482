// TermsUIBase: the terms page: four consent toggles (two required, two for advertising), an
// agree-all toggle kept in step with them, and a confirm button usable exactly while both required
// consents are on; each consent opens its document in the in-app web view. The sign-up chain uses
// SignUpTermsUI, the lobby's re-permission panel this page itself. Owned by its GameObject; main
// thread only.
//
//   terms->OnConfirmButtonClicked.Add([terms] { Send(terms->MarketingCollect(), terms->MarketingReceive()); });
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class TermsUIBase : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/TermsUI";

  // Set on the template.
  Engine::Ref<Engine::Toggle> _serviceTermsToggle;
  Engine::Ref<Engine::Toggle> _personalTermsToggle;
  Engine::Ref<Engine::Toggle> _marketingCollectToggle;
  Engine::Ref<Engine::Toggle> _marketingReceiveToggle;
  Engine::Ref<Engine::Toggle> _agreeAllToggle;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Event<> OnConfirmButtonClicked;

  TermsUIBase() = default;
  TermsUIBase(const TermsUIBase& other) = default;

  bool ServiceTerms() const { return IsOn(_serviceTermsToggle); }
  bool PersonalTerms() const { return IsOn(_personalTermsToggle); }
  bool MarketingCollect() const { return IsOn(_marketingCollectToggle); }
  bool MarketingReceive() const { return IsOn(_marketingReceiveToggle); }
  // The four consents in the order service, personal, collect, receive; an entry may be null.
  std::array<Engine::Toggle*, 4> AllToggles() const;

  void OnEnable() override;
  void OnDisable() override;
  // Signed in: the consents start as the session record holds them.
  void Start() override;

  virtual void OnClickConfirmButton();
  virtual void RefreshConfirmButton();
  virtual void UpdateToggleUI(bool m_isOn);
  void RefreshAgreeAllToggleUI();
  // All five toggles, without their events.
  void SelectAllToggle(bool isOn);

  void ShowServicePermission();
  void ShowPersonalPermission();
  void ShowMarketingCollectPermission();
  void ShowMarketingReceivePermission();

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 protected:
  // The page's controls on root, bound to page (which the caller has added to root).
  static void BuildPage(Engine::GameObject& root, TermsUIBase* page);

 private:
  static bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

  std::array<Engine::EventHandle, 4> consentHandles_{};
  Engine::EventHandle agreeAllHandle_ = 0;
  Engine::EventHandle confirmHandle_ = 0;
};

}  // namespace Plimora
