// MiboTownEditor: writing the town save text, reading it back into the scene, and the uploads.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/UpdateDefaultRoad.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

// Held as an integer because PropData stores its Type that way. Both the writing and the reading
// of family grounds use it to leave plain props out.
constexpr std::int32_t kPropType = static_cast<std::int32_t>(TownItemCategoryCodes::Prop);

// Takes position and rotation in world space but the scale locally. ApplyPose sets the same three
// properties, so change the two together or a saved pose will not come back as it was.
PlacedObjectData Record(const EditableObject& o, std::optional<MiboTownPropClientData> prop, std::int32_t placedId,
                        std::optional<std::string> name, const char* isExist) {
  const Engine::Transform& t = *o.transform();
  return PlacedObjectData(std::move(prop), t.position(), t.rotation().eulerAngles(), t.localScale(), placedId,
                          std::move(name), isExist);
}

void ApplyPose(Engine::Transform& t, const PlacedObjectData& saved) {
  t.SetPosition(saved.ObjectPosition);
  t.SetRotation(Engine::Quaternion::Euler(saved.ObjectRotation));
  t.SetLocalScale(saved.ObjectScale);
}

// An object that comes from a save counts as already placed, so its first move is closed and
// editing ended; otherwise it would return as one still being put down.
void Settle(EditableObject& o) {
  o.CompleteFirstMove();
  o.EndEdit();
}

}  // namespace

// ---- writing ----

Network::MiboTownServerData MiboTownEditor::GetSaveData() {
  std::vector<PlacedObjectData> placed;
  placed.reserve(_editableObjects.size());
  for (const Engine::Ref<EditableObject>& ref : _editableObjects) {
    EditableObject* o = ref.get();
    if (!o) continue;
    // Runs before the default-object test, so default objects are prepared too, although their
    // records are written by the second loop.
    o->PrepareSave();
    if (IsDefaultObject(o)) continue;
    placed.push_back(Record(*o, o->PropData(), o->PlacedId(), o->CustomName(), "Y"));
  }
  std::vector<PlacedObjectData> defaults;
  defaults.reserve(_defaultObjects.size());
  for (const Engine::Ref<EditableObject>& ref : _defaultObjects) {
    EditableObject* o = ref.get();
    if (!o) continue;
    // Being in _editableObjects is what makes a default object count as present. One that was
    // deleted is missing there and is written as "N", which hides it on the next load.
    const bool listed = std::any_of(_editableObjects.begin(), _editableObjects.end(),
                                    [o](const Engine::Ref<EditableObject>& e) { return e.get() == o; });
    // Default objects carry no prop data and share one placed id, so the game object's name is
    // their key. ApplyDefaultObjects looks them up by it, and renaming one in the scene cuts it
    // off from its saved record.
    defaults.push_back(Record(*o, std::nullopt, MiboTownData::kDefaultObjectPlacedId, o->gameObject()->name(),
                              listed ? "Y" : "N"));
  }
  const MiboTownData town(std::move(placed), GetFamilyGroundPlacedIdx(), std::move(defaults));
  return Network::MiboTownServerData{town.ToJson()};
}

std::vector<std::int32_t> MiboTownEditor::GetFamilyGroundPlacedIdx() const {
  std::vector<std::int32_t> ids;
  for (const Engine::Ref<EditableObject>& o : _editableObjects) {
    if (!o || o->PropData().Type == kPropType) continue;
    const MiboGround* ground = o->GetComponent<MiboGround>();
    // Uses BuildedIdx, the same id LoadPlacedObjects compares with the saved list.
    if (ground && ground->IsFamilyGround()) ids.push_back(ground->BuildedIdx());
  }
  return ids;
}

// ---- reading ----

