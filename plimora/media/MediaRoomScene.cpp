/*
 * Builds the room in code. The Build functions in the unnamed namespace each make one blueprint or
 * canvas, and RegisterPieces files the blueprints under the names the layout uses. BuildScene
 * makes the canvases first, then an inactive root under which the layout places the pieces; a
 * callback collects the parts that must know one another. They are wired after the layout is done,
 * and the root is switched on last.
 */
#include "plimora/media/MediaRoomScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/media/AVVideoPlayerHandler.h"
#include "plimora/media/MediaRoom.h"
#include "plimora/media/MediaRoomBase.h"
#include "plimora/media/MediaRoomController.h"
#include "plimora/media/MediaRoomPlayer.h"
#include "plimora/media/MediaRoomTextBoxUI.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/media/PromotionPlayer.h"
#include "plimora/media/VideoReport.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/EventHallIndoorUI.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A flat picture facing the room (its front looks down -z of the node).
Engine::MeshRenderer* MediaRoomQuad(GameObject& root, Vector3 size, Color color) {
  GameObject* quad = GameObject::Create("Picture", root.transform());
  // Raised by half its height, the picture stands on the node's origin: a screen 1.8 high has its
  // centre at 0.9.
  quad->transform()->SetLocalPosition({0, size.y / 2, 0});
  quad->transform()->SetLocalScale(size);
  quad->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  // A new material for each picture, so that colouring one screen leaves the others as they are.
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  material->SetColor(color);
  auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  return renderer;
}

void BuildMediaRoomWall(GameObject& root) {
  TownPlaceBlueprints::Box("Model", root.transform(), {1, 1, 1}, Vector3::zero(), Color(0.86f, 0.84f, 0.8f));
  // One unit high with its centre at 0.5, the collider starts at the node's origin and not below
  // it.
  TownPlaceBlueprints::Collider(root, {1, 1, 1}, {0, 0.5f, 0}, false);
}

void BuildMediaRoomScreenControl(GameObject& root) {
  TownPlaceBlueprints::Box("Marker", root.transform(), {2, 0.03f, 2}, Vector3::zero(), Color(0.95f, 0.75f, 0.2f));
  TownPlaceBlueprints::Collider(root, {2, 2, 2}, {0, 1, 0}, true);
  // The controller sits on the piece's root, where the layout callback of BuildScene looks for it
  // with GetComponent; on a child it would not be found there.
  root.AddComponent<MediaRoomController>();
}

void BuildMediaRoomClipScreen(GameObject& root) {
  Engine::MeshRenderer* picture = MediaRoomQuad(root, {3.2f, 1.8f, 1}, Color(0.08f, 0.1f, 0.16f));
  // The video player goes on the picture's own object, next to the renderer that BuildScene hands
  // to the clip handler. It does not start by itself.
  picture->gameObject()->AddComponent<Engine::VideoPlayer>()->SetPlayOnAwake(false);
}

void BuildMediaRoomSoundPoint(GameObject& root) {
  TownPlaceBlueprints::Box("Marker", root.transform(), {1.5f, 0.03f, 1.5f}, Vector3::zero(), Color(0.4f, 0.8f, 0.5f));
  TownPlaceBlueprints::Collider(root, {1.5f, 2, 1.5f}, {0, 1, 0}, true);
  root.AddComponent<MediaRoomPlayer>();
}

// Steps up to the upper floor's edge, and the volume at their top or foot that changes floors.
void BuildMediaRoomStairs(GameObject& root) {
  // Step 0 is 0.25 high at z 0 and step 3 is 1.0 high at z 1.8, a rise of 0.25 for every 0.6
  // forward.
  for (int step = 0; step < 4; ++step)
    TownPlaceBlueprints::Box(("Step" + std::to_string(step)).c_str(), root.transform(), {2, 0.25f * (step + 1), 0.6f},
                             {0, 0, 0.6f * step}, Color(0.55f, 0.42f, 0.3f));
  // With depth 1 around z 2.8 the volume reaches from 2.3 to 3.3, past the last step at 1.8, so a
  // player on the lower steps has not entered it yet.
  TownPlaceBlueprints::Collider(root, {2, 2, 1}, {0, 1, 2.8f}, true);
  TownPlaceBlueprints::DetectPlayer(*root.AddComponent<TriggerArea>());
}

