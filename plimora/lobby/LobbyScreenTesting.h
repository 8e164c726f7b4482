// The fixture of the sign-in, sign-up and account screens' tests: the sign-in state fixture (the
// space server, the UI manager's canvases, the start and transit scenes), a canvas of the screen's own, a screen made
// from its template and used through its controls by path, and the common popups it opens. Tests only; main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/ui/PlimoraTextInputUIBase.h"
#include "plimora/ui/TextInputUI.h"

namespace Plimora::Testing {

class LobbyScreenTest : public Network::NetworkManagerSessionTest {
 protected:
  void SetUp() override {
    NetworkManagerSessionTest::SetUp();
    // The pictures the screens show (the profile set among them) are the shipped ones.
    BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES);
    canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "ScreenCanvas", -1);
  }
  // A copy of the template under parent (the canvas when null), named `name`, active or not.
  template <class T>
  T* Make(const char* templatePath, const std::string& name, bool active = true, Engine::Transform* parent = nullptr) {
    Engine::GameObject* made =
        Engine::Instantiate(Engine::Blueprints::Get(templatePath), parent ? parent : canvas->transform());
    made->SetName(name);
    made->SetActive(active);
    engine.Frames(1);
    return made->GetComponent<T>();
  }
  static bool Click(const std::string& path) { return Engine::UIDriver::Click("ScreenCanvas/" + path); }
  // Replaces the field's text, as a user who selects all and types.
  static bool Type(const std::string& fieldPath, const std::string& text) {
    Engine::GameObject* field = Engine::UIDriver::Find("ScreenCanvas/" + fieldPath);
    if (!field) return false;
    if (auto* input = field->GetComponent<Engine::InputFieldBase>()) input->SetText("");
    return Engine::UIDriver::Type(field, text);
  }
  static std::string Info(const UI::PlimoraTextInputUIBase* widget) {
    const Engine::TextGraphic* info = widget->InfoText();
    return info && info->gameObject()->activeSelf() ? info->text() : "";
  }
  static std::string Info(const UI::TextInputUI* entry) {
    const Engine::TextGraphic* info = entry->_infoText.get();
    return info && info->gameObject()->activeSelf() ? info->text() : "";
  }
  static std::string Aes(const std::string& text) {
    return *Network::StringUtility::AesEncrypt(text, Network::StringUtility::DEFAULT_AES_KEY());
  }
  // The contents of the open common popups, oldest first.
  static std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (UI::PlimoraUICommonPopup* popup : OpenPopups()) texts.push_back(ContentOf(popup));
    return texts;
  }
  static UI::PlimoraUICommonPopup* LastPopup() {
    std::vector<UI::PlimoraUICommonPopup*> open = OpenPopups();
    return open.empty() ? nullptr : open.back();
  }
  // Taps the button of the newest popup that carries the caption; false when there is none. A frame
  // first, so that a popup shown just now has laid its buttons out.
  bool ClickPopupButton(const std::string& caption) {
    engine.Frames(1);
    UI::PlimoraUICommonPopup* popup = LastPopup();
    if (!popup) return false;
    for (Engine::Button* button : {popup->confirmButton.get(), popup->cancelButton.get()})
      if (button && button->gameObject()->activeInHierarchy() && CaptionOf(button) == caption)
        return Engine::UIDriver::Click(button->gameObject());
    return false;
  }
  // Closes them and ticks until the closed ones are gone, so that none lies over the screen.
  void CloseAllPopups() {
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    WaitPopupsGone();
  }
  void WaitPopupsGone() {
    EXPECT_TRUE(engine.FramesUntil([] { return Engine::FindObjectsOfType<UI::PlimoraUIPopupBase>().empty(); }));
  }

  Engine::Canvas* canvas = nullptr;
};

}  // namespace Plimora::Testing
