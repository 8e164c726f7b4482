// The member screen's friends view filled with 1,000 friends: the cells made from the template, one
// sort by name, the layout and the page count. The anchor is the same 1,000 cells instantiated from
// the template and laid out, without filling, sorting or paging: the least a fill does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/GuestListUI.h"
#include "plimora/social/GuestView.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/SocialBlueprints.h"

namespace {

constexpr int kFriends = 1000;

std::vector<Plimora::FriendData> ManyFriends() {
  std::vector<Plimora::FriendData> friends;
  for (int i = 0; i < kFriends; ++i) {
    Plimora::FriendData entry;
    entry.userSeqNo = std::to_string(5000 + i);
    // Names out of order, so that the sort has work to do.
    entry.nickname = "친구" + std::to_string((i * 7919) % kFriends);
    entry.userFriendStatusCode = "0601";
    entry.userTownOpenYn = "Y";
    friends.push_back(std::move(entry));
  }
  return friends;
}

Plimora::MemberManagerUI* OpenFriendsScreen() {
  Plimora::SocialBlueprints::Register();
  Engine::Instantiate(Engine::Blueprints::Get(Plimora::MemberManagerUI::kBlueprint));
  Engine::Tick();
  return Plimora::MemberManagerUI::Instance();
}

void BM_FriendsViewFill(benchmark::State& state) {
  Engine::TestEngine engine;
  Plimora::MemberManagerUI* screen = OpenFriendsScreen();
  Plimora::GuestView& view = *screen->_guestView;
  const std::vector<Plimora::FriendData> friends = ManyFriends();
  for (auto _ : state) {
    view.UpdateGuest(friends);
    state.PauseTiming();
    Engine::Tick();  // the cleared cells go
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(view.Cells().size());
  state.counters["pages"] = view.pages.maxPage;
}
BENCHMARK(BM_FriendsViewFill)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AnchorInstantiateFriendCells(benchmark::State& state) {
  Engine::TestEngine engine;
  Plimora::MemberManagerUI* screen = OpenFriendsScreen();
  Plimora::GuestListUI& list = *screen->_guestView->_listUI;
  for (auto _ : state) {
    std::vector<Engine::GameObject*> made;
    for (int i = 0; i < kFriends; ++i) made.push_back(Engine::Instantiate(list._cellBlueprint.get(), list.CellParent()));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list.CellParent());
    state.PauseTiming();
    for (Engine::GameObject* cell : made) Engine::Destroy(cell);
    Engine::Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AnchorInstantiateFriendCells)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
