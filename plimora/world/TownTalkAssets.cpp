#include "plimora/world/TownTalkAssets.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/render/CameraFacing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/FamilyGroundTalks.h"

namespace Plimora {

namespace {

// A world-space canvas over the NPC holding its talk button.
void BuildTalkButton(Engine::GameObject& root) {
  root.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  root.AddComponent<Engine::GraphicRaycaster>();  // the button takes taps in the world
  UI::UIBuild::Place(root, {160, 160});
  root.transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  root.AddComponent<Engine::CameraFacing>();  // read straight whichever way the NPC stands
  UI::UIBuild::MakeButton("TalkButton", root.transform(), "대화", {150, 150}, {0, 0});
}

}  // namespace

void TownTalkAssets::Register() {
  FamilyGroundTalks::Register();
  Engine::Resources::RegisterBlueprint(DialogNPCTalkInteraction::kTalkBlueprint, &BuildTalkButton);
  // The studio guide asks; its confirm opens the guide popup.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", "03001"), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = "Nimbi";
    talk->talkContents.push_back({{"스튜디오 미보에 새로운 공간이 생겼어님비!", "지금 구경하러 가볼래?"}});
    talk->actionButtonText = "보러가기";
    talk->cancelButtonText = "다음에";
    return talk;
  });
  // The builder mole's guide at the twin-home zone; the zone offers its button once this talk ends.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("buildNPC", "00001"), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = "buildNPC";
    talk->talkContents.push_back({{"여기서 우리집과 똑같은 웬들 홈을 만들 수 있어!", "아래 버튼을 눌러 시작해 봐."}});
    talk->autoClose = true;
    return talk;
  });
}

}  // namespace Plimora
