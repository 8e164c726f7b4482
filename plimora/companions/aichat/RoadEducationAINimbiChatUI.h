// RoadEducationAINimbiChatUI: the guide chat of towns and education towns: the free chat of
// AINimbiChatUI plus a greeting for each new conversation, the road-sign check of the town being
// edited (wrong signs highlighted, coloured by their first error and marked on the minimap) and the
// teacher's questions and answers. Fixed texts come from the panel's DefaultAIChatAnswer by key. A
// UI-manager panel; main thread only.
#pragma once

#include <string>

#include "plimora/companions/aichat/AINimbiChatUI.h"

namespace Plimora {

class RoadEducationAINimbiChatUI : public AINimbiChatUI {
 public:
  static constexpr const char* ANSWERKEY_HELLO = "@첫인사";
  static constexpr const char* ANSWERKEY_VERIFY_ROADNAME_ADDRESS = "@도로명주소검사";
  static constexpr const char* ANSWERKEY_FAIL_VERIFY_ROADNAME_ADDRESS = "@도로명주소검사실패";

  RoadEducationAINimbiChatUI() = default;
  RoadEducationAINimbiChatUI(const RoadEducationAINimbiChatUI& other) = default;

  void SetThreadID(const std::string& threadId) override;
  void CreateHelloTalk();
  void OnCheckTownButtonClicked();
  void VerifyRoadNameAddress();
  void OnFAQButtonClicked();

  // The position, 0 to 6, of the first of the flags 1, 2, 4, ... 64 that `flags` holds (0 for none).
  static int ErrorColorIndex(int flags);
  // A town is being edited and no realtime session runs.
  static bool CanVerify();

 private:
  // The answer of `key`, or "" without it.
  std::string Answer(const char* key);
  void AddFixedAnswer(const char* key);
};

}  // namespace Plimora
