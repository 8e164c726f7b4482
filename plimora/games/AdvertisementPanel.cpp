#include "plimora/games/AdvertisementPanel.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/AdvertisementPage.h"

namespace Plimora {

AdvertisementPanel::AdvertisementPanel(const AdvertisementPanel& other)
    : UI::SnapScrollViewer(other), adScreenNo(other.adScreenNo), pageText(other.pageText) {}

Engine::Task<> AdvertisementPanel::Show() {
  Engine::Ref<AdvertisementPanel> self(this);
  const int load = ++load_;
  std::optional<Network::AdvertisementInfo> info;
  try {
    auto list = Network::MiboNetworkManager::Instance().GetAdList(adScreenNo);
    info = co_await std::move(list);
  } catch (const std::exception& refused) {
    Engine::Debug::LogWarning(std::string("[AdvertisementPanel] ") + refused.what());
  }
  if (!self || load != self->load_ || !info) co_return;
  auto* page = self->scrollItem ? dynamic_cast<AdvertisementPage*>(self->scrollItem.get()) : nullptr;
  self->cellCount = page ? static_cast<int>(page->ContentCellList().size()) : 0;
  self->maxPageCount = self->cellCount > 0 ? (info->totalItemCount + self->cellCount - 1) / self->cellCount : 0;
  self->selectIdx = 0;
  self->totalCount = self->maxPageCount;
  self->SetContent(*info);
  self->OpenUI();
  self->SetButtonState(0);
}

void AdvertisementPanel::SetContent(const Network::AdvertisementInfo& advertisementInfo) {
  ClearPages();  // a second opening without a close must not double the pages
  if (maxPageCount < 1) return;
  std::vector<Network::AdvertisementDetail> left = advertisementInfo.adList;
  for (int i = 0; i < maxPageCount; ++i)
    if (auto* page = dynamic_cast<AdvertisementPage*>(AddItem())) left = page->Init(std::move(left), adScreenNo, cellCount);
}

void AdvertisementPanel::SetButtonState(int idx) {
  UI::SnapScrollViewer::SetButtonState(idx);
  if (pageText) pageText->SetText(std::to_string(idx + 1) + "/" + std::to_string(totalCount));
}

void AdvertisementPanel::ClearPages() {
  if (!scrollArea) return;
  std::vector<Engine::Transform*> pages = scrollArea->children();
  for (Engine::Transform* page : pages) Engine::DestroyImmediate(page->gameObject());
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

}  // namespace Plimora
