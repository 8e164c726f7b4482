// MemberManager: the signed-in user's family, friends and guests. So far only what the backend
// client's sign-in and grounds use: the family number ("-1" without a family) and whether the member
// list is loaded; the member lists and their requests come with the social features' own work. One
// per process (ISingleton); main thread only.
#pragma once

#include <string>

#include "plimora/core/ISingleton.h"
#include "plimora/social/FamilyCalendarUI.h"

namespace Plimora {

class MemberManager : public ISingleton<MemberManager> {
 public:
  static constexpr const char* kNoFamily = "-1";

  MemberManager() = default;
  MemberManager(const MemberManager& other) = default;

  // The signed-in user's family number as decimal text; kNoFamily without a family.
  std::string familySeqNo = kNoFamily;

  bool HasFamily() const { return familySeqNo != kNoFamily; }
  // Marks the member list as loaded (a user without a family has nothing more to load).
  void OnInitializedMemberList() { _isInitializedMemberList = true; }
  bool IsInitializedMemberList() const { return _isInitializedMemberList; }
  // Opens the family calendar screen, bound to the prop when one is given.
  void CreateCalendarUI(CalendarIcon* icon) { FamilyCalendarUI::Create(icon); }

 private:
  bool _isInitializedMemberList = false;
};

}  // namespace Plimora
