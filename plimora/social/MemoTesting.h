// MemoTest: what the memo screens' tests share: a signed-in client root with popups, the memo
// templates, a family signed up at the dev backend to write to and hear from (PostItFamily), and the
// memo panel made from its template as a home makes it. Tests only; main thread.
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
#include "plimora/social/MemoUI.h"
#include "plimora/social/PostItFamilyTesting.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

class MemoTest : public PostItFamily<Network::NetworkManagerSocialTest> {
 protected:
  void SetUp() override {
    PostItFamily::SetUp();
    MemoBlueprints::Register();
    UI::Testing::LoadDefaultBundle();
    Client::Instance();
  }
  static MemberData Member(const std::string& seqNo, const std::string& nickname) {
    return MemberData(seqNo, {}, nickname, {});
  }
  // 엄마, 아빠 and 동생, signed up when first asked for.
  const Relative& Mom() { return Relatives()[0]; }
  const Relative& Dad() { return Relatives()[1]; }
  const Relative& Sibling() { return Relatives()[2]; }
  // The signed-in user and the three others, as the family list has them.
  std::vector<MemberData> Family() {
    return {Member(UserSeqNo(), "나"), Mom().Data(), Dad().Data(), Sibling().Data()};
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

  Engine::Ref<Engine::GameObject> panelRoot;

 private:
  const std::vector<Relative>& Relatives() {
    if (relatives_.empty())
      for (const char* nickname : {"엄마", "아빠", "동생"}) relatives_.push_back(SignUp(nickname));
    return relatives_;
  }

  std::vector<Relative> relatives_;
};

}  // namespace Plimora::Testing