bool MiboTownEditor::LoadPlacedObjects(const Network::MiboTownServerData& townData) {
  // Kept before any parsing, so it is stored even when the text is absent or damaged. Placed
  // objects from an earlier load are not removed here; ClearObjectsWithoutDefaultObjects does
  // that.
  _loadedTownData = townData;
  // A town never saved has no text. Its default objects still join the editor, or its first save
  // would write them all as removed.
  if (!townData.SaveData) {
    ActivateAllDefaultObjects();
    ApplyDefaultObjects(MiboTownData());
    return true;
  }
  Engine::Result<MiboTownData> parsed = MiboTownData::Parse(*townData.SaveData);
  if (!parsed) {
    // Another client's text, or a damaged one: the town keeps its default objects as they stand.
    Engine::Debug::LogError("[MiboTownEditor] the town save data does not parse: " + parsed.status().ToString());
    ActivateAllDefaultObjects();
    ApplyDefaultObjects(MiboTownData());
    return false;
  }
  const MiboTownData& town = *parsed;
  const std::vector<std::int32_t> family = town.FamilyGroundIdxs.value_or(std::vector<std::int32_t>{});
  if (town.PlacedObjects) {
    for (const PlacedObjectData& saved : *town.PlacedObjects) {
      const MiboTownPropClientData prop = saved.PropData.value_or(MiboTownPropClientData());
      EditableObject* o = InstantiatePropObject(prop, saved.ObjectPosition, saved.ObjectRotation, saved.ObjectScale,
                                                saved.PlacedID, saved.CustomName.value_or(""));
      // A template that no longer loads costs only its own record; the remaining ones are still
      // made.
      if (!o) continue;
      Settle(*o);
      MiboGround* ground = o->GetComponent<MiboGround>();
      const bool listed = ground && std::find(family.begin(), family.end(), ground->BuildedIdx()) != family.end();
      // Listed is true only when ground is non-null, which makes the call through it valid. The
      // type test mirrors GetFamilyGroundPlacedIdx: a plain prop carrying a plot stays plain even
      // if its id is listed.
      if (prop.Type != kPropType && listed) ground->SetFamilyGround(true);
    }
  }
  // Must come before ApplyDefaultObjects, which hides removed objects but shows none. In the other
  // order the objects saved as "N" would reappear.
  ActivateAllDefaultObjects();
  ApplyDefaultObjects(town);
  CheckOverlapPlayerWithProps();
  return true;
}

void MiboTownEditor::ApplyDefaultObjects(const MiboTownData& town) {
  for (const Engine::Ref<EditableObject>& ref : _defaultObjects) {
    EditableObject* o = ref.get();
    if (!o) continue;
    const std::string& name = o->gameObject()->name();
    if (town.MovableBuildings) {
      auto saved = std::find_if(town.MovableBuildings->begin(), town.MovableBuildings->end(),
                                [&name](const PlacedObjectData& r) { return r.CustomName == name; });
      if (saved != town.MovableBuildings->end()) {
        // Skipping the rest keeps the object out of _editableObjects, so the next save writes "N"
        // again. A value other than "N" counts as present, and an object without a record keeps
        // its current pose.
        if (saved->IsExist == "N") {
          o->gameObject()->SetActive(false);
          continue;
        }
        ApplyPose(*o->transform(), *saved);
      }
    }
    MiboTownPropClientData prop;
    prop.BlueprintPath = o->_data ? o->_data->BlueprintPath : std::string();
    // The name alone decides the kind, and the search is case-sensitive: "Road001_corner" becomes
    // a solid road, "Building01" a building that is not solid.
    const bool isRoad = name.find("Road") != std::string::npos;
    prop.IsSolid = isRoad;
    prop.Type = static_cast<std::int32_t>(isRoad ? TownItemCategoryCodes::Road : TownItemCategoryCodes::Building);
    o->Init(prop);
    // Comes after Init because it changes the blueprint path in the object's prop data, which Init
    // has just been given. Road004, for example, ends up with Basic/2804_Roads/Road004.
    if (isRoad) UpdateDefaultRoad::SetDefaultRoad(*o);
    // A second load without a clear in between must not list the object twice.
    if (std::none_of(_editableObjects.begin(), _editableObjects.end(),
                     [o](const Engine::Ref<EditableObject>& e) { return e.get() == o; }))
      _editableObjects.emplace_back(o);
    Settle(*o);
  }
}

void MiboTownEditor::ActivateAllDefaultObjects() {
  for (const Engine::Ref<EditableObject>& o : _defaultObjects)
    if (o) o->gameObject()->SetActive(true);
}

void MiboTownEditor::ClearObjectsWithoutDefaultObjects() {
  _loadedTownData.reset();
  // The loop walks a copy, so a change to _editableObjects while objects are being destroyed
  // cannot invalidate it.
  const std::vector<Engine::Ref<EditableObject>> objects = _editableObjects;
  for (const Engine::Ref<EditableObject>& ref : objects) {
    EditableObject* o = ref.get();
    if (!o) continue;
    if (IsDefaultObject(o)) {
      // Default objects belong to the scene and are used again by the next load, so they return to
      // their starting pose instead of being destroyed.
      o->transform()->SetPositionAndRotation(o->InitialPosition(), o->InitialRotation());
    } else {
      Engine::Destroy(o->gameObject());
    }
  }
  _editableObjects.clear();
  OnFinishEditor();
}

// ---- saving and uploading ----

void MiboTownEditor::Save() {
  // Past this point the session's changes cannot be undone. The upload starts last, after the
  // session has ended and new grounds are announced, and nobody waits for it; UploadQueued reports
  // a failure itself.
  _editorUndo.Clear();
  OnFinishEditor();
  NotificationNewMiboGround();
  SaveAndUploadAsync().Forget();
}

