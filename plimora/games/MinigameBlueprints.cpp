/*
 * Builds the screens of the minigames in code: the two room lobbies, their room cells and the
 * playground menu. Two function templates hold what the race and tug-of-war versions share, and
 * the Build functions add the title or the controls that differ. A builder adds the screen's
 * component to the root, creates the children and stores them in the component's fields, which is
 * how the component reaches them later. Register ties the builders to their blueprint paths, so it
 * has to run before a screen is requested by path.
 */
#include "plimora/games/MinigameBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/games/BumpyraceLobbyUI.h"
#include "plimora/games/BumpyraceRoomCell.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/PlaygroundLobbyUI.h"
#include "plimora/games/TugOfWarLobbyUI.h"
#include "plimora/games/TugOfWarRoomCell.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// The order here becomes the order of _thumbnailOptions in both kinds of cell, so moving a name
// changes the picture behind an index.
const char* const kRoomThumbnails[] = {"RoomOne", "RoomTwo", "RoomThree"};

// The dimmed screen with its title, the row of rooms and the exit, shown once the rooms are in.
template <class TLobby>
void BuildMinigameLobby(Engine::GameObject& root, const char* title) {
  // TLobby has to offer _roomsRoot, _exitButton and OnDestroyThisObject; a lobby type lacking one
  // of them does not compile.
  GamesBlueprints::BuildOverlayCanvas(root);
  B::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  auto* lobby = root.AddComponent<TLobby>();
  B::MakeLabel("Title", root.transform(), title, {1200, 120}, 64)->transform()->SetLocalPosition({0, 380, 0});
  Engine::RectTransform* rooms = B::Child("Rooms", root.transform(), {1500, 520}, {0, -20});
  auto* row = rooms->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  // Cells are 440 wide, so three of them with two gaps of 40 take 1400 of the row's 1500 units; a
  // fourth would not fit.
  row->SetSpacing(40);
  lobby->_roomsRoot = rooms;
  Engine::Button* exit = B::MakeButton("CloseButton", root.transform(), "", {110, 110}, {880, 440});
  // The button starts hidden and is handed to the lobby, which can then show it once there are
  // rooms to leave.
  exit->gameObject()->SetActive(false);
  lobby->_exitButton = exit;
  // The listener keeps a Ref and tests it at the click, so that a lobby that is already gone is
  // not called.
  exit->onClick.AddPersistentListener([self = Engine::Ref<TLobby>(lobby)] {
    if (self) self->OnDestroyThisObject();
  });
}

// The room's picture over its counts.
template <class TCell>
TCell* BuildMinigameCell(Engine::GameObject& root) {
  B::Place(root, {440, 500});
  UI::SkinSprite::Name(*B::Fill(root, UI::UISkin::kPaper), std::string(UI::UISkin::kPanelFrame),
                       Engine::Image::Type::Sliced);
  auto* cell = root.AddComponent<TCell>();
  // The cell receives full icon paths, not the bare names, and picks its picture from them later;
  // the image created below starts without one.
  for (const char* name : kRoomThumbnails) cell->_thumbnailOptions.push_back(UI::UISkin::IconPath(name));
  Engine::Image* thumbnail = B::Child("Thumbnail", root.transform(), {300, 240}, {0, 100})
                                 ->gameObject()
                                 ->AddComponent<Engine::Image>();
  thumbnail->SetPreserveAspect(true);
  // The picture is decoration, so it stays out of pointer hits and cannot take a press meant for
  // something else.
  thumbnail->SetRaycastTarget(false);
  cell->_thumbnail = thumbnail;
  return cell;
}

}  // namespace

void MinigameBlueprints::BuildBumpyraceLobbyUI(Engine::GameObject& root) {
  BuildMinigameLobby<BumpyraceLobbyUI>(root, "달리기");
}

void MinigameBlueprints::BuildTugOfWarLobbyUI(Engine::GameObject& root) {
  BuildMinigameLobby<TugOfWarLobbyUI>(root, "줄다리기");
}

void MinigameBlueprints::BuildBumpyraceRoomCell(Engine::GameObject& root) {
  auto* cell = BuildMinigameCell<BumpyraceRoomCell>(root);
  // The text is a placeholder that gives the label a sensible look before the cell writes real
  // numbers.
  cell->_playerCount = B::MakeLabel("PlayerCount", root.transform(), "0/10", {400, 70}, 44);
  cell->_playerCount->transform()->SetLocalPosition({0, -70, 0});
  cell->_button = B::MakeButton("JoinButton", root.transform(), "입장", {300, 100}, {0, -175});
}

