/*
 * Shows the couples of the vote in a row of cells and sends the player's vote. Awake starts Init,
 * which fetches the data and passes it to InitVoteData; a cell's click runs VoteBtnClick, which
 * sends the vote and passes the answer to the same method. InitVoteData therefore runs many times
 * on the same cells, and isInit keeps the one-time wiring apart from the refresh. Both tasks hold
 * a Ref to the popup and test it after their await, since the popup may be gone by then.
 */
#include "plimora/games/PlimoraUIBestCoupleVotePopup.h"

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/games/CoupleVote.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void PlimoraUIBestCoupleVotePopup::Awake() {
  UI::PlimoraUIConfirmCancelPopup::Awake();
  Init().Forget();
}

void PlimoraUIBestCoupleVotePopup::OnDisable() {
  // Refreshes the board as the popup goes away, if there is one.
  if (CoupleVote* board = CoupleVote::Instance()) board->UpdateCoupleVote();
  UI::PlimoraUIConfirmCancelPopup::OnDisable();
}

Engine::Task<> PlimoraUIBestCoupleVotePopup::Init() {
  Engine::Ref<PlimoraUIBestCoupleVotePopup> self(this);
  isInit = false;
  const std::optional<std::vector<CoupleData>> couples = co_await CoupleVote::GetUpdateVoteData();
  if (self) self->InitVoteData(couples);
}

void PlimoraUIBestCoupleVotePopup::InitVoteData(const std::optional<std::vector<CoupleData>>& list) {
  // No answer leaves the cells and voteDataList as they were; on the first load it also leaves the
  // cells unwired.
  if (!list) return;
  // Background index for UpdateUI, starting at 1; index 0 is never passed. With three sprites,
  // ordinary couples get 1, 2, 1, 2.
  std::size_t background = 1;
  for (std::size_t i = 0; i < coupleInfoList.size() && i < list->size(); ++i) {
    CoupleInfo* cell = coupleInfoList[i].get();
    if (!cell) continue;
    cell->coupleData = (*list)[i];
    cell->UpdateUI(background);
    if (cell->coupleData.myVote) {
      cell->SetToggle(true);
      SetToggleGroup();
    }
    // A best couple does not use up a turn: if it comes first, the couple after it still gets 1.
    if (cell->coupleData.bestCouple) continue;
    if (++background >= cell->backGroundSprites.size()) background = 1;
  }
  // Done once per load, because a refresh after a vote would otherwise add a second handler and
  // one click would send two votes. It covers every non-null cell, including those beyond the end
  // of the list.
  if (!isInit) {
    Engine::Ref<PlimoraUIBestCoupleVotePopup> self(this);
    for (const Engine::Ref<CoupleInfo>& cell : coupleInfoList) {
      if (!cell) continue;
      cell->gameObject()->SetActive(true);
      cell->VoteButtonClick.Add([self](std::int32_t option) {
        if (self) self->VoteBtnClick(option).Forget();
      });
      cell->Init();
    }
    isInit = true;
  }
  voteDataList = *list;
}

void PlimoraUIBestCoupleVotePopup::SetToggleGroup() {
  for (const Engine::Ref<CoupleInfo>& cell : coupleInfoList)
    if (cell) cell->SetToggleGroup();
}

Engine::Task<> PlimoraUIBestCoupleVotePopup::VoteBtnClick(std::int32_t option) {
  Engine::Ref<PlimoraUIBestCoupleVotePopup> self(this);
  const std::optional<std::vector<CoupleData>> couples = co_await CoupleVote::SetVoteData(option);
  if (!self) co_return;
  // If the vote brought no answer this changes nothing, and the loop below works on the data the
  // cells already hold.
  InitVoteData(couples);
  for (const Engine::Ref<CoupleInfo>& cell : coupleInfoList) {
    if (!cell) continue;
    cell->VoteBtnInteractable();
    if (cell->coupleData.myVote) cell->SetToggleGroup();
  }
}

