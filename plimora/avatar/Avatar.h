// Avatar: the avatar body: its skeleton, the part slots that hold the catalogue and store items of
// an outfit (skinned clothes bound bone by bone, by name, to the body's own skeleton), costume sets
// that fill every slot at once, the anonymous look of secret rooms, swim tubes, the skateboard and a
// ride-on car, with the three events the networked avatar publishes. The same component serves the
// user's own body, other users' networked bodies and the preview figures. Owned by its GameObject;
// main thread only.
//
//   avatar->SetAvatarId(info.AvatarIndex());
//   avatar->SetTop(info.Top());                 // 0: item 1
//   avatar->SetAccessories(info.Accessories());
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "plimora/avatar/MiboCar.h"

namespace Plimora {

struct AvatarCostumeSet;
struct AvatarSave;
class SessionAvatarController;

class Avatar : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Essentials/Blueprints/Avatars/MiboAvatarV2";
  // The seven slots an outfit's accessory map names, in the order a map is checked against them.
  static constexpr std::string_view kAccessoryCodes[] = {"2601", "2615", "2608", "2609", "2602", "2605", "2610"};

  // ---- set in the template ----
  Engine::Ref<Engine::Transform> _hairRoot, _topRoot, _bottomsRoot, _shoesRoot;
  Engine::Ref<Engine::Transform> _capRoot, _glassesRoot, _mufflerRoot, _hairpinRoot, _maskRoot, _backpackRoot, _beltRoot;
  Engine::Ref<Engine::Transform> _earringLeft, _earringRight, _braceletLeft, _braceletRight, _secretMaskRoot;
  Engine::Ref<Engine::Transform> _tubeGroupRoot;
  std::vector<Engine::Ref<Engine::GameObject>> _secretModeBodys;
  Engine::Ref<Engine::Transform> _hip;
  Engine::Ref<Engine::GameObject> defaultMouse, _mouthOEY;
  Engine::Ref<Engine::Transform> leftHand, rightHand;
  Engine::Ref<Engine::GameObject> _skateBoard;
  Engine::Ref<Engine::Transform> _accessoryRoot;

  // Tube 1..n shown, or -100 for none.
  Engine::Event<int> OnTubeStateChanged;
  Engine::Event<bool> OnBoardStateChanged;
  // The garage index of the car shown, or -1 for none.
  Engine::Event<int> OnCarStateChanged;

  Avatar() = default;
  Avatar(const Avatar& other) = default;

  // The product's body: skeleton, body, slot roots, tubes, skateboard and secret-mode body.
  static void BuildTemplate(Engine::GameObject& root);
  static void RegisterBlueprint();

  void Awake() override;

  // ---- part slots ----
  void SetHair(std::int32_t seqNo);
  void SetTop(std::int32_t seqNo);
  void SetBottoms(std::int32_t seqNo);
  void SetShoes(std::int32_t seqNo);
  // The record's avatar id, then top, hair, bottoms, accessories and shoes.
  void Dress(const AvatarSave& outfit);
  // The accessory slots as the map lists them: the others emptied, each listed one replaced.
  void SetAccessories(const std::map<std::string, std::int32_t>& accessories);
  // A code without a slot is ignored; 0 leaves the slot empty.
  void SetAccessory(const std::string& typeCode, std::int32_t seqNo);
  Engine::Transform* GetAccessoryRoot(std::string_view typeCode) const;
  void CheckAllAccessoriesRoot(const std::map<std::string, std::int32_t>& accessories);
  void CheckAccessoryRoot(const std::map<std::string, std::int32_t>& accessories, std::string_view typeCode);
  static void DestroyAllChildren(Engine::Transform* root);
  // Binds the skinned meshes of the item and its children to this body's skeleton by bone name; an
  // item naming a bone the skeleton lacks stays unbound (logged).
  void SetBones(Engine::GameObject* item);
  void SetAvatarId(std::int32_t avatarId) { _avatarId = avatarId; }
  std::int32_t AvatarId() const { return _avatarId; }
  void SetPosition(Engine::Vector3 position);
  // Bone name to bone; the first of a name met depth first from the skeleton's top wins.
  const std::map<std::string, Engine::Ref<Engine::Transform>>& BonesMap() const { return _bonesMap; }

  // ---- costume sets ----
  // Puts the set at the path on every slot; an empty path leaves every slot empty.
  void ApplyCostumeSet(const std::string& avatarCustomSetPath);
  // Refills from the loaded set every slot that overlapping loads left with two or more objects, and
  // loads an asked set that is not loaded yet; a set that could not be found is tried again only
  // when it is asked for again.
  void CheckAvatarCostumeSet();
  const std::string& AvatarCostumeSetPath() const { return avatarCostumeSetPath; }
  const std::shared_ptr<AvatarCostumeSet>& LoadedCostumeSet() const { return loadedCostumeSet; }

  // ---- looks and gear ----
  // The anonymous look with secret mask idx + 1 (the index counts from 0).
  void SetSecretMask(int idx);
  void TakeOffMask();
  void SetActiveAccessories(bool active);
  void OnHandleTubes(bool isInWater);
  void OnActivateRandomTube();
  void OnDeactivateAllTubes() { DeactivateAllTubes(); }
  // Shows tube n (from 1) without raising its number: remote copies show the owner's draw.
  void ActivateTube(int tubeIndex);
  void DeactivateAllTubes();
  void OnActivateSkateBoard(bool isOn);
  void ActivateCar(bool isOn);
  // Remote copies: the car of the owner's index, or none for a negative one.
  void ActiveCarIndex(int carIndex);

  Engine::Transform* LeftHand() const { return leftHand.get(); }
  Engine::Transform* RightHand() const { return rightHand.get(); }
  Engine::GameObject* SkateBoard() const { return _skateBoard.get(); }
  MiboCar* Car() const { return currentCar.get(); }
  Engine::GameObject* GetDefaultMouse() const { return defaultMouse.get(); }
  Engine::GameObject* GetLipObject() const { return _mouthOEY.get(); }
  Engine::Transform* AvatarBodyTransform() const { return _avatarBodyTransform.get(); }
  // The networked avatar on the same object, or null (only networked bodies have one).
  SessionAvatarController* SessionController() const;

 private:
  struct CostumeSlot;
  void BuildBonesMap();
  void LoadClothes(Engine::Transform* root, std::string_view typeCode, std::int32_t seqNo, std::int32_t defaultSeqNo);
  void LoadPlain(Engine::Transform* root, std::string_view typeCode, std::int32_t seqNo, std::int32_t defaultSeqNo);
  std::vector<CostumeSlot> CostumeSlots() const;
  void FillCostumeSlot(const CostumeSlot& slot);
  void PlaceCar(MiboCar* car);
  void RemoveCar();
  bool IsOwnBody() const;

  std::int32_t _avatarId = 0;
  std::map<std::string, Engine::Ref<Engine::Transform>> _bonesMap;
  std::string avatarCostumeSetPath;
  std::shared_ptr<AvatarCostumeSet> loadedCostumeSet;
  // The asked set whose load found nothing.
  std::string missingCostumeSetPath;
  Engine::Ref<MiboCar> currentCar;
  Engine::Ref<Engine::Transform> _avatarBodyTransform;
};

}  // namespace Plimora
