// HomeDecorateTesting: what the decorate panel, props controller and slot screen tests share: a
// fresh single home entered with the user signed in, the floor under it, and the item store of the
// dev backend answering the user's home items per category from a table the test fills (each
// category may answer late). Tests only; main thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/HomeTesting.h"

namespace Plimora::Testing {

class HomeDecorateTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    backend.Handle("Space/SetTownEditStatus",
                   [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
    backend.Handle("Usage/CreateUserMenuUsage",
                   [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
    backend.Handle("ItemStore/GetMyContentAssetListByPageV2", [this](const Dev::RecordedRequest& request) {
      return ItemPage(request.Field("assetTypeCode").value_or(""));
    });
    SignInAndSettle();
    ASSERT_NE(EnterFreshSingleHome(), nullptr);
    SettleRequests();
    backend.ClearRecorded();
    Engine::BoxCollider* slab = Engine::GameObject::Create("FloorSlab")->AddComponent<Engine::BoxCollider>();
    slab->gameObject()->SetLayer(kFloor);
    slab->SetSize({60, 0.2f, 60});
    slab->SetCenter({0, -0.1f, 0});
  }

  // One owned item as the item store lists it; flags "N" unless given.
  static nlohmann::ordered_json Asset(int seqNo, const std::string& name, const std::string& blueprint,
                                      nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json asset = {{"assetSeqNo", seqNo},      {"assetName", name},
                                    {"assetImageFilePath", ""}, {"assetVersionNo", 1},
                                    {"solidYn", "N"},           {"ignoreSolidYn", "N"},
                                    {"mirrorYn", "N"},          {"hangerYn", "N"},
                                    {"memoCreatorYn", "N"},     {"blueprintFilePath", blueprint},
                                    {"assetNewItemYn", "N"}};
    asset.update(extra);
    return asset;
  }
  // The items of a category; `total` of 0 counts the list. A delay holds the reply back.
  void Serve(const std::string& typeCode, nlohmann::ordered_json assets, int total = 0,
             std::chrono::milliseconds delay = {}) {
    std::lock_guard lock(mutex_);
    const int count = total ? total : static_cast<int>(assets.size());
    pages_[typeCode] = {{{"totalItemCount", count}, {"purchaseAssetsList", std::move(assets)}}, delay};
  }

  HomeDecorateEditUI* Panel() const { return Editor()->EditUI(); }
  // Runs until every load has been answered and bound.
  void SettleLoads() {
    SettleRequests();
    engine.Frames(1);
  }
  std::vector<std::string> CellNames() const {
    std::vector<std::string> names;
    for (DecorateItemCellUI* cell : Panel()->Items()) names.push_back(cell->Model()->name);
    return names;
  }
  DecorateItemCellUI* CellNamed(const std::string& name) const {
    for (DecorateItemCellUI* cell : Panel()->Items())
      if (cell->Model()->name == name) return cell;
    return nullptr;
  }

 private:
  struct Page {
    nlohmann::ordered_json result;
    std::chrono::milliseconds delay;
  };
  Dev::Reply ItemPage(const std::string& typeCode) {
    std::lock_guard lock(mutex_);
    auto found = pages_.find(typeCode);
    if (found == pages_.end())
      return Dev::Reply::Envelope(200, "ok", {{"totalItemCount", 0}, {"purchaseAssetsList", {}}});
    return Dev::Reply::Envelope(200, "ok", found->second.result).WithDelay(found->second.delay);
  }

  std::mutex mutex_;
  std::map<std::string, Page> pages_;
};

}  // namespace Plimora::Testing
