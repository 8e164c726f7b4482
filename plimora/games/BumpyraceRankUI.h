// BumpyraceRankUI: one entry of the race's live ranking: the player's name padded to a common width,
// picture, score and rank, drawn as the own entry or another player's. The name is another user's
// text: markup in it is shown as written. Owned by its GameObject under the race screen's players root;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Plimora {

class BumpyraceRankUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/BumpyraceRankUI";
  static constexpr int MINIMUM_LENGTH_OF_NICKNAME = 10;

  // Set on the template.
  Engine::Ref<Engine::Image> _background;
  Engine::Ref<Engine::Image> _rankImage;
  Engine::Ref<Engine::Text> _nickname;
  Engine::Ref<Engine::RawImage> _profile;
  Engine::Ref<Engine::Text> _score;
  // Skin pictures: ranks 0 to 9 of the own entry and of the others; background 0 own, 1 others.
  std::vector<std::string> _myRankSprites;
  std::vector<std::string> _otherRankSprites;
  std::vector<std::string> _backgroundSprites;

  BumpyraceRankUI() = default;
  BumpyraceRankUI(const BumpyraceRankUI& other) = default;

  void Init(const std::string& nickname, std::int32_t playerId, std::int32_t userSeqNo, std::int32_t initRank);
  void UpdateMyRank(std::int32_t rank);
  void UpdateScore(float score);
  void SetSiblingIndex(int index);
  void SetProfileImage(std::shared_ptr<Engine::Texture2D> texture);

  const std::string& FullNickname() const { return _fullNickname; }
  float Score() const { return _scoreValue; }
  std::int32_t MyRank() const { return _myRank; }
  std::int32_t UserSeqNo() const { return _userSeqNo; }
  std::int32_t PlayerId() const { return _playerId; }
  bool IsMine() const { return _isMine; }

 private:
  void ShowRankSprite(std::int32_t rank);

  std::string _fullNickname;
  float _scoreValue = 0;
  std::int32_t _myRank = 0;
  std::int32_t _userSeqNo = -1;
  std::int32_t _playerId = -1;
  bool _isMine = false;
};

}  // namespace Plimora
