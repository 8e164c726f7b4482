// HomeManager: writing the home back to its files and uploading it by kind.
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

// Asks the user to save again after an upload has failed. ReportUploadFailed shows this one text
// for every kind of home; which kind it was goes only into the log.
constexpr const char* kUploadFailedText = "집을 서버에 저장하지 못하였습니다.\n다시 저장해 주세요.";

// What is shown is what is saved: themed-away doors drop out of the layers' states.
void RebuildLayerStates() {
  // Looked up by name at each save, so no pointer to it has to be kept valid between saves. If the
  // object or its component is missing, the states are left untouched and the save goes on.
  Engine::GameObject* multi = Engine::GameObject::Find("MultiLayeredSpace");
  auto* layers = multi ? multi->GetComponent<ZARARezaz::MultiLayeredSpaceStructure>() : nullptr;
  if (!layers) return;
  for (int i = 0; i < static_cast<int>(layers->SpaceLayers.size()); ++i) {
    Engine::GameObject* layerObject = layers->SpaceLayers[i].get();
    auto* layer = layerObject ? layerObject->GetComponent<ZARARezaz::SpaceLayerStructure>() : nullptr;
    if (!layer) continue;
    // The list is emptied and filled again in child order, so entries for inactive or removed
    // children vanish. The loop walks a copy of the child list, so changes to the hierarchy during
    // AddState cannot upset the iteration.
    layer->States.clear();
    for (Engine::Transform* child : std::vector<Engine::Transform*>(layerObject->transform()->children()))
      if (child->gameObject()->activeSelf()) layers->AddState(i, child->gameObject());
  }
}

// No callbacks are passed: the answer is read later from the NetworkManager itself, as
// MiboGround::EnterToHome does with MyFamilyGroundData.
void RefreshGroundList() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  client->GetGroundList(client->UserSeqNo(), {}, {});
}

}  // namespace

// Objects prepare first, then the layer states are rebuilt, and only then is the space written; a
// write placed earlier would miss both updates. The name comes without extension: "Home_2" ends up
// as Home_2.json. An empty result means that no file was written.
std::optional<std::string> HomeManager::PrepareAndWrite(const std::string& fileName) {
  for (const Engine::Ref<EditableObject>& object : _editObjects)
    if (object) object->PrepareSave();
  RebuildLayerStates();
  const std::optional<std::filesystem::path> dir = Utility::GetSpaceJsonDir(true);
  ZARARezaz::XRSpaceStructure* space = _xrSpaceStructure.get();
  ZARARezaz::SaveContext context(dir ? dir->string() : "", space ? space->gameObject() : nullptr, std::nullopt,
                                 nullptr);
  return ZARARezaz::UtilIO::Save(context, fileName);
}

void HomeManager::Save() {
  // A host or guest returns here before any file is touched, so a visit to someone's home cannot
  // overwrite the local files.
  if (SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single) return;
  // The working copy "Home" is written first, and a failure ends the save before any upload.
  // UploadByKind then writes the same space once more under the name of its kind.
  const std::optional<std::string> written = PrepareAndWrite("Home");
  if (!written) return;
  UploadByKind();
  Engine::Debug::Trace("Save Scene file: " + *written);
}

// The kind is read at the time of the save, not when the home was built. Each branch uploads only
// after its own file has been written.
void HomeManager::UploadByKind() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  const SceneChangeManager& scenes = *SceneChangeManager::Instance();
  switch (scenes.HomeKind()) {
    case HomeKind::DreamHome: {
      const std::int32_t user = client->UserSeqNoToInt();
      // MiboGround::GoToHome stored this index on the way in. It becomes part of the file name, so
      // a wrong index would write to another plot's file.
      const std::int32_t ground = scenes.EnterGroundIdx();
      const std::optional<std::string> path =
          PrepareAndWrite(HomeJsonManager::GetGroundJsonFileNameNotExt(user, ground));
      if (!path) return;
      // The upload uses the name with its extension, while the write above took it without.
      // Success fetches the ground list again, so that the client's copy shows the new file.
      client->UpdateGround(HomeJsonManager::GetGroundJsonFileName(user, ground), *path, RefreshGroundList,
                           [] { ReportUploadFailed("ground"); });
      return;
    }
    case HomeKind::FamilyHome: {
      const std::optional<std::string> path = PrepareAndWrite(HomeJsonManager::FamilyHomeJsonFileNameNoneExt());
      if (!path) return;
      client->UpdateFamilyGround(HomeJsonManager::FamilyHomeJsonFileName(), *path, RefreshGroundList,
                                 [] { ReportUploadFailed("family home"); });
      return;
    }
    default: {
      // The stem drops the extension because the writer adds its own.
      const std::string twinHome = std::filesystem::path(HomeJsonManager::kTwinHomeFile).stem().string();
      if (!PrepareAndWrite(twinHome)) return;
      client->UpdateTwinHome({}, [] { ReportUploadFailed("twin home"); });
    }
  }
}

// The local files stay written; without this the next visit would fetch the older server copy
// over them unnoticed.
void HomeManager::ReportUploadFailed(const std::string& what) {
  Engine::Debug::LogError("[HomeManager] the saved " + what + " did not reach the server");
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(kUploadFailedText)))->Show();
}

// Neither uploads nor checks the session mode, and leaves the working copy "Home" alone. An empty
// string stands for a failed write as well as a failed read, so callers must test for it.
std::string HomeManager::SaveAndGetHomeJson(std::int32_t slotNum) {
  const std::optional<std::string> written = PrepareAndWrite("Home_" + std::to_string(slotNum));
  if (!written) return {};
  Engine::Result<std::string> text = Utility::ReadFile(*written);
  return text ? *text : std::string();
}

}  // namespace Plimora
