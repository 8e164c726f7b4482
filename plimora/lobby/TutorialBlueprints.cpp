/*
 * Builds the tutorial's objects in code and registers them under the names by which they are
 * loaded later. Each content builder adds its component to the root, gives it a canvas with a
 * touch blocker through ContentCanvas, and fills the component's fields with the bubbles, markers
 * or zone it works with. Bubbles and blocker start hidden, and the content shows them when it
 * runs. Register pairs the builders with the manager's lists by position and also registers the
 * mascot, its speech bubble, the arrow and the talks.
 */
#include "plimora/lobby/TutorialBlueprints.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/floorplan/DwellprintBlueprints.h"
#include "plimora/lobby/AvatarEditTutorialContent.h"
#include "plimora/lobby/CharacterTutorialContent.h"
#include "plimora/lobby/DwellprintTutorialContent.h"
#include "plimora/lobby/FurnitureEditTutorialContent.h"
#include "plimora/lobby/GoTownTutorialContent.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/NimbiGuideTutorialContent.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/NPCTalkSimpleUI.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

constexpr int kSortingOrder = 40;

// The content's own canvas with its touch blocker, off until the content keeps the controls off.
Engine::Transform* ContentCanvas(Engine::GameObject& root, TutorialContent* content) {
  // The blocker is made before anything else on this canvas, so the bubbles and the skip button
  // come after it among the children. The skip button has to work while the blocker is up, since
  // the question is asked with the controls off.
  Engine::GameObject* canvas = Engine::GameObject::Create("Canvas", root.transform());
  B::Stretch(*canvas);
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  Engine::GameObject* blocker = B::StretchChild("TouchBlock", canvas->transform())->gameObject();
  // The fill has alpha 0, so the blocker covers the screen without being seen.
  B::Fill(*blocker, Engine::Color(0, 0, 0, 0));
  blocker->SetActive(false);
  content->_touchblockObj = blocker;
  return canvas->transform();
}

// A bubble, hidden, whose text the content sets when it shows it.
Engine::Ref<Engine::Text> Explain(const std::string& name, Engine::Transform* canvas, Engine::Vector2 at = {0, 380}) {
  Engine::RectTransform* bubble = B::Child(name, canvas, {1100, 140}, at);
  B::Fill(*bubble->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  // The label must stay a direct child of the bubble: the content keeps just the text, and
  // ShowExplain and HideExplain switch the text's parent.
  Engine::Text* text = B::MakeLabel("Text", bubble, "", {1050, 120});
  bubble->gameObject()->SetActive(false);
  return text;
}

// An empty object that marks a place, given relative to its parent.
Engine::Transform* Point(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  Engine::Transform* point = Engine::GameObject::Create(name, parent)->transform();
  point->SetLocalPosition(at);
  return point;
}

void BuildCharacter(Engine::GameObject& root) {
  auto* content = root.AddComponent<CharacterTutorialContent>();
  Engine::Transform* canvas = ContentCanvas(root, content);
  content->_moveText = Explain("MoveExplain", canvas);
  content->_jumpText = Explain("JumpExplain", canvas);
  LobbyUIBuild::Bind(B::MakeButton("SkipButton", canvas, "건너뛰기", {220, 90}, {820, 440}), content,
                     [](CharacterTutorialContent& c) { c.OnClickSkipBtn(); });
  // Reach is measured in all three axes, so height decides how a target is reached. The move
  // target at 0.2 can be walked to, while the jump target at 2.5 is out of reach from the ground
  // below it.
  content->_moveDistTransform = Point("MoveTarget", root.transform(), {17, 0.2f, 6.5f});
  content->_jumpDistTransform = Point("JumpTarget", root.transform(), {14.5f, 2.5f, -3.5f});
}

void BuildDwellprint(Engine::GameObject& root) {
  auto* content = root.AddComponent<DwellprintTutorialContent>();
  ContentCanvas(root, content);
  DwellprintZone* zone = DwellprintBlueprints::BuildZone(root.transform());
  zone->transform()->SetLocalPosition({-12, 0, 18});
  // The zone starts with its collider off so that it cannot be set off before the content is ready
  // for the player.
  zone->DeActivateCol();
  Engine::GameObject* area = Engine::GameObject::Create("EnterDwellprintArea", root.transform());
  auto* spawn = area->AddComponent<SpawnSetting>();
  // Player, camera and zone share x -12. The player is put at z 14, 4 units short of the zone at
  // 18, and the camera 6 units further back at z 8 and 4 units up.
  spawn->_playerSettingTransform = Point("PlayerSetting", area->transform(), {-12, 0, 14});
  spawn->_cameraSettingTransform = Point("CameraSetting", area->transform(), {-12, 4, 8});
  content->_tutorialZone = zone;
  content->_enterDwellprintArea = spawn;
}

void BuildNimbiGuide(Engine::GameObject& root) { ContentCanvas(root, root.AddComponent<NimbiGuideTutorialContent>()); }

void BuildFurnitureEdit(Engine::GameObject& root) {
  auto* content = root.AddComponent<FurnitureEditTutorialContent>();
  Engine::Transform* canvas = ContentCanvas(root, content);
  // All six bubbles take the default position, so two shown at once would cover each other; one
  // has to be hidden before the next appears.
  content->_successDwellprint = Explain("SuccessDwellprint", canvas);
  content->_startEditHome = Explain("StartEditHome", canvas);
  content->_mirrorEdit = Explain("MirrorEdit", canvas);
  content->_memoCreatorEdit = Explain("MemoCreatorEdit", canvas);
  content->_saveDwellprint = Explain("SaveDwellprint", canvas);
  content->_justEdit = Explain("JustEdit", canvas);
}

void BuildAvatarEdit(Engine::GameObject& root) {
  auto* content = root.AddComponent<AvatarEditTutorialContent>();
  content->_avatarText = Explain("AvatarExplain", ContentCanvas(root, content));
}

void BuildGoTown(Engine::GameObject& root) {
  auto* content = root.AddComponent<GoTownTutorialContent>();
  content->_goTownText = Explain("GoTownExplain", ContentCanvas(root, content));
}

void BuildNimbi(Engine::GameObject& root) {
  Engine::GameObject* body = Engine::GameObject::Create("Body", root.transform());
  body->transform()->SetLocalScale({0.6f, 0.8f, 0.6f});
}

// A world-space bubble over the mascot, idle until it talks.
void BuildTalkBubble(Engine::GameObject& root) {
  auto* bubble = root.AddComponent<NPCTalkSimpleUI>();
  Engine::GameObject* talking = Engine::GameObject::Create("Talking", root.transform());
  talking->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  B::Place(*talking, {400, 120});
  // The canvas is laid out in interface units and scaled down for the world: 400 by 120 at 0.01
  // becomes 4 by 1.2 world units.
  talking->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  B::Fill(*talking, Engine::Color(1, 1, 1, 0.9f));
  bubble->_talkText = B::MakeLabel("Text", talking->transform(), "", {380, 100});
  // Just the inner object is hidden. The component sits on the root, which stays active, so it can
  // still be found and told to talk.
  talking->SetActive(false);
  bubble->_talkingObject = talking;
}

// Position and scale are left out here because MakeArrowOver sets both on the copy.
void BuildArrow(Engine::GameObject& root) { Engine::GameObject::Create("Arrow", root.transform()); }

// The mascot's lines; "00002" asks whether to skip the practice.
const std::pair<const char*, std::vector<std::string>> kTalks[] = {
    {"00001", {"가입을 축하해님비!", "가입 미션을 완료했어. 보상을 확인해봐님비."}},
    {"00015", {"안녕! 나는 가이드요정 님비야.", "Wendle에 온 걸 환영해님비!"}},
    {"00016", {"반가워! 나는 가이드요정 님비야.", "로비에서 아바타와 펫을 꾸미고 출발해봐님비!"}},
    {"00002", {"움직이는 법을 연습해볼까님비? [확인]을 누르면 연습을 건너뛰어요."}},
    {"00003", {"잘했어님비! 이번엔 점프해볼까?"}},
    {"00004", {"최고야님비! 이제 우리집을 만들러 가자."}},
    {"00005", {"우리집에 거울이 생겼어님비!"}},
    {"00006", {"거울 앞에서 아바타를 꾸밀 수 있어님비."}},
    {"00013", {"타운에 다시 왔구나님비!", "이제 Wendle을 마음껏 즐겨봐."}},
    {"00014", {"튜토리얼을 모두 마쳤어님비! 고마워."}},
};

}  // namespace

