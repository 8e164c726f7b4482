/*
 * Fills one ranking entry from a racer's data, then changes it in place. Init stores the identity,
 * requests the picture and decides whether the entry is the user's own; that choice picks the
 * background, the name colour and the sprite list that later rank updates draw from. Absent
 * widgets are passed over.
 */
#include "plimora/games/BumpyraceRankUI.h"

#include <cmath>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

namespace {

void ShowRankSkin(Engine::Image* image, const std::vector<std::string>& sprites, std::int32_t index) {
  // An index outside the list leaves the picture as it is; with ten sprites, rank 10 changes
  // nothing.
  if (!image || index < 0 || index >= static_cast<std::int32_t>(sprites.size())) return;
  UI::SkinSprite::Name(*image, sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

void BumpyraceRankUI::Init(const std::string& nickname, std::int32_t playerId, std::int32_t userSeqNo,
                           std::int32_t initRank) {
  _fullNickname = nickname;
  _playerId = playerId;
  _userSeqNo = userSeqNo;
  // Another user's name: markup in it is shown, not obeyed.
  if (_nickname)
    _nickname->SetText(Engine::RichTextMarkup::Escape(Utility::PadRightExtension(nickname, MINIMUM_LENGTH_OF_NICKNAME)));
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  // A negative user number has no picture to fetch, so the default is set at once; number 42 asks
  // for 42/42_userprofile.png.
  if (userSeqNo < 0) {
    SetProfileImage(Network::NetworkManager::DefaultProfileImg());
  } else {
    const std::string id = std::to_string(userSeqNo);
    // The download can end after the entry is gone, so the callback holds a Ref and tests it
    // first.
    network->StartDownLoadProfileImg(
        TextFormat::Format("Repository/User/Profile/{0}/{1}_userprofile.png", {id, id}),
        [self = Engine::Ref<BumpyraceRankUI>(this)](std::shared_ptr<Engine::Texture2D> texture) {
          if (self) self->SetProfileImage(std::move(texture));
        });
  }
  // Names repeat (the campus's secret sessions hand out random ones): the user number tells.
  _isMine = userSeqNo == Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  // This and the rank sprite below depend on _isMine, so it has to be settled first.
  ShowRankSkin(_background.get(), _backgroundSprites, _isMine ? 0 : 1);
  if (_nickname) _nickname->SetColor(_isMine ? Engine::Color::white() : Engine::Color::black());
  ShowRankSprite(initRank);
}

void BumpyraceRankUI::UpdateMyRank(std::int32_t rank) {
  _myRank = rank;
  ShowRankSprite(rank);
}

void BumpyraceRankUI::ShowRankSprite(std::int32_t rank) {
  ShowRankSkin(_rankImage.get(), _isMine ? _myRankSprites : _otherRankSprites, rank);
}

void BumpyraceRankUI::UpdateScore(float score) {
  _scoreValue = score;
  // Truncation drops the fraction toward zero: 12.9 shows as 12.
  if (_score) _score->SetText(std::to_string(static_cast<std::int64_t>(std::trunc(score))));
}

void BumpyraceRankUI::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }

void BumpyraceRankUI::SetProfileImage(std::shared_ptr<Engine::Texture2D> texture) {
  if (_profile && texture) _profile->SetTexture(std::move(texture));
}

}  // namespace Plimora
