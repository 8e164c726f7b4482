// NativePhone: the other end of NativeActivity in a headless run: what the user does on the phone.
// Tests (or the headless runner) read what the app asked for and answer it; every answer runs on a
// thread of its own, the phone's, and has been delivered when the call returns. Reachability
// reports reach Application in the next frame, through the main-thread queue. Cleared when the
// engine resets. Any thread.
//
//   Engine::NativePhone::AnswerPermissions({{"android.permission.WRITE_EXTERNAL_STORAGE", 0}});
//   Engine::NativePhone::PickContact("홍길동", "01012345678");
//   EXPECT_EQ(Engine::NativePhone::SentSms().back().text, "초대합니다");
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace Engine {

class NativePhone {
 public:
  struct Sms {
    std::string phoneNo;
    std::string text;
  };
  using PermissionResults = std::vector<std::pair<std::string, int>>;

  static int PermissionRequestCount();
  static bool HasPendingPermissionRequest();
  // Reports each result to the pending request's listener, then, when `complete`, the end of the
  // request, which closes it. False when no request is pending.
  static bool AnswerPermissions(const PermissionResults& results, bool complete = true);

  static bool HasOpenContactPicker();
  // The user picks a contact in the open picker, which closes. False when none is open.
  static bool PickContact(const std::string& name, const std::string& phone);

  static std::vector<Sms> SentSms();
  static std::vector<std::string> OpenedUrls();

  static void SetRequesting(bool requesting);
  static void SetReleaseVersion(std::optional<std::string> release);
  // The platform notices a change of connectivity; the app reads it from the next frame on.
  static void ReportReachability(NetworkReachability reachability);
};

}  // namespace Engine
