// The looks of the body beyond its outfit: costume sets, the anonymous look, tubes, the skateboard
// and the ride-on car.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Random.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarCostumeSet.h"
#include "plimora/avatar/MiboCar.h"
#include "plimora/avatar/MiboGarage.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

// Sent to the tube listeners when all tubes are put away; real tubes are numbered from 1.
constexpr int kNoTube = -100;
constexpr int kNoCar = -1;
constexpr float kCarScale = 0.5f;
constexpr Engine::Vector3 kRiddenBody{0, 0.5f, 0};

// Roots that are null are passed over, so a body without some slots can use the same lists.
void SetActive(std::initializer_list<Engine::Transform*> roots, bool active) {
  for (Engine::Transform* root : roots)
    if (root) root->gameObject()->SetActive(active);
}

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
  for (const Engine::Ref<Engine::GameObject>& object : objects)
    if (object) object->SetActive(active);
}

}  // namespace

// Ties a slot of the body to the getter that yields its piece from a costume set. `bound` marks
// pieces that must be hung on this body's own bones after they are made; the others just follow
// their root.
struct Avatar::CostumeSlot {
  Engine::Transform* root;
  Engine::GameObject* (AvatarCostumeSet::*templateOf)() const;
  bool bound;
};

// In the order a set is put on.
std::vector<Avatar::CostumeSlot> Avatar::CostumeSlots() const {
  using S = AvatarCostumeSet;
  return {{_hairRoot.get(), &S::Hair, false},          {_topRoot.get(), &S::Top, true},
          {_bottomsRoot.get(), &S::Bottom, true},      {_shoesRoot.get(), &S::Shoes, true},
          {_glassesRoot.get(), &S::Glasses, false},    {_mufflerRoot.get(), &S::Neck, false},
          {_maskRoot.get(), &S::Mask, false},          {_backpackRoot.get(), &S::Backpack, false},
          {_beltRoot.get(), &S::Belt, false},          {_capRoot.get(), &S::Cap, false},
          {_earringLeft.get(), &S::Earing_L, false},   {_earringRight.get(), &S::Earing_R, false},
          {_braceletLeft.get(), &S::Bracelet_L, false}, {_braceletRight.get(), &S::Bracelet_R, false},
          {_hairpinRoot.get(), &S::Hairpin, false},    {_secretMaskRoot.get(), &S::Secretmask, false}};
}

// The slot is emptied before anything is looked up, so a set without a piece for it leaves it bare
// instead of keeping the old one.
void Avatar::FillCostumeSlot(const CostumeSlot& slot) {
  DestroyAllChildren(slot.root);
  Engine::GameObject* blueprint = loadedCostumeSet ? (loadedCostumeSet.get()->*slot.templateOf)() : nullptr;
  if (!slot.root || !blueprint) return;
  Engine::GameObject* instance = Engine::Instantiate(blueprint, slot.root);
  if (slot.bound) SetBones(instance);
}

// Every slot is refilled whatever the load gave, so an empty path or a set that is not found
// strips all the slots.
void Avatar::ApplyCostumeSet(const std::string& avatarCustomSetPath) {
  avatarCostumeSetPath = avatarCustomSetPath;
  loadedCostumeSet = avatarCustomSetPath.empty()
                         ? nullptr
                         : ResourceManager::Load<AvatarCostumeSet>(AvatarCostumeSet::kFolder + avatarCustomSetPath,
                                                                   ".asset");
  // Remembers a path that failed, which keeps CheckAvatarCostumeSet from trying it again; a
  // successful load clears it.
  missingCostumeSetPath = loadedCostumeSet ? std::string() : avatarCustomSetPath;
  for (const CostumeSlot& slot : CostumeSlots()) FillCostumeSlot(slot);
}

// Keeps a costume in place from frame to frame: a path that was set but not yet tried is applied,
// and once a set is loaded its slots are watched for additions.
void Avatar::CheckAvatarCostumeSet() {
  if (!loadedCostumeSet && !avatarCostumeSetPath.empty()) {
    // The check runs every frame: a set that is not there is not looked for (and logged) again.
    if (avatarCostumeSetPath != missingCostumeSetPath) ApplyCostumeSet(avatarCostumeSetPath);
    return;
  }
  // A filled slot holds one piece, so two or more children mean something else was put there; the
  // slot is then rebuilt from the set.
  for (const CostumeSlot& slot : CostumeSlots())
    if (slot.root && slot.root->childCount() >= 2) FillCostumeSlot(slot);
}

// Hides the outfit and shows the secret bodies in its place. The mask's own root is in neither
// hidden list, so the mask stays visible.
void Avatar::SetSecretMask(int idx) {
  SetActive({_hairRoot.get(), _bottomsRoot.get(), _topRoot.get(), _shoesRoot.get()}, false);
  SetActiveAccessories(false);
  SetActive(_secretModeBodys, true);
  DestroyAllChildren(_secretMaskRoot.get());
  // Checked only after the switch, so a body without a mask root still takes the anonymous look.
  if (!_secretMaskRoot) return;
  // `idx` counts from 0 and the item asked for from 1, so idx 0 loads item 1.
  AvatarAssetManager::Instance()->LoadContentAsset(std::string(AvatarAssetManager::GROUP_CODE_AVATAR),
                                                   std::string(AvatarAssetManager::AVATAR_TYPE_SECRET_MASK),
                                                   _secretMaskRoot.get(), idx + 1, 1, nullptr, nullptr);
}

