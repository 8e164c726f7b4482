/*
 * Tests the picker by itself in both layouts and then inside the account page. MakePicker
 * registers a picture set, builds the picker and runs the frames that create the cells, so a test
 * starts with them in place. Selections are made by clicking cells rather than calling
 * SelectElement, which exercises the path from button to picker. The last test scripts the
 * backend's reply and follows the chosen picture from click to request to icon.
 */
#include "plimora/lobby/ProfileSelectUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kUpload = "Account/UploadUserProfileImageFile";

class ProfileSelectUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
  }
  // A picker of the layout on a page of its own, over a set of `count` pictures (the built-in set
  // when 0), after its first frame.
  ProfileSelectUI* MakePicker(bool edit, int count = 0) {
    if (count == 0) ProfileDataGroup::Register();
    if (count > 0)
      Engine::Resources::RegisterAsset(ProfileDataGroup::kPath, [count] {
        auto group = std::make_shared<ProfileDataGroup>();
        for (int i = 0; i < count; ++i) group->ProfileDatas.push_back({std::make_shared<Engine::Texture2D>(4, 4)});
        return group;
      });
    Engine::GameObject* root = Engine::UITestScene::MakeRect("Picker", canvas->transform(), {1920, 1080})->gameObject();
    // Inactive while BuildInto wires it, so the picker's layout flag and parents are set before it
    // becomes active and fills itself.
    root->SetActive(false);
    auto* picker = root->AddComponent<ProfileSelectUI>();
    ProfileSelectUI::BuildInto(*root, picker, edit);
    root->SetActive(true);
    engine.Frames(2);
    return picker;
  }
  // A result of -1 marks a parent that was never set, which tells the unused layout apart from an
  // empty row, counted as 0.
  static int ChildCount(const Engine::Ref<Engine::Transform>& parent) { return parent ? parent->childCount() : -1; }
};

TEST_F(ProfileSelectUITest, TheSignUpLayoutPutsElevenInTheFirstRowAndTheEditLayoutAllInItsList) {
  struct Case {
    int pictures;
    bool edit;
    int first, second, list;
  };
  // Pictures, layout, then expected children: 12 in sign-up give 11 and 1, and 0 stands for the
  // built-in 16, giving 11 and 5.
  const Case cases[] = {{11, false, 11, 0, -1}, {12, false, 11, 1, -1}, {0, false, 11, 5, -1}, {12, true, -1, -1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pictures) + (c.edit ? " edit" : " sign-up"));
    ProfileSelectUI* picker = MakePicker(c.edit, c.pictures);
    EXPECT_TRUE(picker->IsInit());
    EXPECT_EQ(ChildCount(picker->_firstListParnet), c.first);
    EXPECT_EQ(ChildCount(picker->_secondListParnet), c.second);
    EXPECT_EQ(ChildCount(picker->_editParent), c.list);
    Engine::DestroyImmediate(picker->gameObject());
  }
}

TEST_F(ProfileSelectUITest, ASelectionMovesTheMarkEnablesConfirmAndOutlivesAClear) {
  ProfileSelectUI* picker = MakePicker(true);
  EXPECT_FALSE(picker->_confirmBtn->interactable());
  ProfileElement* first = picker->Elements().at(0).get();
  ProfileElement* second = picker->Elements().at(1).get();
  ASSERT_TRUE(Engine::UIDriver::Click(first->gameObject()));
  // The button follows the selection in Update, so a frame has to pass before it is checked.
  engine.Frames(1);
  EXPECT_TRUE(first->IsSelect());
  EXPECT_TRUE(picker->_confirmBtn->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(first->gameObject()));
  EXPECT_TRUE(first->IsSelect()) << "pressed again, it stays selected";
  EXPECT_EQ(picker->SelectedElement(), first);
  ASSERT_TRUE(Engine::UIDriver::Click(second->gameObject()));
  EXPECT_FALSE(first->IsSelect());
  EXPECT_TRUE(second->IsSelect());
  EXPECT_EQ(picker->SelectedImg(), second->CurTexture());

  picker->Clear();
  // The frame gives Update the chance to disable the button; it stays enabled because Clear leaves
  // _selectedElement alone.
  engine.Frames(1);
  EXPECT_FALSE(second->IsSelect());
  EXPECT_EQ(picker->SelectedElement(), second);
  EXPECT_TRUE(picker->_confirmBtn->interactable());
}

TEST_F(ProfileSelectUITest, TheAccountPageUploadsTheChosenPictureAndShowsIt) {
  SignInAndSettle();
  // The reply is scripted before the page is built, so the upload has an answer whenever the
  // request goes out.
  backend.Script(kUpload, Reply::Envelope(200, "ok"));
  Engine::GameObject* root =
      Engine::UITestScene::MakeRect("AccountManager", canvas->transform(), {1920, 1080})->gameObject();
  root->SetActive(false);
  auto* account = root->AddComponent<AccountManagerUI>();
  AccountManagerUI::BuildInto(*root, account);
  root->SetActive(true);
  engine.Frames(1);
  ASSERT_TRUE(Click("AccountManager/EditProfileImgButton"));
  engine.Frames(1);
  ProfileSelectUI* picker = account->_profileSelectUI.get();
  ASSERT_TRUE(picker->gameObject()->activeInHierarchy());
  ProfileElement* chosen = picker->Elements().at(3).get();
  ASSERT_TRUE(Engine::UIDriver::Click(chosen->gameObject()));
  engine.Frames(1);
  ASSERT_TRUE(Click("AccountManager/ProfileSelectObj/ProfileSelectUI/ConfirmButton"));
  // Checked straight after the press: the picker closes without waiting for the icon to change
  // below.
  EXPECT_FALSE(account->_profileSelectObj->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return account->_profileIcon->texture() == chosen->CurTexture(); }));
  const std::optional<Dev::RecordedRequest> sent = backend.LastRequest(kUpload);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("userSeqNo"), "1001");
  const Dev::FilePart* file = sent->File("profileImageFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->filename, "1001_userprofile.png");
  // A PNG file starts with a non-text byte followed by the letters PNG, so the check reads bytes 1
  // to 3.
  EXPECT_EQ(file->bytes.substr(1, 3), "PNG");
  EXPECT_EQ(Client().UserProfileImg(), chosen->CurTexture());

  ASSERT_TRUE(Click("AccountManager/EditProfileImgButton"));
  EXPECT_FALSE(chosen->IsSelect()) << "reopened, the mark is gone";
  // Enabled although no mark shows, since the selection outlives the reopening.
  EXPECT_TRUE(picker->_confirmBtn->interactable());
}

}  // namespace
}  // namespace Plimora