void TutorialBlueprints::Register() {
  // The order is significant: entry i is registered under the manager's i-th town name, so the
  // practice, the twin home and the closing talk match town progress 0, 1 and 2. Swapping two
  // builders would load the wrong content without any error.
  const Engine::BlueprintBuilder contents[] = {&BuildCharacter, &BuildDwellprint, &BuildNimbiGuide};
  const Engine::BlueprintBuilder homeContents[] = {&BuildFurnitureEdit, &BuildAvatarEdit, &BuildGoTown};
  // One loop fills both lists, so each needs three names in the manager and three builders here.
  // Adding a content to one list means changing this bound.
  for (std::size_t i = 0; i < 3; ++i) {
    Engine::Resources::RegisterBlueprint(std::string(TutorialManager::_townTutorials[i]), contents[i]);
    Engine::Resources::RegisterBlueprint(std::string(TutorialManager::_homeTutorials[i]), homeContents[i]);
  }
  Engine::Resources::RegisterBlueprint(CharacterTutorialContent::kNimbiBlueprint, &BuildNimbi);
  Engine::Resources::RegisterBlueprint(CharacterTutorialContent::kTalkBubbleBlueprint, &BuildTalkBubble);
  Engine::Resources::RegisterBlueprint(TutorialContent::kArrowBlueprint, &BuildArrow);
  NPCDialogUI::RegisterTemplate();
  for (const auto& [id, lines] : kTalks) {
    // The id and the lines are copied into the function, which may run long after this loop has
    // ended. Each call builds a new talk object.
    Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", id), [id = id, lines = lines] {
      auto talk = std::make_shared<DialogNPCTalkContents>();
      // All lines of a talk go into a single entry; "00015", for example, becomes one entry with
      // two lines.
      talk->talkContents.push_back({lines});
      talk->npcName = "Nimbi";
      // The view compares the characters; comparing the two pointers would not be reliable. This
      // talk is a question, so its action button gets a caption, which the talk's own line refers
      // to.
      if (std::string_view(id) == "00002") talk->actionButtonText = "확인";
      return talk;
    });
  }
}

}  // namespace Plimora
