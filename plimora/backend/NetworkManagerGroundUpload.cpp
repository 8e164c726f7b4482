// The uploads of a user's grounds: create, set, update by name (set, or create when the server has
// no ground yet), delete, and the creation of the family ground.
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/NetworkManagerGroundCodes.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

// Sends local ground files to the server and deletes grounds there. An update first fetches the
// own list, then calls SetGround when the name is in it and CreateGround when it is not. Both read
// the file through GroundFileBody before they build a request, so an unreadable file ends in
// onFailure with nothing sent. DeleteGround instead searches the list already held, so it finds
// only what an earlier fetch brought in.
constexpr const char* kGroundUploadName = "_userGround.ground";

// The tests see these codes on the wire as "4701" for an own ground and "4702" for a family
// ground.
std::string TypeCode(bool isFamilyHome) {
  return std::string(isFamilyHome ? kFamilyGroundTypeCode : kOwnGroundTypeCode);
}

// The local ground file wrapped for upload; null (logged) when it cannot be read, so that a missing
// file never replaces the server's copy with an empty ground.
std::optional<Engine::Bytes> GroundFileBody(const std::filesystem::path& jsonFilePath) {
  // DataFolder reads by folder and name, so the path is split: Home/1001GR3.json becomes the
  // folder Home and the name 1001GR3.json.
  Engine::Result<std::string> text =
      Engine::DataFolder(jsonFilePath.parent_path()).ReadFile(jsonFilePath.filename().string());
  if (!text) {
    Engine::Debug::LogError("[Ground] nothing uploaded, no local ground file: " + text.status().ToString());
    return std::nullopt;
  }
  // The file's text becomes a string inside a JSON object instead of being sent raw. Downloads
  // parse the same GroundTwinServerData type, so changing the wrapping on one side only would
  // break the round trip.
  const std::string body = Engine::Json::ToJson(GroundTwinServerData{std::move(*text)});
  return Engine::Bytes(body.begin(), body.end());
}

// The result points into the list passed in, so it is valid only while that list lives unchanged.
// With duplicate names the first one wins. An entry without a name never matches, not even an
// empty name.
const GroundServerData* FindByName(const std::optional<GetGroundListResult>& list, const std::string& name) {
  if (!list) return nullptr;
  for (const GroundServerData& ground : list->groundResult)
    if (ground.groundName && *ground.groundName == name) return &ground;
  return nullptr;
}

}  // namespace

