/*
 * Registers the guide's two family talks as assets under their event talk paths, each made by a
 * factory when asked for.
 */
#include "plimora/world/FamilyGroundTalks.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

namespace {

void RegisterFamilyGroundTalk(const char* talkId, std::vector<std::string> lines) {
  // The factory owns the lines and copies them into a new contents object on each run, so changing
  // one result leaves later ones intact.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", talkId), [lines = std::move(lines)] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = "Nimbi";
    talk->talkContents.push_back({lines});
    return talk;
  });
}

}  // namespace

void FamilyGroundTalks::Register() {
  RegisterFamilyGroundTalk(kCreatedTalk, {"가족이 생겼어님비!", "타운에 가족 그라운드를 놓으면 온 가족이 함께 쓰는 집이 생겨."});
  RegisterFamilyGroundTalk(kInvitedTalk,
                           {"{0} 님의 가족이 되었어님비!", "타운의 가족 그라운드에서 {0} 님의 가족과 함께 집을 꾸며봐."});
}

}  // namespace Plimora