void Avatar::TakeOffMask() {
  SetActive({_hairRoot.get(), _bottomsRoot.get(), _topRoot.get(), _shoesRoot.get()}, true);
  SetActiveAccessories(true);
  SetActive(_secretModeBodys, false);
  DestroyAllChildren(_secretMaskRoot.get());
}

void Avatar::SetActiveAccessories(bool active) {
  SetActive({_glassesRoot.get(), _earringLeft.get(), _earringRight.get(), _mufflerRoot.get(), _braceletLeft.get(),
             _braceletRight.get(), _hairpinRoot.get(), _maskRoot.get(), _backpackRoot.get(), _capRoot.get(),
             _beltRoot.get()},
            active);
}

void Avatar::OnHandleTubes(bool isInWater) {
  if (isInWater) return OnActivateRandomTube();
  DeactivateAllTubes();
}

// Listeners hear kNoTube first and then the number drawn; with no tubes to choose from they hear
// only kNoTube.
void Avatar::OnActivateRandomTube() {
  DeactivateAllTubes();
  const int count = _tubeGroupRoot ? _tubeGroupRoot->childCount() : 0;
  if (count == 0) return;
  const int tube = Engine::Random::Range(1, count + 1);
  // Tube numbers start at 1 and children at 0, so tube 3 is child 2.
  _tubeGroupRoot->GetChild(tube - 1)->gameObject()->SetActive(true);
  OnTubeStateChanged.Invoke(tube);
}

// A number outside 1 to the child count, kNoTube among them, leaves every tube off.
void Avatar::ActivateTube(int tubeIndex) {
  DeactivateAllTubes();
  if (_tubeGroupRoot && tubeIndex >= 1 && tubeIndex <= _tubeGroupRoot->childCount())
    _tubeGroupRoot->GetChild(tubeIndex - 1)->gameObject()->SetActive(true);
}

void Avatar::DeactivateAllTubes() {
  if (_tubeGroupRoot)
    for (Engine::Transform* tube : _tubeGroupRoot->children()) tube->gameObject()->SetActive(false);
  // Sent even when no tube was showing or the body has no tube group.
  OnTubeStateChanged.Invoke(kNoTube);
}

void Avatar::OnActivateSkateBoard(bool isOn) {
  if (_skateBoard) _skateBoard->SetActive(isOn);
  OnBoardStateChanged.Invoke(isOn);
}

// False while there is no client, no player or no current avatar matching this one.
bool Avatar::IsOwnBody() const {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player && player->CurrentAvatar() == this;
}

// The listeners are told last, when the car is already attached and scaled and the rider raised.
void Avatar::PlaceCar(MiboCar* car) {
  currentCar = car;
  car->transform()->SetParent(transform(), false);
  car->transform()->SetLocalScale({kCarScale, kCarScale, kCarScale});
  if (_avatarBodyTransform) _avatarBodyTransform->SetLocalPosition(kRiddenBody);
  // Only the car under the local player's own avatar gets this layer.
  if (IsOwnBody()) Utility::ChangeToLayerWithAllChild(car->gameObject(), "MyCar");
  OnCarStateChanged.Invoke(car->Index);
}

// Needs a current car, which both callers check. The pointer is cleared before the event, so a
// listener that looks finds no car.
void Avatar::RemoveCar() {
  Engine::Destroy(currentCar->gameObject());
  currentCar = nullptr;
  if (_avatarBodyTransform) _avatarBodyTransform->SetLocalPosition(Engine::Vector3::zero());
  OnCarStateChanged.Invoke(kNoCar);
}

void Avatar::ActivateCar(bool isOn) {
  if (!isOn) {
    if (currentCar) RemoveCar();
    return;
  }
  MiboGarage* garage = MiboGarage::Instance();
  // Switching on while already riding keeps the present car and sends no event.
  if (currentCar || !garage) return;
  MiboCar* car = nullptr;
  // The garage fills `car` by reference; it starts as null so that an unfilled one can be told
  // apart.
  garage->InstantiateRandom(car);
  if (car) PlaceCar(car);
}

// Asking for the car already ridden does nothing. Changing from car 2 to car 5 sends kNoCar and
// then the new car's index, while a negative index such as kNoCar only removes.
void Avatar::ActiveCarIndex(int carIndex) {
  if (currentCar && currentCar->Index == carIndex) return;
  if (currentCar) RemoveCar();
  MiboGarage* garage = MiboGarage::Instance();
  if (carIndex < 0 || !garage) return;
  if (MiboCar* car = garage->InstantiateFromIndex(carIndex)) PlaceCar(car);
}

}  // namespace Plimora
