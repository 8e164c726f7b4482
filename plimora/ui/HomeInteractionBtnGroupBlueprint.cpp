// The home scenes' button group as built in code: the context row along the bottom right, the exit
// button above it and, in the media room, the way home, the way to town and the volume toggle.
#include "engine/ui/Image.h"
#include "plimora/core/Client.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/SceneChangeButton.h"

namespace Plimora::UI {
namespace {

// One size for the row's buttons and the scene change buttons; the offset of the way to town below
// counts on this width.
constexpr Engine::Vector2 kButtonSize = {140, 140};

// Builds a hidden button with a guide bubble and returns the InteractionBtn that ties both
// together. An empty `templateClick` binds nothing: the memo button is made that way, since its
// action comes with ShowSpaceMemoBtn.
InteractionBtn* MakeInteractionBtn(const std::string& name, Engine::Transform* row, const std::string& caption,
                                   std::function<void()> templateClick) {
  Engine::Button* button = UIBuild::MakeButton(name, row, caption, kButtonSize);
  if (templateClick) button->onClick.AddPersistentListener(std::move(templateClick));
  // The bubble is a child of the button, so it disappears with it whatever its own state.
  Engine::RectTransform* bubble = UIBuild::Child("GuideUI", button->transform(), {300, 90}, {0, 130});
  auto* guide = bubble->gameObject()->AddComponent<NewGuideUI>();
  guide->normalGuide = UIBuild::MakeLabel("Normal", bubble, caption, {300, 90}, 24)->gameObject();
  guide->detailGuide = UIBuild::MakeLabel("Detail", bubble, caption, {300, 90}, 24)->gameObject();
  guide->Hide();
  auto* item = button->gameObject()->AddComponent<InteractionBtn>();
  item->_btn = button;
  item->_guideUI = guide;
  button->gameObject()->SetActive(false);
  return item;
}

// A row button without guide or click of its own; gallery, bed and sit get their action when they
// are shown.
Engine::Button* MakeRowButton(const std::string& name, Engine::Transform* row, const std::string& caption) {
  Engine::Button* button = UIBuild::MakeButton(name, row, caption, kButtonSize);
  button->gameObject()->SetActive(false);
  return button;
}

// Makes a button held to the bottom right corner of its parent, so a negative x goes left into the
// screen and a positive y goes up: {-170, 249} is 170 left of the corner and 249 above it.
Engine::Button* MakeSceneChangeButton(const std::string& name, Engine::Transform* parent, const std::string& caption,
                                      const std::string& sceneName, bool mediaRoom, Engine::Vector2 position) {
  Engine::Button* button = UIBuild::MakeButton(name, parent, caption, kButtonSize, position);
  auto* rect = Engine::RectTransform::Of(button->transform());
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  // Set again after the anchors, because the anchored position is measured from them.
  rect->SetAnchoredPosition(position);
  auto* sceneChange = button->gameObject()->AddComponent<SceneChangeButton>();
  sceneChange->_sceneName = sceneName;
  sceneChange->_isMediaRoom = mediaRoom;
  return button;
}

// Template clicks reach the live group: the template's own group is not the one a scene runs.
template <void (HomeInteractionBtnGroup::*Handler)()>
void OnLiveGroup() {
  // Looked up at the time of the click, so nothing happens when no group lives.
  if (!HomeInteractionBtnGroup::IsNull()) (HomeInteractionBtnGroup::Instance()->*Handler)();
}

// Does nothing without a home manager or while it has no editor.
void StartHomeEdit() {
  HomeManager* home = HomeManager::Instance();
  if (FurnitureEditor* editor = home ? home->HomeEditor() : nullptr) editor->StartEditor();
}

}  // namespace

HomeInteractionBtnGroup* HomeInteractionBtnGroup::BuildTemplate(Engine::GameObject& root, bool useMediaRoom) {
  // Wired while inactive: the group's Awake reads the parts.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  Engine::RectTransform* rootRect = UIBuild::Stretch(root);
  // Anchored from the left to the right bottom corner with width 0, the row is as wide as its
  // parent, 160 tall and 40 above the bottom edge.
  Engine::RectTransform* row = UIBuild::Child("InteractionBtnRoot", rootRect, {0, 160}, {0, 40}, {0, 0}, {1, 0});
  row->SetPivot({0.5f, 0});
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(Engine::TextAnchor::MiddleRight);
  layout->SetSpacing(20);
  // With expanding and size control off, the buttons keep their 140 by 140 and stand together at
  // the right: two of them take 140 + 20 + 140 = 300.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetPadding({0, kRightPadding, 0, 0});

  auto* group = root.AddComponent<HomeInteractionBtnGroup>();
  group->_useMediaRoom = useMediaRoom;
  group->_interactionBtnRoot = layout;
  group->_avatarBtn =
      MakeInteractionBtn("AvatarBtn", row, "꾸미기", &OnLiveGroup<&HomeInteractionBtnGroup::OnClickAvatarBtn>);
  group->_homeEditBtn = MakeInteractionBtn("HomeEditBtn", row, "홈 편집", &StartHomeEdit);
  group->_memoBtn = MakeInteractionBtn("MemoBtn", row, "메모", {});
  group->_galleryBtn = MakeRowButton("GalleryBtn", row, "갤러리");
  group->_calendarBtn =
      MakeInteractionBtn("CalendarBtn", row, "캘린더", &OnLiveGroup<&HomeInteractionBtnGroup::OnClickCalendarBtn>);
  group->_bedInteractionBtn = MakeRowButton("BedBtn", row, "눕기");
  group->_sitInteracctionBtn = MakeRowButton("SitBtn", row, "앉기");
  // In the media room this button has the same place as the way home, so the two must not show
  // together.
  group->_exitBtn = MakeSceneChangeButton("ExitBtn", rootRect, "나가기", "MiboTown", false, {-170, 249});
  group->_exitBtn->gameObject()->SetActive(false);
  // Outside the media room these three references stay null, so code using them has to check
  // first.
  if (useMediaRoom) {
    group->_gotoHomeButton = MakeSceneChangeButton("GotoHomeBtn", rootRect, "집으로", "MiboHome", true, {-170, 249});
    // 160 left of the way home: one button width of 140 and a gap of 20.
    group->_gotoTownButton = MakeSceneChangeButton("GotoTownBtn", rootRect, "타운으로", "MiboTown", true, {-330, 249});
    Engine::RectTransform* volume = UIBuild::Child("VolumeToggle", rootRect, {100, 100}, {-170, 420}, {1, 0}, {1, 0});
    Engine::Image* box = UIBuild::Fill(*volume->gameObject(), Engine::Color::white());
    auto* toggle = volume->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(box);
    volume->gameObject()->SetActive(false);
    group->_volumeToggle = toggle;
  }
  // Wakes the group only now, with its parts set, if the root came in active; an inactive root
  // stays asleep until the caller activates it.
  root.SetActive(wasActive);
  return group;
}

}  // namespace Plimora::UI
