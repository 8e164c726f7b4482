// MemberProfileCell: one hit of the campus employee search: the colleague's picture, nickname, work
// status with its icon, and name, team and floor with module; its buttons teleport to the seat or
// open the floor map at it. Made from kTemplate and pooled by its ZurIduz_Member_Search, never
// destroyed by it: disabled, it hides itself and goes back into the pool. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"

namespace Plimora {

class ZurIduz_Member_Search;

class MemberProfileCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MemberProfileCell";
  using StateIcons = std::array<std::string, 7>;

  // ---- set on the template ----
  Engine::Ref<Engine::RawImage> profileImage;
  Engine::Ref<Engine::Text> nickName, workStateText;
  Engine::Ref<Engine::Image> workStateImg;
  // Its first three children carry the name, team and location texts, in that order.
  Engine::Ref<Engine::Transform> profileInfo;

  MemberProfileCell() = default;
  MemberProfileCell(const MemberProfileCell& other) = default;

  void InitProfile(ZurIduz_Member_Search* memberSearch, const Network::UserOrganizationInfo& searchResult,
                   const StateIcons& stateIcons);
  void ProfileLoad(const std::string& imgPath, const std::string& nickName, const std::string& stateIconCode,
                   const std::string& state, const std::string& name, const std::string& team,
                   const std::string& location);
  void LoadProfileTag(const std::string& stateIconCode, const std::string& state);
  void LoadProfileInfo(const std::string& name, const std::string& team, const std::string& location);
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> texture);
  // The teleport to the colleague's seat, the result panel hidden first.
  void OnStartWarp();
  // The floor map at the colleague's seat.
  void OnOpenLocationUI();

  const Network::UserOrganizationInfo& UserInfoData() const { return userInfoData; }
  // The skin picture of the status icon shown, empty for a code outside the table.
  const std::string& StateIconPath() const { return _stateIconPath; }

  void OnDisable() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Text* InfoText(int index) const;

  StateIcons stateIcons;
  Network::UserOrganizationInfo userInfoData;
  Engine::Ref<ZurIduz_Member_Search> memberSearch;
  std::string _stateIconPath;
  // The picture asked for last: one that arrives for an earlier record of a reused cell is dropped.
  std::string _imgPath;
};

}  // namespace Plimora