void NetworkManager::CreateGround(std::string groundFileName, std::filesystem::path jsonFilePath, bool isFamilyHome,
                                  std::function<void()> onSuccess, std::function<void()> onFailure) {
  std::optional<Engine::Bytes> body = GroundFileBody(jsonFilePath);
  if (!body) {
    if (onFailure) onFailure();
    return;
  }
  Engine::WebForm form =
      GetQuery({"userSeqNo", _userSeqNo, "groundTypeCode", TypeCode(isFamilyHome), "groundName", groundFileName});
  // The upload name is the same for all grounds; what tells a new ground apart is the groundName
  // field.
  form.AddBinaryData("groundFile", std::move(*body), kGroundUploadName);
  Post("Space/CreateGround", std::move(form), NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

// Addresses an existing ground by its groundSeqNo and sends no name, so the name cannot be changed
// this way.
void NetworkManager::SetGround(std::string groundSeqNo, std::filesystem::path jsonfilePath, bool isFamilyHome,
                               std::function<void()> onSuccess, std::function<void()> onFailure) {
  std::optional<Engine::Bytes> body = GroundFileBody(jsonfilePath);
  if (!body) {
    if (onFailure) onFailure();
    return;
  }
  Engine::WebForm form =
      GetQuery({"userSeqNo", _userSeqNo, "groundSeqNo", groundSeqNo, "groundTypeCode", TypeCode(isFamilyHome)});
  form.AddBinaryData("groundFile", std::move(*body), kGroundUploadName);
  Post("Space/SetGround", std::move(form), NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

void NetworkManager::UpdateGround(std::string groundFileName, std::filesystem::path jsonfilePath,
                                  std::function<void()> onSuccess, std::function<void()> onFailure) {
  UpdateGroundOfType(std::move(groundFileName), std::move(jsonfilePath), false, std::move(onSuccess),
                     std::move(onFailure));
}

void NetworkManager::UpdateFamilyGround(std::string groundFileName, std::filesystem::path jsonfilePath,
                                        std::function<void()> onSuccess, std::function<void()> onFailure) {
  UpdateGroundOfType(std::move(groundFileName), std::move(jsonfilePath), true, std::move(onSuccess),
                     std::move(onFailure));
}

// Only the server's "no ground" answer turns the update into a creation: after any other failure
// the ground may exist, and a creation would make a second one of that name.
void NetworkManager::UpdateGroundOfType(std::string groundFileName, std::filesystem::path jsonfilePath,
                                        bool isFamilyHome, std::function<void()> onSuccess,
                                        std::function<void()> onFailure) {
  if (!IsSignIn()) return;
  Engine::Ref<NetworkManager> self(this);
  // A refused upload is reported too, so that a caller's flow does not wait for it forever.
  OnGroundList fetched = [self, groundFileName, jsonfilePath, isFamilyHome, onSuccess,
                          onFailure](const GetGroundListResult& list) {
    if (!self) return;
    // FindByName takes an optional and returns a pointer into it. Passing list directly would
    // build a temporary that is gone before ground is used, so the copy needs a name and must
    // outlive the branch below.
    const std::optional<GetGroundListResult> held = list;
    if (const GroundServerData* ground = FindByName(held, groundFileName)) {
      self->SetGround(ground->groundSeqNo.value_or(""), jsonfilePath, isFamilyHome, onSuccess, onFailure);
    } else {
      // The list arrived but lacks the name, so this creation passes on both callbacks and the
      // caller hears its real outcome.
      self->CreateGround(groundFileName, jsonfilePath, isFamilyHome, onSuccess, onFailure);
    }
  };
  OnFailure failed = [self, groundFileName, jsonfilePath, isFamilyHome, onFailure](const std::string& replyText) {
    if (self && GroundCodes::ReplyCode(replyText) == GroundCodes::kNoGround) {
      // By now GetGroundList has already cleared the held list. The inner fetch fills it again
      // once the creation succeeds, so that DeleteGround can find the new ground.
      self->CreateGround(groundFileName, jsonfilePath, isFamilyHome, [self] {
        if (self) self->GetGroundList(self->_userSeqNo, {}, {});
      }, {});
    }
    // Runs after the "no ground" answer as well: a user's first upload reports one failure while
    // the creation goes its own way, and the creation itself has no callback to the caller.
    if (onFailure) onFailure();
  };
  GetGroundList(_userSeqNo, std::move(fetched), std::move(failed));
}

void NetworkManager::DeleteGround(std::string groundName, bool isFamilyHome, std::function<void()> onSuccess,
                                  std::function<void()> onFail) {
  // Searches the own list, not the current one, so during a visit a host's ground of the same name
  // is never picked. The pointer is used only to build the form below and is not captured, because
  // the reload replaces the list it points into.
  const GroundServerData* ground = FindByName(_myGroundList, groundName);
  if (!ground) {
    // Nothing to delete on the server, but the caller's flow must not wait for an answer forever.
    Engine::Debug::LogWarning("[DeleteGround] no ground of that name held: " + groundName);
    if (onFail) onFail();
    return;
  }
  Engine::Ref<NetworkManager> self(this);
  OnSuccess deleted = [self, onSuccess](const Engine::JsonValue&) {
    // The reload is started before onSuccess but answers later, so the callback may still see the
    // deleted ground in the held list. When the last ground went, the server answers "no ground"
    // and the held list becomes nullopt.
    if (self) self->GetGroundList(self->_userSeqNo, {}, {});
    if (onSuccess) onSuccess();
  };
  Post("Space/DeleteGround",
       GetQuery({"userSeqNo", _userSeqNo, "groundSeqNo", ground->groundSeqNo.value_or(""), "groundTypeCode",
                 TypeCode(isFamilyHome)}),
       std::move(deleted), NetworkManagerAdapters::FailureNotifier(std::move(onFail)), true, true);
}

void NetworkManager::CreateGroundFamilyHome(std::function<void()> onSuccess, OnFailure onFailure) {
  Engine::Ref<NetworkManager> self(this);
  // The creation's reply is itself a ground record, whose path and name feed the download.
  // onSuccess therefore runs only once the file is in the home folder. The held list is not
  // fetched here, so _myFamilyGroundData changes only with the next GetGroundList.
  OnTypedSuccess<GroundServerData> created = [self, onSuccess](const GroundServerData& ground) {
    if (self) self->DownloadGround(ground.groundFilePath.value_or(""), ground.groundName.value_or(""), onSuccess, {});
  };
  StartCoroutine(PostRoutine<GroundServerData>(
      "Space/CreateGroundFamilyHome",
      GetQuery({"userSeqNo", _userSeqNo, "familySeqNo", MemberManager::Instance()->familySeqNo}), std::move(created),
      std::move(onFailure), true, true));
}

}  // namespace Plimora::Network
