#include "plimora/world/TownTalkAssets.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

void TownTalkAssets::Register() {
  // The studio guide asks; its confirm opens the guide popup.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", "03001"), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = "Nimbi";
    talk->talkContents.push_back({{"스튜디오 미보에 새로운 공간이 생겼어님비!", "지금 구경하러 가볼래?"}});
    talk->actionButtonText = "보러가기";
    talk->cancelButtonText = "다음에";
    return talk;
  });
}

}  // namespace Plimora