void BuildMediaRoomSign(GameObject& root) {
  TownPlaceBlueprints::Box("Board", root.transform(), {2.6f, 0.9f, 0.1f}, {0, 2.2f, 0}, Color(0.25f, 0.2f, 0.15f));
  GameObject* canvasObject = GameObject::Create("SignCanvas", root.transform());
  // The height is the board's 2.2 plus half of its 0.9. The small step along -z puts the text just
  // in front of the board, whose half thickness is 0.05.
  canvasObject->transform()->SetLocalPosition({0, 2.65f, -0.06f});
  // At this scale the canvas of 480 by 150 measures 2.4 by 0.75 in the room and fits on the board
  // of 2.6 by 0.9.
  canvasObject->transform()->SetLocalScale({0.005f, 0.005f, 0.005f});
  canvasObject->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  UI::UIBuild::Place(*canvasObject, {480, 150});
  Engine::Image* face = UI::UIBuild::Fill(*canvasObject, Color::white());
  auto* sign = canvasObject->AddComponent<MediaRoomTextBoxUI>();
  sign->_button = canvasObject->AddComponent<Engine::Button>();
  sign->_button->SetTargetGraphic(face);
  // The listener holds a Ref instead of the bare pointer, so a tap after the sign is gone does
  // nothing.
  sign->_button->onClick.AddPersistentListener([self = Engine::Ref<MediaRoomTextBoxUI>(sign)] {
    if (self) self->OnClickTextBoxUI();
  });
  // The label starts with the placeholder and its colour because the sign's own state starts as
  // showing it; the two must agree until a text is set.
  sign->_text = UI::UIBuild::MakeLabel("Text", canvasObject->transform(), MediaRoomTextBoxUI::kPlaceholder, {460, 130}, 56);
  sign->_text->SetColor(MediaRoomTextBoxUI::kPlaceholderColor);
}

void BuildMediaRoomPromotion(GameObject& root) {
  Engine::MeshRenderer* picture = MediaRoomQuad(root, {2.4f, 1.35f, 1}, Color(0.12f, 0.05f, 0.2f));
  GameObject* playerObject = GameObject::Create("ChannelPlayer", root.transform());
  auto* channel = playerObject->AddComponent<Engine::MediaPlayer>();
  // The channel plays on an object of its own, and this component carries its frames to the
  // picture's renderer. The PromotionPlayer goes on the root, where BuildScene looks for it.
  auto* apply = playerObject->AddComponent<Engine::ApplyToMesh>();
  apply->SetPlayer(channel);
  apply->SetMeshRenderer(picture);
  root.AddComponent<PromotionPlayer>();
}

