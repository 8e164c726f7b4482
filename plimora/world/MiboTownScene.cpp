/*
 * Registers the town's blueprints and builds its scene in code from a JSON layout. BuildScene
 * makes the canvas with its buttons, then the editor, then an inactive root that the layout fills;
 * the build callback hands the made objects on to the gate manager, the editor, the stores or the
 * like controls. The editor and the root stay inactive until their references are set and are
 * switched on last, the editor first. Without a layout the scene still comes up, but with no
 * gates, stores or like controls.
 */
#include "plimora/world/MiboTownScene.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/AINPCButtonPanel.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MinigamePlaceBlueprints.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/photo/MiboPhotoPlaceBlueprints.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/social/InterestUI.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/AdBoardBlueprints.h"
#include "plimora/world/HarlinPlaceBlueprints.h"
#include "plimora/world/InteractionBtn.h"
#include "plimora/world/InterestInteraction.h"
#include "plimora/world/InterestObjectBlueprints.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/MiboTownBarrierGate.h"
#include "plimora/world/MiboTownBarrierGateManager.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/TownInteractionBtnGroup.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

// The pet talk belongs to the street: it sinks as the player goes into a store and rises again
// once they are back out.
void BindPetTalk(MiboTownStore& store, AINPCButtonPanel* panel) {
  if (!panel) return;
  // The store's events may fire after the panel is gone, so both listeners hold a checked
  // reference instead of the raw pointer.
  const Engine::Ref<AINPCButtonPanel> talk(panel);
  store.OnGoInsideStartEvent.Add([talk] {
    if (talk) talk->Hide(false);
  });
  store.OnGoOutsideDoneEvent.Add([talk] {
    if (talk) talk->Show().Forget();
  });
}

// The town's row of interaction buttons: the main button the current interaction binds, the
// town-edit button that opens the editor and the like button shown at the like object.
TownInteractionBtnGroup* BuildTownRow(Engine::Transform* canvas) {
  Engine::GameObject* root = Engine::GameObject::Create("InteractionBtnGroup", canvas);
  // Inactive while it is put together, so the row and its buttons wake with their fields set; the
  // last step switches it on.
  root->SetActive(false);
  UI::UIBuild::Place(*root, {800, 150});
  auto* layout = root->AddComponent<Engine::HorizontalLayoutGroup>();
  Engine::Button* main = UI::UIBuild::MakeButton("InteractionBtn", root->transform(), "", {130, 130});
  auto* item = main->gameObject()->AddComponent<UI::ActionUIButton>();
  item->button = main;
  item->buttonImage = main->gameObject()->GetComponent<Engine::Image>();
  main->gameObject()->SetActive(false);
  auto* row = root->AddComponent<TownInteractionBtnGroup>();
  row->_interactionBtn = item;
  row->_interactionBtnRoot = layout;
  Engine::Button* edit = UI::UIBuild::MakeButton("TownEditBtn", root->transform(), "타운 꾸미기", {200, 130});
  row->_townEditBtn = edit->gameObject()->AddComponent<InteractionBtn>();
  row->_townEditBtn->_btn = edit;
  Engine::Button* like = UI::UIBuild::MakeButton("InterestBtn", root->transform(), "좋아요", {160, 130});
  row->_interestBtn = like->gameObject()->AddComponent<InteractionBtn>();
  row->_interestBtn->_btn = like;
  like->gameObject()->SetActive(false);
  root->SetActive(true);
  return row;
}

// The town's like controls over the layout's like object; the row's like button is their like action.
void BuildLikes(TownInteractionBtnGroup& row, Engine::GameObject* likeObject) {
  Engine::GameObject* controls = Engine::Blueprints::Get(InterestUI::kTemplate);
  // Either one missing leaves the town without like controls: the row's button then gets no
  // listener and the scene goes on.
  if (!controls || !likeObject) {
    Engine::Debug::LogError("MiboTownScene: the town has no like object or no like controls");
    return;
  }
  auto* likes = Engine::Instantiate(controls)->GetComponent<InterestUI>();
  // One entry per kind of like object, in the order KindObjects gives them.
  for (Engine::GameObject* kind : InterestObjectBlueprints::KindObjects(*likeObject)) likes->objects.emplace_back(kind);
  if (row._interestBtn && row._interestBtn->Btn())
    row._interestBtn->Btn()->onClick.AddListener([likes = Engine::Ref<InterestUI>(likes)] {
      if (likes) likes->Show();
    });
}

}  // namespace

