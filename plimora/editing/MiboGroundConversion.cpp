// The plot's conversions between own ground ("4701") and family ground ("4702"). A home file is
// removed or replaced only once the backend took the step that makes it redundant, so a refused step
// leaves the user's home where it was.
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/social/MemberManager.h"
#include "plimora/world/GroundInteraction.h"

namespace Plimora {
namespace {

// Splits the path because DataFolder reads a file by name inside its folder. A failed read becomes
// nullopt and its reason is dropped, while an empty file that reads well still counts as text.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  Engine::Result<std::string> text = Engine::DataFolder(path.parent_path()).ReadFile(path.filename().string());
  if (!text) return std::nullopt;
  return std::move(*text);
}

// Null means the refusal is already logged, so both conversions just return; onSuccess is then not
// called.
Network::NetworkManager* SignedInNetwork() {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  if (network->IsSignIn()) return network;
  Engine::Debug::LogError("[MiboGround] a ground conversion needs a signed-in user");
  return nullptr;
}

}  // namespace

// Both handlers ignore what they receive, so a failed fetch does not hold up the step waiting on
// it. An empty `then` is allowed.
void MiboGround::FetchGroundsThen(std::function<void()> then) {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  network->GetGroundList(
      network->UserSeqNo(), [then](const Network::GetGroundListResult&) { if (then) then(); },
      [then](const std::string&) { if (then) then(); });
}

// Chooses one of three routes from the role and the plot's home file: an admin's home is moved
// into the family home, a member's is deleted, and in the remaining cases just the flag changes.
// The callbacks hold a Ref and copied values instead of `this`, because the requests finish later.
void MiboGround::ChangeToFamilyGround(std::function<void()> onSuccess) {
  Network::NetworkManager* network = SignedInNetwork();
  if (!network) return;
  const std::string role = MemberManager::Instance()->MyFamilyUserTypeCode();
  const std::int32_t user = network->UserSeqNoToInt();
  // Read once and copied into the callbacks, so the file deleted later is the one whose existence
  // is checked here.
  const std::int32_t idx = BuildedIdx();
  const bool hasHome = HomeJsonManager::IsExistGroundJsonFile(user, idx);
  Engine::Ref<MiboGround> self(this);
  if (hasHome && role == MemberManager::ADMIN_CODE) {
    // With the empty onFailed, a move that fails ends in a log line: the flag stays as it was, no
    // town save starts and onSuccess is not called.
    ConvertHomeToFamily([self, onSuccess] { SetFamilyGroundAndSave(self, true, onSuccess).Forget(); }, {});
    return;
  }
  if (hasHome && role == MemberManager::MEMBER_CODE) {
    // The member's own plot home goes: the plot leads into the family home from now on.
    auto saved = [user, idx, onSuccess](bool refetch) {
      // Runs after a successful town save, so a failed save leaves the plot's file in place.
      return [user, idx, onSuccess, refetch] {
        HomeJsonManager::DeleteGroundJsonFile(user, idx);
        if (refetch) {
          FetchGroundsThen(onSuccess);
        } else if (onSuccess) {
          onSuccess();
        }
      };
    };
    // Both outcomes go on to the town save. They differ in what follows it: after a failed delete
    // the ground list is fetched again before onSuccess.
    network->DeleteGround(
        HomeJsonManager::GetGroundJsonFileName(user, idx), false,
        [self, saved] { SetFamilyGroundAndSave(self, true, saved(false)).Forget(); },
        [self, saved] { SetFamilyGroundAndSave(self, true, saved(true)).Forget(); });
    return;
  }
  SetFamilyGroundAndSave(self, true, std::move(onSuccess)).Forget();
}

