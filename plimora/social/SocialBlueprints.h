// SocialBlueprints: the UI templates of the member list, the member screen and the session chat
// overlay (member cells, the list itself, chat cells, the chat overlay canvas with its log, input,
// member and invite lists).
// Registered once at start; main thread only.
#pragma once

namespace Plimora {

class SocialBlueprints {
 public:
  static constexpr const char* kMemberListTemplate = "Blueprints/UI/MemberListUI";
  static constexpr const char* kInviteCellTemplate = "Blueprints/UI/InviteCell";

  static void Register();
};

}  // namespace Plimora
