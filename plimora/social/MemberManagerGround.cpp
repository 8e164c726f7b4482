/*
 * Plays the family ground's event talks and then shows its guide. Both popups start the same
 * coroutine without waiting for it; the invited one also fills the host's name into each line.
 */
#include <string>

#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/FamilyGroundTalks.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

namespace {

Engine::Task<> PlayFamilyGroundTalk(std::string talkId, DialogNPCTalkPlayer::FormatContent format) {
  co_await DialogNPCTalkPlayer::PlayEventTalk("Nimbi", std::move(talkId), {}, {}, {}, {}, std::move(format));
  // Looked up only after the talk has ended, since the button group may not exist by then.
  if (TownInteractionBtnGroup* buttons = TownInteractionBtnGroup::Instance()) buttons->ShowFamilyGroundGuide();
}

}  // namespace

void MemberManager::ShowFamilyGroundCreatePopUp() {
  PlayFamilyGroundTalk(FamilyGroundTalks::kCreatedTalk, {}).Forget();
}

void MemberManager::ShowInvitedFamilyGroundPopUp() {
  // Copied into the formatter, which runs after this method returns. Without a host or nickname
  // the name is empty.
  const std::string host = adminMemberData ? adminMemberData->nickname.value_or("") : std::string();
  // The host's nickname is user text in the dialog box.
  PlayFamilyGroundTalk(FamilyGroundTalks::kInvitedTalk, [host](int, int, const std::string& line) {
    return MemberPopups::Named(line, host);
  }).Forget();
}

}  // namespace Plimora
