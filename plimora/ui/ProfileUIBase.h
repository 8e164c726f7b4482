// ProfileUIBase: what the two profile cards share: a user's picture, name and, on the user's own
// card, the self mark. A card filled by user number or picture address does its work after the call
// returns; a newer fill drops the late answer of an older one. ProfileUI names the user in a plain
// label, ProfileUI_Rich in a rich-text label. Owned by its GameObject; main thread only.
//
//   card->SetProfile(friendSeqNo, false);   // the default picture until the answer comes
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextGraphic.h"
#include "plimora/ui/MiboCancellationTokenSource.h"

namespace Plimora::UI {

class ProfileUIBase : public Engine::Behaviour {
 public:
  // Set on the template; imageMe may be absent.
  Engine::Ref<Engine::RawImage> profileImage;
  Engine::Ref<Engine::Image> imageMe;

  // Asks the backend for the user; the card keeps the default picture and no name when no answer
  // comes.
  void SetProfile(std::int32_t userSeqNo, bool showImageMe);
  // The picture from the profile-image cache; the default one for an empty address.
  void SetProfile(std::string profileUrl, std::string profileName, bool showImageMe);
  // At once, and the answer of a fill still running is dropped; the default picture for none.
  void SetProfile(std::shared_ptr<Engine::Texture2D> profileTexture, std::string profileName, bool showImageMe);
  void ShowImageMe(bool show);

 protected:
  ProfileUIBase() = default;
  // A copy starts with no load of its own.
  ProfileUIBase(const ProfileUIBase& other)
      : Engine::Behaviour(other), profileImage(other.profileImage), imageMe(other.imageMe) {}

  virtual Engine::TextGraphic* NameLabel() const = 0;

 private:
  void Show(std::shared_ptr<Engine::Texture2D> profileTexture, std::string profileName, bool showImageMe);
  // Clears the card and cancels the load still running.
  Engine::CancellationToken BeginLoad();
  static Engine::Task<> LoadUser(Engine::Ref<ProfileUIBase> self, std::int32_t userSeqNo, bool showImageMe,
                                 Engine::CancellationToken token);
  static Engine::Task<> LoadPicture(Engine::Ref<ProfileUIBase> self, std::string profileUrl, std::string profileName,
                                    bool showImageMe, Engine::CancellationToken token);

  std::unique_ptr<MiboCancellationTokenSource> _profileLoad;
};

}  // namespace Plimora::UI