void MinigameBlueprints::BuildTugOfWarRoomCell(Engine::GameObject& root) {
  auto* cell = BuildMinigameCell<TugOfWarRoomCell>(root);
  const Engine::Ref<TugOfWarRoomCell> self(cell);
  // Makes one team's button and count. The last two parameters are references to the cell's own
  // fields, so assigning them does the wiring. The outer lambda may capture by reference because
  // it runs only inside this function; the click listener outlives the function and therefore
  // copies self and index.
  auto team = [&](const char* name, const char* caption, float x, std::int32_t index,
                  Engine::Ref<Engine::Button>& button, Engine::Ref<Engine::Text>& count) {
    button = B::MakeButton(name, root.transform(), caption, {190, 80}, {x, -60});
    count = B::MakeLabel("Count", root.transform(), "0/5", {190, 60}, 36);
    count->transform()->SetLocalPosition({x, -120, 0});
    button->onClick.AddPersistentListener([self, index] {
      if (self) self->OnSelectTeam(index);
    });
  };
  // The index is what a click passes to OnSelectTeam: 0 for red, 1 for blue. The buttons are 190
  // wide and their positions 200 apart, which leaves a gap of 10.
  team("RedTeamButton", "레드팀", -100, 0, cell->_redTeamButton, cell->_redTeamCount);
  team("BlueTeamButton", "블루팀", 100, 1, cell->_blueTeamButton, cell->_blueTeamCount);
  cell->_redTeamButton->targetGraphic()->SetColor(Engine::Color(0.9f, 0.3f, 0.3f, 1));
  cell->_blueTeamButton->targetGraphic()->SetColor(Engine::Color(0.3f, 0.45f, 0.95f, 1));
  cell->_joinButton = B::MakeButton("JoinButton", root.transform(), "입장", {300, 90}, {0, -200});
  // Unlike the race cell's button, this one starts disabled: joining here also needs a team, and
  // the cell can enable it once one is picked.
  cell->_joinButton->SetInteractable(false);
}

void MinigameBlueprints::BuildPlaygroundLobbyUI(Engine::GameObject& root) {
  GamesBlueprints::BuildOverlayCanvas(root);
  auto* screen = root.AddComponent<PlaygroundLobbyUI>();
  const Engine::Ref<PlaygroundLobbyUI> self(screen);
  Engine::RectTransform* buttons = B::Child("Buttons", root.transform(), {900, 600});
  B::Fill(*buttons->gameObject(), Engine::Color(0, 0, 0, 0.6f));
  B::MakeLabel("Title", buttons, "놀이터", {800, 100}, 56)->transform()->SetLocalPosition({0, 220, 0});
  B::MakeButton("BumpyraceButton", buttons, "달리기", {360, 140}, {-200, 0})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnShowBumpyraceLobbyUI();
      });
  B::MakeButton("TugOfWarButton", buttons, "줄다리기", {360, 140}, {200, 0})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnShowTugOfWarLobbyUI();
      });
  B::MakeButton("CloseButton", buttons, "", {100, 100}, {400, 250})->onClick.AddPersistentListener([self] {
    if (self) self->OnDestroyThisObject();
  });
  // _root is the button panel and not the whole screen. The lobby root and the loading label hang
  // from the canvas root beside it, so hiding the panel leaves both of them usable.
  screen->_root = buttons->gameObject();
  screen->_lobbyRoot = B::StretchChild("LobbyRoot", root.transform());
  Engine::GameObject* loading = B::MakeLabel("Loading", root.transform(), "잠시만 기다려주세요...", {800, 100}, 48)
                                    ->gameObject();
  // Starts hidden; the screen switches it on through _loadingObject while it waits.
  loading->SetActive(false);
  screen->_loadingObject = loading;
}

void MinigameBlueprints::Register() {
  Engine::Blueprints::Register(BumpyraceLobbyUI::kBlueprintPath, &BuildBumpyraceLobbyUI);
  Engine::Blueprints::Register(TugOfWarLobbyUI::kBlueprintPath, &BuildTugOfWarLobbyUI);
  Engine::Blueprints::Register(BumpyraceRoomCell::kBlueprintPath, &BuildBumpyraceRoomCell);
  Engine::Blueprints::Register(TugOfWarRoomCell::kBlueprintPath, &BuildTugOfWarRoomCell);
  Engine::Blueprints::Register(PlaygroundLobbyUI::kBlueprintPath, &BuildPlaygroundLobbyUI);
  // The race and tug-of-war roots with their players have their own registration, called from here
  // so that a single Register at start covers them too.
  RegisterRace();
  RegisterTugOfWar();
}

}  // namespace Plimora