// The host's plot home becomes the family home: uploaded as the family ground first; only then the
// own ground goes, on the device and on the backend. A refused upload puts the family file back.
void MiboGround::ConvertHomeToFamily(std::function<void()> onConverted, std::function<void()> onFailed) {
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  const std::int32_t user = network->UserSeqNoToInt();
  const std::int32_t idx = BuildedIdx();
  const std::optional<std::string> home = ReadText(HomeJsonManager::GetGroundJsonFilePath(user, idx));
  const std::optional<std::filesystem::path> familyPath = HomeJsonManager::FamilyHomeJsonFilePath();
  if (!home || !familyPath) {
    Engine::Debug::LogError("[MiboGround] the plot's home could not be moved into the family home");
    if (onFailed) onFailed();
    return;
  }
  // Read before the overwrite destroys it; the refused handler keeps this copy in memory until the
  // upload has been answered.
  const std::optional<std::string> previous = ReadText(*familyPath);
  if (Engine::Status written = HomeJsonManager::OverwriteFamilyHomeJson(*home); !written.ok()) {
    Engine::Debug::LogError("[MiboGround] the family home was not written: " + written.ToString());
    if (onFailed) onFailed();
    return;
  }
  auto uploaded = [user, idx, onConverted] {
    HomeJsonManager::DeleteGroundJsonFile(user, idx);
    Network::NetworkManager::Instance()->DeleteGround(HomeJsonManager::GetGroundJsonFileName(user, idx), false,
                                                      onConverted, [onConverted] { FetchGroundsThen(onConverted); });
  };
  // Undoes the overwrite. With earlier text, such as {"older":"family"}, that text is written
  // back; with none, the family file this conversion wrote is deleted.
  auto refused = [previous, onFailed] {
    Engine::Debug::LogError("[MiboGround] the family ground was not uploaded; the plot stays an own ground");
    if (previous) {
      if (Engine::Status back = HomeJsonManager::OverwriteFamilyHomeJson(*previous); !back.ok())
        Engine::Debug::LogError("[MiboGround] the family home was not put back: " + back.ToString());
    } else {
      HomeJsonManager::DeleteFamilyJsonFile();
    }
    if (onFailed) onFailed();
  };
  // The upload is given the file's path, not the text, so the overwrite above has to come first.
  network->UpdateFamilyGround(HomeJsonManager::FamilyHomeJsonFileName(), *familyPath, uploaded, refused);
}

void MiboGround::ChangeToNormalGround(std::function<void()> onSuccess) {
  Network::NetworkManager* network = SignedInNetwork();
  if (!network) return;
  Engine::Ref<MiboGround> self(this);
  // Roles other than admin change just their own plot's flag; the shared family ground and its
  // file are left alone.
  if (MemberManager::Instance()->MyFamilyUserTypeCode() != MemberManager::ADMIN_CODE) {
    SetFamilyGroundAndSave(self, false, std::move(onSuccess)).Forget();
    return;
  }
  // The family home stays on the device while the backend still holds the family ground.
  network->DeleteGround(
      HomeJsonManager::FamilyHomeJsonFileName(), true,
      [self, onSuccess] {
        HomeJsonManager::DeleteFamilyJsonFile();
        SetFamilyGroundAndSave(self, false, onSuccess).Forget();
      },
      [self, onSuccess] {
        // A failed delete still turns the plot back into an own ground, but keeps the family file
        // and refreshes the ground list after the save.
        SetFamilyGroundAndSave(self, false, [onSuccess] { FetchGroundsThen(onSuccess); }).Forget();
      });
}

// Static, with parameters taken by value, so the coroutine owns what it needs across the await.
// onSaved runs just when the save returns true; a vanished plot, a missing editor or a failed save
// ends without it.
Engine::Task<> MiboGround::SetFamilyGroundAndSave(Engine::Ref<MiboGround> self, bool value,
                                                  std::function<void()> onSaved) {
  if (!self) co_return;
  // Set before the save so that the saved town carries it. A failed save does not turn it back.
  self->SetFamilyGround(value);
  if (self->_groundIntercation) self->_groundIntercation->OnStartInteraction();
  MiboTownEditor* editor = MiboTownEditor::Instance();
  if (!editor) {
    Engine::Debug::LogError("[MiboGround] no town editor to save the ground change");
    co_return;
  }
  // Nothing after this await touches the plot, which may be gone by then.
  const bool saved = co_await editor->SaveAndUploadAsync();
  if (saved && onSaved) onSaved();
}

}  // namespace Plimora
