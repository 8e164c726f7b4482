// CloudDevice: the other end of CloudApp, PushMessaging and DynamicLinks in a headless run: what
// the phone and the push service do. Tests (or the headless runner) answer the dependency check,
// issue tokens, deliver messages and open links; every delivery runs on a thread of its own, the
// services', and has reached the handlers when the call returns. Cleared when the engine resets.
// Any thread.
//
//   Engine::CloudDevice::IssueToken("device-token-1");
//   Engine::CloudDevice::DeliverMessage({"m-1", {{"pushTypeCode", "0920"}, {"nickname", "bo"}}});
//   Engine::CloudDevice::OpenLink("https://example.test/invite?userId=7");
#pragma once

#include <optional>
#include <string>

#include "engine/platform/CloudApp.h"
#include "engine/platform/PushMessaging.h"

namespace Engine {

class CloudDevice {
 public:
  // The answer of every later dependency check ("available" until set).
  static void SetDependencyStatus(DependencyStatus status);
  // While held, checks wait for AnswerDependencyChecks instead of answering at once.
  static void HoldDependencyChecks(bool hold);
  static int PendingDependencyChecks();
  // Answers every waiting check with the current status; the number answered.
  static int AnswerDependencyChecks();

  // A new token (first or refreshed): the token handlers and every waiting token request hear it.
  static void IssueToken(const std::string& token);
  static std::optional<std::string> Token();

  static void DeliverMessage(const RemoteMessage& message);
  static void OpenLink(const std::string& url);

  static int TokenHandlerCount();
  static int MessageHandlerCount();
  static int LinkHandlerCount();
};

}  // namespace Engine