// The blueprints go in before the scene, because BuildScene and its layout draw on them;
// BuildScene is only handed over here and runs when the scene is loaded.
void MiboTownScene::Register() {
  TownPlaceBlueprints::Register();
  TownIndoorBlueprints::Register();
  MediaScreenBlueprints::Register();
  MinigamePlaceBlueprints::Register();
  HarlinPlaceBlueprints::Register();  // the shuttle stop
  InterestObjectBlueprints::Register();
  AdBoardBlueprints::Register();
  InterestUI::RegisterTemplate();
  MiboPhotoPlaceBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

// A missing file and a text that does not parse are both logged and give an empty optional, so the
// caller has one case to handle; the parse error's own text goes into the log.
std::optional<Engine::PlaceLayout> MiboTownScene::LoadLayout(const char* path) {
  auto asset = ResourceManager::Load<Engine::TextAsset>(path, ".json");
  if (!asset) {
    Engine::Debug::LogError(std::string("MiboTownScene: no layout ") + path);
    return std::nullopt;
  }
  Engine::Result<Engine::PlaceLayout> layout = Engine::PlaceLayout::Parse(asset->text());
  if (!layout) {
    Engine::Debug::LogError(std::string("MiboTownScene: the layout ") + path + " " + layout.status().ToString());
    return std::nullopt;
  }
  // Moves the layout out of the local result instead of copying it.
  return std::move(*layout);
}

MiboTownEditor* MiboTownScene::BuildEditor() {
  // The decorate panel is a managed panel: the town finds it through the UI manager.
  Engine::GameObject* decorateCanvas = Engine::GameObject::Create("DecorateCanvas");
  decorateCanvas->AddComponent<Engine::Canvas>()->SetSortingOrder(2);
  auto* decorate = Engine::Instantiate(Engine::Blueprints::Get(TownDecorateBlueprints::kTownDecorateEditUI),
                                       decorateCanvas->transform(), false);
  decorateCanvas->AddComponent<UI::PlimoraUIPanelManager>();

  Engine::GameObject* editorObject = Engine::GameObject::Create("MiboTownEditor");
  // Goes back to the caller inactive: BuildScene still has to add the default objects and then
  // switch it on.
  editorObject->SetActive(false);
  auto* editor = editorObject->AddComponent<MiboTownEditor>();
  // With no decorate panel or no edit component on it, _editUI stays unset and the editor is still
  // returned.
  if (auto* root = decorate ? decorate->GetComponent<PlimoraDecorateEditUI>() : nullptr)
    editor->_editUI = root->_townDecorateEditUI;
  return editor;
}

void MiboTownScene::BuildScene(Engine::Scene) {
  Engine::GameObject* canvas = Engine::GameObject::Create(kCanvasName);
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<SpaceOverlay>();
  TownInteractionBtnGroup* row = BuildTownRow(canvas->transform());
  // The guide mascot's summon button, when the client carries the guide chat.
  if (Engine::GameObject* summon = Engine::Blueprints::Get(AIChatBlueprints::kSummonButtonPath))
    Engine::Instantiate(summon, canvas->transform(), false);
  // The pet chat's talk button, bottom centre; it shows itself once the AI NPC service answers.
  AINPCButtonPanel* petTalkPanel = nullptr;
  // The search includes inactive children, as the button shows itself only later. Without the
  // blueprint the pointer stays null, which BindPetTalk accepts.
  if (Engine::GameObject* petTalk = Engine::Blueprints::Get(AIChatBlueprints::kPetTalkButtonPath))
    petTalkPanel = Engine::Instantiate(petTalk, canvas->transform(), false)->GetComponentInChildren<AINPCButtonPanel>(true);
  if (Engine::GameObject* studio = Engine::Blueprints::Get(MiboPhotoUI::kHudButtonPath))
    Engine::Instantiate(studio, canvas->transform(), false);
  MiboTownEditor* editor = BuildEditor();
  Engine::GameObject* editorObject = editor->gameObject();

  // Everything under the root wakes at once, its references set.
  Engine::GameObject* root = Engine::GameObject::Create(MiboTown::kSceneName);
  root->SetActive(false);
  auto* gates = root->AddComponent<MiboTownBarrierGateManager>();
  auto* town = root->AddComponent<MiboTown>();
  town->barrierGateManager = gates;
  town->miboTownCanvas = canvas;
  auto* townCanvas = canvas->GetComponent<Engine::RectTransform>();
  // Filled by the build callback; if the layout is missing or has no like object it stays null,
  // and BuildLikes logs that.
  Engine::GameObject* likeObject = nullptr;
  if (std::optional<Engine::PlaceLayout> layout = LoadLayout(kLayout)) {
    // The callback captures locals by reference and fills lists that are read right after, so it
    // relies on being called before Build returns.
    layout->Build(root->transform(), [&](Engine::GameObject& made, const Engine::PlaceNode& node) {
      TownPlaceBlueprints::ApplyFields(made, node);
      MediaScreenBlueprints::ApplyFields(made, node);
      // Gates are listed as the layout brings them and sorted below by number: GATE3, GATE1,
      // GATE4, GATE2 becomes GATE1 to GATE4. Item(0) is then GATE1, and an index sent in a session
      // means the same gate whatever the layout's order.
      if (auto* gate = made.GetComponent<MiboTownBarrierGate>()) gates->MiboTownBarrierGates.emplace_back(gate);
      if (auto* editable = made.GetComponent<EditableObject>()) editor->_defaultObjects.emplace_back(editable);
      if (auto* store = made.GetComponent<MiboTownStore>()) {
        store->_townCanvas = townCanvas;
        BindPetTalk(*store, petTalkPanel);
      }
      if (node.name == kMyHouseName) town->townMyHouse = &made;
      // If several objects matched, the last one would count, here and for the house above.
      if (made.GetComponent<InterestInteraction>()) likeObject = &made;
    });
  }
  BuildLikes(*row, likeObject);
  // Gates wake in the order of their numbers, whatever the layout's order.
  std::sort(gates->MiboTownBarrierGates.begin(), gates->MiboTownBarrierGates.end(),
            [](const auto& a, const auto& b) { return a->_barrierGateNo < b->_barrierGateNo; });
  // The editor wakes with its full list of default objects while those objects still sleep under
  // the inactive root; the town and the gates wake after it.
  editorObject->SetActive(true);
  root->SetActive(true);
}

}  // namespace Plimora