// The overlay: the home row as the media room carries it, the room's upload buttons and the fade.
Engine::Animator* BuildMediaRoomCanvas(std::vector<Engine::Button*>& uploads) {
  GameObject* canvas = GameObject::Create(MediaRoomScene::kCanvasName);
  canvas->AddComponent<Engine::Canvas>();
  UI::HomeInteractionBtnGroup::BuildTemplate(*GameObject::Create("HomeBtnGroup", canvas->transform()), true);
  Engine::RectTransform* row = UI::UIBuild::Child("UploadButtons", canvas->transform(), {660, 120}, {0, -440});
  // The order is binding: BindMediaRoomUploads connects the buttons by index, 0 to the media
  // upload, 1 to the PDF upload and 2 to the link upload.
  const char* captions[] = {"사진/영상", "문서", "링크"};
  // The buttons stand at x -220, 0 and 220; being 200 wide, they leave gaps of 20 and take 640 of
  // the row's 660.
  for (int i = 0; i < 3; ++i)
    uploads.push_back(UI::UIBuild::MakeButton(std::string("Upload") + std::to_string(i), row, captions[i], {200, 100},
                                              {-220.0f + 220.0f * i, 0}));
  Engine::RectTransform* fade = UI::UIBuild::StretchChild("Transition", canvas->transform());
  // The fade picture covers the whole canvas even while it is clear, so it must not take the taps
  // meant for the buttons.
  UI::UIBuild::Fill(*fade->gameObject(), Color::black())->SetRaycastTarget(false);
  // Clear at the start, the same state FadeIn returns to after a floor change.
  fade->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
  auto* animator = fade->gameObject()->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(UI::UIBlueprints::FadeController());
  return animator;
}

// The room's indoor panel: a visitor's report on the room's screen opens the report panel there, and
// its answer shows in the scene's popup.
void BuildMediaRoomIndoorCanvas() {
  GameObject* canvas = GameObject::Create("MediaRoomIndoorCanvas");
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(3);
  GameObject* hall = GameObject::Create("EventHallIndoorUI", canvas->transform());
  UI::UIBuild::Stretch(*hall);
  // Switched off before the panel is added, so the panel gets its report blueprint before it can
  // wake.
  hall->SetActive(false);
  auto* panel = hall->AddComponent<EventHallIndoorUI>();
  // The report blueprint is registered elsewhere. If that has not happened by the time the scene
  // is built, the panel is left without it.
  if (Engine::Blueprints::IsRegistered(VideoReport::kBlueprintPath))
    panel->videoReportPanel = Engine::Blueprints::Get(VideoReport::kBlueprintPath);
  UI::UIBlueprints::BuildPopupUI(*GameObject::Create("PopupUI", canvas->transform()));
  canvas->AddComponent<UI::PlimoraUIPanelManager>();
}

void BindMediaRoomUploads(MediaRoomController* control, const std::vector<Engine::Button*>& uploads) {
  // There is no control when the layout did not load or places none; the buttons then get no
  // listeners.
  if (!control) return;
  const Engine::Ref<MediaRoomController> self(control);
  uploads[0]->onClick.AddPersistentListener([self] { if (self) self->OnClickMediaUploadButton(); });
  uploads[1]->onClick.AddPersistentListener([self] { if (self) self->OnClickPDFUploadButton(); });
  uploads[2]->onClick.AddPersistentListener([self] { if (self) self->OnClickYoutubeUploadButton(); });
  // Handing the objects to the control lets it hide and show them, although they live on the
  // canvas and not under the room's root.
  for (Engine::Button* button : uploads) control->uploadButtons.emplace_back(button->gameObject());
}

}  // namespace

void MediaRoomScene::RegisterPieces() {
  Engine::Blueprints::Register(kWall, &BuildMediaRoomWall);
  Engine::Blueprints::Register(kScreenControl, &BuildMediaRoomScreenControl);
  Engine::Blueprints::Register(kClipScreen, &BuildMediaRoomClipScreen);
  Engine::Blueprints::Register(kSoundPoint, &BuildMediaRoomSoundPoint);
  Engine::Blueprints::Register(kStairs, &BuildMediaRoomStairs);
  Engine::Blueprints::Register(kSign, &BuildMediaRoomSign);
  Engine::Blueprints::Register(kPromotion, &BuildMediaRoomPromotion);
}

