// The secret room's pieces in the lobby scene: the zone's sign shows the slot, a barrier closes the
// entrance of an empty room, and the interior with its talk board shows while the player is inside.
#include <charconv>

#include "engine/assets/PlaceLayout.h"
#include "engine/core/GameObject.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Place = TownPlaceBlueprints;

Engine::TextMesh* BoardLine(const char* name, Engine::Transform* board, float height) {
  GameObject* line = GameObject::Create(name, board);
  line->transform()->SetLocalPosition({0, height, -0.1f});
  return Place::Label(line->transform(), 0);
}

ZurIduzSecretTalkBoard* BuildBoard(Engine::Transform* inside, ZurIduzSecretRoom& room) {
  GameObject* board = GameObject::Create("SecretTalkBoard", inside);
  board->transform()->SetLocalPosition({0, 0, 5.5f});
  Place::Box("Panel", board->transform(), {4, 2.4f, 0.1f}, {0, 0.6f, 0}, Color(0.12f, 0.1f, 0.18f));
  Place::Collider(*board, {4, 2.5f, 1.5f}, {0, 1.25f, -0.5f}, true);
  auto* talk = board->AddComponent<ZurIduzSecretTalkBoard>();
  talk->_owner = &room;
  talk->_threadTitleText = BoardLine("Title", board->transform(), 2.7f);
  talk->_bestReplyText = BoardLine("BestReply", board->transform(), 2.2f);
  talk->_newReplyText1 = BoardLine("NewReply1", board->transform(), 1.7f);
  talk->_newReplyText2 = BoardLine("NewReply2", board->transform(), 1.2f);
  return talk;
}

}  // namespace

ZurIduzSecretRoom* ZurIduzSecretRoom::Build(GameObject& made, const Engine::PlaceNode& node) {
  auto* room = made.AddComponent<ZurIduzSecretRoom>();
  const std::string_view number = node.Field("roomNo");
  std::from_chars(number.data(), number.data() + number.size(), room->_roomNo);
  room->_threadTitleText = made.GetComponentInChildren<Engine::TextMesh>(true);
  GameObject* block = Place::Box("Block", made.transform(), {2.6f, 1.2f, 0.3f}, {0, 0, -5}, Color(0.5f, 0.15f, 0.2f));
  Place::Collider(*block, {2.6f, 2.5f, 0.3f}, {0, 1.25f, 0}, false);
  room->_block = block;
  GameObject* inside = GameObject::Create("RoomInSide", made.transform());
  Place::Box("Mood", inside->transform(), {8.6f, 0.03f, 7.2f}, {0, 0.02f, 2.4f}, Color(0.3f, 0.2f, 0.45f));
  room->_board = BuildBoard(inside->transform(), *room);
  room->_roomInSide = inside;
  inside->SetActive(false);
  // The player meets the room at its door.
  Place::Collider(made, {3, 2.5f, 2}, {0, 1.25f, -7}, true);
  return room;
}

}  // namespace Plimora
