#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;

// One store as the tests see it: its request, the reply's list, and what the store holds.
struct Store {
  const char* name;
  const char* path;
  const char* seqKey;
  std::function<void(NetworkManager&, NetworkManager::Action)> request;
  std::function<Engine::EventHandle(std::function<void()>)> onUpdated;
  std::function<void(Engine::EventHandle)> removeUpdated;
  std::function<std::vector<std::string>()> heldSeqNos;
};

std::vector<Store> Stores() {
  return {
      {"post-its", "Communication/GetReceiveMemoList", "memoSeqNo",
       [](NetworkManager& c, NetworkManager::Action done) { c.GetReceiveMemoList(std::move(done)); },
       [](std::function<void()> f) { return SpaceMemoManager::Instance()->OnMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { SpaceMemoManager::Instance()->OnMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& memo : SpaceMemoManager::Instance()->ReceivedMemoList()) out.push_back(memo.memoSeqNo);
         return out;
       }},
      {"work memos", "Communication/GetReceiveWorkMemoList", "workMemoSeqNo",
       [](NetworkManager& c, NetworkManager::Action done) { c.GetReceiveWorkMemoList(std::move(done)); },
       [](std::function<void()> f) { return WorkMemoManager::Instance()->OnWorkMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { WorkMemoManager::Instance()->OnWorkMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& memo : WorkMemoManager::Instance()->ReceivedMemoList()) out.push_back(memo.workMemoSeqNo);
         return out;
       }},
  };
}

class NetworkManagerMemoListTest : public NetworkManagerSocialTest {
 protected:
  // Requests the list against `reply`; what happened, in order ("updated", "caller").
  std::vector<std::string> Load(const Store& store, Plimora::Dev::Reply reply) {
    backend.Script(store.path, std::move(reply));
    std::vector<std::string> heard;
    const Engine::EventHandle handle = store.onUpdated([&] { heard.push_back("updated"); });
    store.request(Client(), [&] { heard.push_back("caller"); });
    EXPECT_TRUE(Quiet());
    store.removeUpdated(handle);
    return heard;
  }
  static Json Memos(const Store& store, std::vector<const char*> seqNos) {
    Json list = Json::array();
    for (const char* seqNo : seqNos) list.push_back({{store.seqKey, seqNo}});
    return {{"receiveMemo", list}};
  }
};

TEST_F(NetworkManagerMemoListTest, EachListPostsTheSignedInUserToItsPath) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    backend.ClearRecorded();
    Load(store, Reply::Envelope(200, "ok", Memos(store, {})));
    ExpectOneForm(store.path, {{"userSeqNo", "<me>"}});
  }
}

TEST_F(NetworkManagerMemoListTest, AReplyReplacesTheListThenTheEventThenTheCaller) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {"5", "6"}))),
              (std::vector<std::string>{"updated", "caller"}));
    EXPECT_EQ(store.heldSeqNos(), (std::vector<std::string>{"5", "6"}));

    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {"7", "5", "7"}))),
              (std::vector<std::string>{"updated", "caller"}));
    EXPECT_EQ(store.heldSeqNos(), (std::vector<std::string>{"7", "5"})) << "replaced, a repeat keeps its first";

    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {}))), (std::vector<std::string>{"updated", "caller"}))
        << "an empty reply empties the list and still tells";
    EXPECT_TRUE(store.heldSeqNos().empty());
  }
}

TEST_F(NetworkManagerMemoListTest, ARefusedListLeavesTheStoreAsItWas) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    Load(store, Reply::Envelope(200, "ok", Memos(store, {"5"})));
    for (Plimora::Dev::Reply reply : {Reply::HttpError(400, 10201, "refused"), Reply::NotJson()}) {
      EXPECT_TRUE(Load(store, reply).empty());
      EXPECT_EQ(store.heldSeqNos(), std::vector<std::string>{"5"});
    }
  }
}

}  // namespace
}  // namespace Plimora::Network
