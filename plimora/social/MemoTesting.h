// MemoTest: what the memo screens' tests share: a signed-in client root with popups, the post-it
// endpoints of the dev backend (MemoServer), the memo templates, a family to write to, and the memo
// panel made from its template as a home makes it. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/core/Client.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoServerTesting.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

class MemoTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    MemoBlueprints::Register();
    UI::Testing::LoadDefaultBundle();
    Client::Instance();
    server = std::make_unique<MemoServer>(backend, Client().UserSeqNo(), "나");
  }
  static MemberData Member(const std::string& seqNo, const std::string& nickname) {
    return MemberData(seqNo, {}, nickname, {});
  }
  // The signed-in user and three others, as the family list has them.
  std::vector<MemberData> Family() {
    return {Member(Client().UserSeqNo(), "나"), Member("21", "엄마"), Member("22", "아빠"), Member("23", "동생")};
  }
  // The panel on the second child of the template root's second child, bound to the post-it store.
  MemoUI* MakePanel(const std::vector<MemberData>& members, Engine::GameObject* hide = nullptr) {
    Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(MemoUI::kTemplate));
    panelRoot = root;
    auto* panel = root->transform()->GetChild(1)->GetChild(1)->GetComponent<MemoUI>();
    EXPECT_NE(panel, nullptr);
    if (panel) panel->Init(members, SpaceMemoManager::Instance(), hide);
    engine.Frames(1);
    return panel;
  }
  std::vector<std::string> Popups() const { return PopupTexts(); }

  std::unique_ptr<MemoServer> server;
  Engine::Ref<Engine::GameObject> panelRoot;
};

}  // namespace Plimora::Testing
