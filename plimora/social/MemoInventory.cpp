/*
 * Shows the user's post-its as cards on two tabs and draws the main canvas through the emoji
 * camera while the panel is enabled. UpdateMemos hides the old cards and requests the details of
 * each stored entry; an answer goes to MakeCard, which fills a text card at once or first
 * downloads the emoji record. Cards come from the pool _cells, where an inactive object means a
 * free one. OnEnable and OnDisable have to stay paired, as the second undoes what the first
 * changed on the canvas.
 */
#include "plimora/social/MemoInventory.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora {

MemoInventory::MemoInventory(const MemoInventory& other)
    : Engine::Behaviour(other),
      _receiveMemoView(other._receiveMemoView),
      _sendMemoView(other._sendMemoView),
      _receiveMemoParent(other._receiveMemoParent),
      _sendMemoParent(other._sendMemoParent),
      _receiveBtn(other._receiveBtn),
      _sendBtn(other._sendBtn),
      _glimmetCamera(other._glimmetCamera) {}

void MemoInventory::Awake() {
  Client* client = Client::GetInstance();
  Engine::GameObject* main = client ? client->MainCanvas() : nullptr;
  _mainCanvas = main ? main->GetComponent<Engine::Canvas>() : nullptr;
}

void MemoInventory::OnEnable() {
  if (Engine::Camera* camera = _glimmetCamera.get()) camera->gameObject()->SetActive(true);
  ShowReceiveMemos();
  ChangeToGlimmetMode();
}

void MemoInventory::OnDisable() {
  if (Engine::Camera* camera = _glimmetCamera.get()) camera->gameObject()->SetActive(false);
  ChangeToNomalMode();
}

// Saves the plane distance, so it must not run twice without ChangeToNomalMode in between: from
// 50, the first call saves 50 and sets 100, and a second would save 100 and lose the 50. The
// render mode is not saved; the way back ends in overlay.
void MemoInventory::ChangeToGlimmetMode() {
  Engine::Canvas* canvas = _mainCanvas.get();
  if (!canvas) return;
  _originPlaneDistance = canvas->planeDistance();
  canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(_glimmetCamera.get());
  canvas->SetPlaneDistance(kGlimmetPlaneDistance);
}

void MemoInventory::ChangeToNomalMode() {
  Engine::Canvas* canvas = _mainCanvas.get();
  if (!canvas) return;
  canvas->SetWorldCamera(nullptr);
  canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetPlaneDistance(_originPlaneDistance);
}

void MemoInventory::ShowTab(bool received) {
  if (UI::HighlightButton* tab = _receiveBtn.get()) received ? tab->ChangeToHighlight() : tab->ChangeToNormalBtn();
  if (UI::HighlightButton* tab = _sendBtn.get()) received ? tab->ChangeToNormalBtn() : tab->ChangeToHighlight();
  if (Engine::GameObject* view = _receiveMemoView.get()) view->SetActive(received);
  if (Engine::GameObject* view = _sendMemoView.get()) view->SetActive(!received);
}

void MemoInventory::UpdateMemos() {
  ClearCell();
  const SpaceMemoManager* store = SpaceMemoManager::Instance();
  RequestCards(store->ReceivedMemoList(), true);
  RequestCards(store->SentMemoList(), false);
}

// Each answer puts its card at the end of the tab, so the cards stand in the order of the answers,
// which may differ from that of the entries.
void MemoInventory::RequestCards(const std::vector<Network::MemoListinfo>& entries, bool received) {
  const Engine::Ref<MemoInventory> self(this);
  for (const Network::MemoListinfo& entry : entries) {
    // A failed detail request leaves its post-it without a card.
    Network::NetworkManager::Instance()->GetMemoInfomation(
        entry.memoSeqNo,
        [self, received](const Network::GetMemoInfomationResult& details) {
          if (self) self->MakeCard(details.memo, received);
        },
        {});
  }
}

void MemoInventory::MakeCard(const Network::MemoInfo& memo, bool received) {
  MemoData data;
  data.info = memo;
  if (!MemoUI::IsGlimmetRecordPath(memo.glimmetFilePath)) {
    if (PersonalMemoCell* cell = TakeCell(received)) cell->ShowTextMemoView(data);
    return;
  }
  Engine::Result<std::string> address = Network::NetworkManager::DownloadAddress(memo.glimmetFilePath);
  if (!address) {
    Engine::Debug::LogError("[MemoInventory] " + address.status().ToString());
    return;
  }
  // Shared by both callbacks and then handed to the card. The first overwrites the whole record
  // with the file's content, so memoData has to be set in the second, after the read.
  auto record = std::make_shared<GlimmetData>();
  const Engine::Ref<MemoInventory> self(this);
  Network::NetworkManager::Instance()->DownloadBuffer<GlimmetData>(
      std::move(*address), [record](const GlimmetData& read) { *record = read; },
      [self, record, data, received] {
        if (!self) return;
        // Sender and text come from the server, never from the file.
        record->memoData = data;
        if (PersonalMemoCell* cell = self->TakeCell(received)) cell->ShowGlimmetView(record);
      },
      {});
}

void MemoInventory::AddReceiveMemo(const MemoData& data) {
  if (PersonalMemoCell* cell = TakeCell(true)) cell->ShowTextMemoView(data);
}

void MemoInventory::ClearCell() {
  for (const Engine::Ref<PersonalMemoCell>& cell : _cells)
    if (cell) cell->gameObject()->SetActive(false);
}

// Takes the last free card, or makes one when all are in use: with A, B and C hidden, the calls
// give C, B, A and then a new card. activeSelf is the card's own flag, so cards on the hidden tab
// still count as in use. Null when the template can't be loaded.
PersonalMemoCell* MemoInventory::TakeCell(bool received) {
  Engine::Transform* parent = received ? _receiveMemoParent.get() : _sendMemoParent.get();
  PersonalMemoCell* cell = nullptr;
  for (auto it = _cells.rbegin(); it != _cells.rend() && !cell; ++it)
    if (*it && !(*it)->gameObject()->activeSelf()) cell = it->get();
  if (!cell) {
    Engine::AssetPtr<Engine::GameObject> model =
        ResourceManager::Load<Engine::GameObject>(PersonalMemoCell::kTemplate, ".blueprint");
    cell = model ? Engine::Instantiate(model, parent, false)->GetComponent<PersonalMemoCell>() : nullptr;
    if (!cell) return nullptr;
    _cells.emplace_back(cell);
  }
  // A pooled card may come from the other tab, so parent, order and local placement are set
  // afresh.
  cell->transform()->SetParent(parent, false);
  cell->transform()->SetAsLastSibling();
  cell->transform()->SetLocalPosition(Engine::Vector3::zero());
  cell->transform()->SetLocalRotation(Engine::Quaternion::identity());
  cell->transform()->SetLocalScale(Engine::Vector3::one());
  cell->gameObject()->SetActive(true);
  return cell;
}

// Skips the hidden cards, which stay under their last parent until TakeCell moves them; without a
// container the result is empty.
std::vector<PersonalMemoCell*> MemoInventory::Cards(bool received) const {
  const Engine::Transform* parent = received ? _receiveMemoParent.get() : _sendMemoParent.get();
  std::vector<PersonalMemoCell*> cards;
  if (!parent) return cards;
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::GameObject* child = parent->GetChild(i)->gameObject();
    if (auto* card = child->activeSelf() ? child->GetComponent<PersonalMemoCell>() : nullptr) cards.push_back(card);
  }
  return cards;
}

}  // namespace Plimora