namespace {

std::shared_ptr<Engine::Sprite> CoupleSwatch(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, color);
  // The rectangle spans the whole 2 by 2 texture and the pivot is its centre.
  return Engine::Sprite::Create(std::move(texture), {0, 0, 2, 2}, {0.5f, 0.5f});
}

}  // namespace

void PlimoraUIBestCoupleVotePopup::BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {1400, 760});
  auto* popup = root.AddComponent<PlimoraUIBestCoupleVotePopup>();
  popup->notificationManager = panel;
  Engine::Text* title = B::MakeLabel("Title", box, "베스트 커플 투표", {1300, 90}, 48);
  title->SetColor(Engine::Color::black());
  title->transform()->SetLocalPosition({0, 320, 0});
  Engine::RectTransform* cells = B::Child("Cells", box, {1320, 480}, {0, 20});
  // Lets the group have no toggle on, as is the case before the player has voted.
  cells->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  // The cells copy these vectors of shared pointers, so they all share the same few sprites.
  // InitVoteData alternates between the second and third background here.
  const std::vector<std::shared_ptr<Engine::Sprite>> backgrounds = {
      CoupleSwatch({1.0f, 0.82f, 0.35f, 1}), CoupleSwatch({0.86f, 0.9f, 1.0f, 1}),
      CoupleSwatch({0.95f, 0.88f, 1.0f, 1})};
  const std::vector<std::shared_ptr<Engine::Sprite>> tags = {
      CoupleSwatch({1.0f, 0.6f, 0.2f, 1}), CoupleSwatch({0.55f, 0.6f, 0.75f, 1}), CoupleSwatch({1.0f, 0.25f, 0.4f, 1}),
      CoupleSwatch({0.7f, 0.7f, 0.7f, 1})};
  constexpr float kCellWidth = 310;
  for (int i = 0; i < kCouples; ++i) {
    // Centres the row on 0 with a step of 330, the cell width plus a gap of 20. Four cells, for
    // example, would stand at -495, -165, 165 and 495; the 2.0f keeps the half in 3 / 2.
    const float x = (i - (kCouples - 1) / 2.0f) * (kCellWidth + 20);
    Engine::RectTransform* rect = B::Child("Couple" + std::to_string(i), cells, {kCellWidth, 460}, {x, 0});
    auto* cell = rect->gameObject()->AddComponent<CoupleInfo>();
    cell->backGroundSprites = backgrounds;
    cell->nameTagSprite = tags;
    cell->backGroundImage = B::Fill(*rect->gameObject(), Engine::Color::white());
    cell->image = B::Fill(*B::Child("Picture", rect, {260, 220}, {0, 90})->gameObject(), Engine::Color::white());
    cell->nameTagImage = B::Fill(*B::Child("NameTag", rect, {260, 60}, {0, -50})->gameObject(), Engine::Color::white());
    // The label is a child of the name tag, so it moves and hides with it.
    cell->nameText.emplace_back(B::MakeLabel("Name", cell->nameTagImage->transform(), "", {250, 56}, 30));
    cell->heartImage = B::Fill(*B::Child("Heart", rect, {50, 50}, {-90, -120})->gameObject(), Engine::Color::white());
    cell->votingresultText = B::MakeLabel("Votes", rect, "0", {160, 56}, 34);
    cell->votingresultText->SetColor(Engine::Color::black());
    cell->votingresultText->transform()->SetLocalPosition({20, -120, 0});
    Engine::RectTransform* toggleRect = B::Child("VoteToggle", rect, {220, 70}, {0, -190});
    B::Fill(*toggleRect->gameObject(), Engine::Color(1.0f, 0.45f, 0.55f, 1));
    cell->voteToggle = toggleRect->gameObject()->AddComponent<Engine::Toggle>();
    cell->voteButtonText = B::MakeLabel("VoteCaption", toggleRect, "투표하기", {210, 60}, 30);
    // Cells are listed from left to right, and InitVoteData gives entry i of the data to cell i.
    popup->coupleInfoList.emplace_back(cell);
  }
  popup->confirmButton =
      B::MakeButton("ConfirmButton", box, std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -310});
}

}  // namespace Plimora
