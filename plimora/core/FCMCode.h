// FCMCode: the push type codes ("pushTypeCode") the server sends and the features react to, as
// constant texts. A plain table.
#pragma once

#include <string_view>

namespace Plimora {

// The codes are texts, and their leading zero is part of them, so compare them as strings: a
// number turned back into text would give "901", not "0901". A string_view cannot be a switch
// label, so a handler needs comparisons or a lookup.
struct FCMCode {
  // Codes with answers come in runs of three: the plain name, then _Y, then _N, here 0901, 0902
  // and 0903.
  static constexpr std::string_view FamilyInvite = "0901";
  static constexpr std::string_view FamilyInvite_Y = "0902";
  static constexpr std::string_view FamilyInvite_N = "0903";
  static constexpr std::string_view FriendInvite = "0904";
  static constexpr std::string_view FriendInvite_Y = "0905";
  static constexpr std::string_view FriendInvite_N = "0906";
  static constexpr std::string_view SpaceInvite = "0907";
  static constexpr std::string_view SpaceInvite_Y = "0908";
  static constexpr std::string_view SpaceInvite_N = "0909";
  static constexpr std::string_view ReceiveSpaceMemo = "0910";
  static constexpr std::string_view ReceiveMessage = "0911";
  static constexpr std::string_view ReceiveWorkMemo = "0912";
  static constexpr std::string_view ReceiveChangeSeat = "0913";
  static constexpr std::string_view ReceiveChangeSeat_Y = "0914";
  static constexpr std::string_view ReceiveChangeSeat_N = "0915";
  static constexpr std::string_view StartNQStreaming = "0916";
  static constexpr std::string_view FinishNQStreaming = "0917";
  static constexpr std::string_view VisitMiboTown = "0918";
  static constexpr std::string_view SurpriseEvent = "0919";
  static constexpr std::string_view MiboFeed = "0920";
  // The one code that is not four digits; parsing it as a number fails.
  static constexpr std::string_view QR = "QR";
};

}  // namespace Plimora