std::shared_ptr<Engine::Texture2D> MiboTownEditor::CaptureThumbnail() const {
  if (!thumbnailCamera || !thumbnailCamera->targetTexture()) return nullptr;
  Engine::RenderTexture* target = thumbnailCamera->targetTexture().get();
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  // ReadPixels reads from the active render texture, which is shared state. The previous one is
  // put back below so that other rendering is not redirected.
  Engine::RenderTexture::SetActive(target);
  auto thumbnail = std::make_shared<Engine::Texture2D>(target->width(), target->height(), Engine::TextureFormat::RGB24,
                                                        false);
  thumbnail->ReadPixels(Engine::Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())),
                        0, 0);
  thumbnail->Apply();
  Engine::RenderTexture::SetActive(previous);
  return thumbnail;
}

Engine::Task<bool> MiboTownEditor::SaveAndUploadAsync() {
  if (!_uploadTownSaveDataDelegate) {
    Engine::Debug::LogWarning("UploadTownSaveDataDelegate is null");
    co_return false;
  }
  // The ids of removed grounds are copied together with the record they belong to. A ground
  // removed while this upload runs is not in the copy and waits for a later save.
  QueuedUpload upload{.record = {}, .thumbnail = CaptureThumbnail(), .removedGrounds = _pendingGroundDeletes,
                      .waiters = {}};
  upload.record = GetSaveData();
  if (_isUploading) {
    Engine::TaskCompletionSource<bool> done;
    // One upload waits at most, and a newer save replaces it but inherits its waiters. If B and
    // then C are saved while A is being sent, B's record is dropped, C's is sent, and both callers
    // get C's result.
    if (_queuedUpload) upload.waiters = std::move(_queuedUpload->waiters);
    upload.waiters.push_back(done);
    _queuedUpload = std::move(upload);
    co_return co_await done.GetTask();
  }
  // Passes a Ref instead of relying on this, so the upload can notice that the editor was
  // destroyed while it waited.
  co_return co_await UploadQueued(Engine::Ref<MiboTownEditor>(this), std::move(upload));
}

Engine::Task<bool> MiboTownEditor::UploadQueued(Engine::Ref<MiboTownEditor> self, QueuedUpload upload) {
  self->_isUploading = true;
  std::optional<bool> first;
  while (true) {
    // Read each time: a town scene that starts meanwhile installs its own.
    const UploadTownSaveDataDelegate send = self->_uploadTownSaveDataDelegate;
    // Stays false when no delegate is installed or the upload throws, so these cases take the same
    // path as a refused save.
    bool ok = false;
    try {
      if (send) ok = co_await send(upload.record, upload.thumbnail);
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("[MiboTownEditor] the town upload failed: ") + e.what());
    } catch (...) {
      Engine::Debug::LogError("[MiboTownEditor] the town upload failed");
    }
    upload.thumbnail.reset();
    // The loop may go on to send queued saves, but the caller that started it gets the outcome of
    // its own upload.
    if (!first) first = ok;
    // Waiters are answered before the check on self, so they get their result even if the editor
    // is gone by now.
    for (Engine::TaskCompletionSource<bool>& waiter : upload.waiters) waiter.TrySetResult(ok);
    if (!self) co_return *first;
    if (ok) {
      // Grounds are deleted only once the backend has accepted a town without them. After a
      // failure their ids stay pending and go along with the next save.
      self->DeleteRemovedGrounds(upload.removedGrounds);
    } else {
      Engine::Debug::LogError("[MiboTownEditor] the town was not saved on the backend");
      UI::PlimoraUIManager::Instance().ShowWhiteToast(kUploadFailedMessage, 2, true).Forget();
    }
    if (!self->_queuedUpload) break;
    upload = std::move(*self->_queuedUpload);
    // A moved-from optional still holds a value, so without the reset the loop would take the
    // emptied upload for another one and send it.
    self->_queuedUpload.reset();
  }
  self->_isUploading = false;
  co_return *first;
}

void MiboTownEditor::DeleteRemovedGrounds(const std::vector<std::int32_t>& placedIds) {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  const std::int32_t user = network->UserSeqNoToInt();
  for (std::int32_t idx : placedIds) {
    auto pending = std::find(_pendingGroundDeletes.begin(), _pendingGroundDeletes.end(), idx);
    if (pending == _pendingGroundDeletes.end()) continue;  // an earlier upload took it already
    // Taken off the list before the request goes out, so a later upload whose copy holds the same
    // id does not ask again.
    _pendingGroundDeletes.erase(pending);
    // The local file is deleted in the callback, not here. It holds user and idx by value because
    // it may run after this loop has ended.
    network->DeleteGround(HomeJsonManager::GetGroundJsonFileName(user, idx), false,
                          [user, idx] { HomeJsonManager::DeleteGroundJsonFile(user, idx); }, {});
  }
}

}  // namespace Plimora
