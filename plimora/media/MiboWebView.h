// MiboWebView: the in-app web page. So far the least the settings need: the page shown (address
// and title), its agree-or-withdraw button, which only the three consent documents show, and only
// while the user is signed in, and the hide callback; the page itself comes with the media's own
// work. One persistent object made on first access; main thread only.
//
//   Plimora::MiboWebView::Instance()->ShowWebPage(url, "광고성 정보 수신 동의", false, [] { Flip(); });
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

class MiboWebView : public Engine::Behaviour {
 public:
  // The titles bind: the page recognises the consent documents by them.
  static constexpr std::array<std::string_view, 3> kConsentTitles = {
      "개인정보 수집 및 이용 동의", "광고성 정보 수신 동의", "광고성 정보 발송 목적 수집 및 이용 동의"};

  // Run every time the page is hidden.
  std::function<void()> onHideAction;

  MiboWebView() = default;
  MiboWebView(const MiboWebView& other) : Engine::Behaviour(other) {}

  static MiboWebView* Instance() {
    if (_instance) return _instance.get();
    Engine::GameObject* object = Engine::GameObject::Create("MiboWebView");
    Engine::DontDestroyOnLoad(object);
    _instance = object->AddComponent<MiboWebView>();
    return _instance.get();
  }

  void ShowWebPage(std::string url, std::string title, bool forceHideInteractionButton, std::function<void()> action) {
    _url = std::move(url);
    _title = std::move(title);
    _action = std::move(action);
    _showInteraction = !forceHideInteractionButton && IsConsentTitle(_title) &&
                       Network::MiboNetworkManager::Instance().GetUserData().IsSignIn();
    _isShown = true;
  }
  void Hide() {
    if (!_isShown) return;
    _isShown = false;
    if (onHideAction) onHideAction();
  }
  // The agree-or-withdraw button: runs the page's action.
  void OnClickInteractionButton() {
    if (_isShown && _showInteraction && _action) _action();
  }

  bool IsShown() const { return _isShown; }
  bool IsInteractionButtonShown() const { return _isShown && _showInteraction; }
  const std::string& Url() const { return _url; }
  const std::string& Title() const { return _title; }

  static bool IsConsentTitle(std::string_view title) {
    for (std::string_view consent : kConsentTitles)
      if (title == consent) return true;
    return false;
  }

 private:
  static inline Engine::Ref<MiboWebView> _instance;
  std::string _url;
  std::string _title;
  std::function<void()> _action;
  bool _showInteraction = false;
  bool _isShown = false;
};

}  // namespace Plimora