// Registers what the layout may name along with the scene itself, so this has to run before the
// scene is loaded.
void MediaRoomScene::Register() {
  TownPlaceBlueprints::Register();
  MediaScreenBlueprints::Register();
  RegisterPieces();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void MediaRoomScene::BuildScene(Engine::Scene) {
  MediaRoomController* control = nullptr;
  std::vector<Engine::Button*> uploads;
  Engine::Animator* fade = BuildMediaRoomCanvas(uploads);
  BuildMediaRoomIndoorCanvas();

  // Everything under the root wakes at once, its references set.
  GameObject* root = GameObject::Create(kSceneName);
  root->SetActive(false);
  auto* room = root->AddComponent<MediaRoomBase>();
  room->_transitionAnimator = fade;
  auto* record = root->AddComponent<MediaRoom>();
  GameObject* clips = GameObject::Create("FloorClips", root->transform());
  clips->AddComponent<Engine::ApplyToMesh>();
  auto* handler = clips->AddComponent<AVVideoPlayerHandler>();
  room->_videoPlayerHandler = handler;
  std::vector<MediaRoomPlayer*> soundPoints;
  std::vector<TriggerArea*> upStairs, downStairs;
  // If the layout cannot be loaded, the scene still opens with its canvases and the bare root. The
  // control stays null and the lists empty, which the wiring below allows for.
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout)) {
    // The callback runs for a placed node and mostly just collects: the control may be placed
    // before the screen it needs, so the two are joined after the build.
    layout->Build(root->transform(), [&](GameObject& made, const Engine::PlaceNode& node) {
      TownPlaceBlueprints::ApplyFields(made, node);
      MediaScreenBlueprints::ApplyFields(made, node);
      if (node.blueprint == MediaScreenBlueprints::kMediaScreen)
        room->_mediaScreen = made.GetComponentInChildren<MediaScreen>(true);
      if (auto* found = made.GetComponent<MediaRoomController>()) control = found;
      // The screens join the handler's list in the order they are placed. MoveToFirstFloor and
      // MoveToSecondFloor pick the silent clip by number, so changing the order in the layout can
      // change which one falls silent.
      if (node.blueprint == kClipScreen)
        handler->_videoPlayerRoots.emplace_back(made.GetComponentInChildren<Engine::MeshRenderer>(true));
      if (auto* point = made.GetComponent<MediaRoomPlayer>()) soundPoints.push_back(point);
      // A flight marked with floor "2" leads up; one with another value, or with no such field,
      // leads down.
      if (auto* stairs = made.GetComponent<TriggerArea>(); stairs && node.blueprint == kStairs)
        (node.Field("floor") == "2" ? upStairs : downStairs).push_back(stairs);
      // The link goes both ways: the sign passes edits to the record for storing, and the record
      // puts the text it loaded on the sign.
      if (auto* sign = made.GetComponentInChildren<MediaRoomTextBoxUI>(true)) {
        sign->_owner = record;
        record->_textBoxUI = sign;
      }
      if (auto* channel = made.GetComponent<PromotionPlayer>()) room->_promotionPlayer = channel;
      // The spawn points are known by their node names, not by a blueprint, so renaming them in
      // the layout leaves a floor without a spawn, and MoveFloor then does not move the player.
      if (node.name == "FirstFloorSpawn") room->_firstFloorSpawn = made.transform();
      if (node.name == "SecondFloorSpawn") room->_secondFloorSpawn = made.transform();
    });
  }
  if (control) control->mediaScreen = room->_mediaScreen.get();
  BindMediaRoomUploads(control, uploads);
  for (MediaRoomPlayer* point : soundPoints) point->handler = handler;
  const Engine::Ref<MediaRoomBase> self(room);
  for (TriggerArea* stairs : upStairs)
    stairs->OnTriggerEnterEvent.Add([self] { if (self) self->MoveToSecondFloor(); });
  for (TriggerArea* stairs : downStairs)
    stairs->OnTriggerEnterEvent.Add([self] { if (self) self->MoveToFirstFloor(); });
  // Last on purpose: the controller's Awake hides the upload buttons, which works because
  // BindMediaRoomUploads has already filled its list.
  root->SetActive(true);
}

}  // namespace Plimora
