// MiboPangRankUI: the player's score card on the jump game's screen: the nickname padded to ten
// display columns (the full one once widened), the score and the rank's badge. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimora {

class MiboPangRankUI : public Engine::Behaviour {
 public:
  static constexpr int MINIMUM_LENGTH_OF_NICKNAME = 10;
  static constexpr float kWideWidth = 644;

  Engine::Ref<Engine::Image> _rankImage;
  Engine::Ref<Engine::Text> _scoreText;
  Engine::Ref<Engine::Text> _nickname;
  std::vector<std::shared_ptr<Engine::Sprite>> _rankSprites;

  MiboPangRankUI() = default;
  MiboPangRankUI(const MiboPangRankUI& other) = default;

  void Init(const std::string& nickname, std::int32_t score);
  const std::string& FullNickname() const { return _fullNickname; }
  std::int32_t Score() const { return _score; }
  void SetScore(std::int32_t score);
  // The badge of ranks below 6, the first badge otherwise.
  void ResetUI(int rank);
  void OnChangeUISize();

 private:
  std::string _fullNickname;
  std::int32_t _score = 0;
};

}  // namespace Plimora
