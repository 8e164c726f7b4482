/*
 * Works the wizard through its buttons and fields and compares what it shows with the requests the
 * dev backend recorded. Start opens the panel and gathers the callback's results in endings: an
 * empty list means that the registration has not ended, and a single entry that it was reported
 * once. One test registers a new pet; the other opens on an existing one, backs out, and then has
 * a creation refused.
 */
#include "plimora/companions/PetRegistration.h"

#include <gtest/gtest.h>

#include "plimora/companions/PetDecorateTesting.h"
#include "plimora/companions/SnapPetSelector.h"

namespace Plimora {
namespace {

// The wizard inside the shipped decorating panel, started by a caller that hears how it ended.
class PetRegistrationTest : public Testing::PetDecorateTest {
 protected:
  PetRegistration* Start() {
    panel->OpenUI();
    panel->StartPetRegistration([this](bool registered) { endings.push_back(registered); });
    engine.Frames(2);
    return panel->petRegistration.get();
  }
  std::vector<bool> endings;
};

TEST_F(PetRegistrationTest, ANewUserPicksTypeAndNamesAndTheBackendCreatesThenSavesThem) {
  // Makes the user count as one without a pet, so the wizard has to create it.
  Await(PetManager::Instance()->SetPetData({}));
  PetRegistration* wizard = Start();
  ASSERT_TRUE(wizard->petTypeAndName->activeSelf());
  EXPECT_FALSE(wizard->petCallMeName->activeSelf());
  EXPECT_FALSE(wizard->petTypeAndNameConfirmButton->interactable()) << "no name yet";
  wizard->snapPetSelector->SetCurrentIndex(4);
  wizard->petTypeAndNameInputField->SetText("콩이");
  // Update sets the button state, so the typed name takes effect only with the next frame.
  engine.Frames(1);
  ASSERT_TRUE(wizard->petTypeAndNameConfirmButton->interactable());
  wizard->petTypeAndNameConfirmButton->onClick.Invoke();
  EXPECT_TRUE(wizard->petCallMeName->activeSelf());
  EXPECT_EQ(wizard->petCallMeNameDescText->text(), "콩이 (이)가\n개발자 님을\n뭐라고 부르면 좋을까요?");
  EXPECT_EQ(wizard->petImageRectTransformFromCallMeName->transform()->childCount(), 1) << "the chosen picture";
  engine.Frames(1);
  EXPECT_FALSE(wizard->petCallMeNameConfirmButton->interactable());

  // Back to step 1 and forward again: the picture is not doubled.
  wizard->_closeButton->onClick.Invoke();
  EXPECT_TRUE(wizard->petTypeAndName->activeSelf());
  EXPECT_EQ(wizard->petImageRectTransformFromCallMeName->transform()->childCount(), 0);
  // Going back from step 2 is not an ending.
  EXPECT_TRUE(endings.empty());
  wizard->petTypeAndNameConfirmButton->onClick.Invoke();

  wizard->petCallMeNameInputField->SetText("누나");
  engine.Frames(1);
  wizard->petCallMeNameConfirmButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return !endings.empty(); }));
  EXPECT_EQ(endings, std::vector<bool>{true});
  ASSERT_EQ(backend.Requests("Pet/CreatePetInfo").size(), 1u);
  const std::optional<Dev::RecordedRequest> saved = backend.LastRequest("Pet/SetPetInfo");
  ASSERT_TRUE(saved);
  // Carousel index 4 plus the first code, 7301.
  EXPECT_EQ(saved->Field("petTypeCode"), "7305");
  EXPECT_EQ(saved->Field("petName"), "콩이");
  EXPECT_EQ(saved->Field("petUserCallName"), "누나");
  EXPECT_TRUE(PetManager::Instance()->IsRegistered());
  EXPECT_EQ(PetManager::Instance()->PetRecord()->petType, 7305);
}

TEST_F(PetRegistrationTest, ARegisteredPetOpensOnItsTypeAndNamesAndARefusedCreationIsReported) {
  ASSERT_TRUE(Await(PetManager::Instance()->CreatePetData()));
  PetData pet = *PetManager::Instance()->PetRecord();
  pet.petType = 7305;
  pet.petName = "보리";
  pet.petUserCallName = "형";
  ASSERT_TRUE(Await(PetManager::Instance()->SavePetData(pet)));
  PetRegistration* wizard = Start();
  // LoadPetData sets the carousel before the pet's name and the call name right after it without
  // waiting, so once this name shows, the other two can be checked.
  ASSERT_TRUE(TickUntil([wizard] { return wizard->petTypeAndNameInputField->text() == "보리"; }));
  EXPECT_EQ(wizard->snapPetSelector->CurrentItemIndex(), 4);
  EXPECT_EQ(wizard->petCallMeNameInputField->text(), "형");
  wizard->_closeButton->onClick.Invoke();
  EXPECT_EQ(endings, std::vector<bool>{false}) << "backing out of step 1";

  // A new user whose creation the backend refuses hears false, not true.
  Await(PetManager::Instance()->SetPetData({}));
  backend.Script("Pet/CreatePetInfo", Dev::Reply::Envelope(500, "down"));
  backend.Script("Pet/GetPetInfo", Dev::Reply::Envelope(500, "down"));
  // Drops the creation and save made earlier in this test; the counts at the end then cover the
  // refused run alone.
  backend.ClearRecorded();
  endings.clear();
  wizard = Start();
  wizard->petTypeAndNameInputField->SetText("콩이");
  wizard->petTypeAndNameConfirmButton->onClick.Invoke();
  wizard->petCallMeNameInputField->SetText("누나");
  wizard->petCallMeNameConfirmButton->onClick.Invoke();
  // An ending comes only if Register had a record and then failed to create the pet. Without a
  // record the wizard would stay open and this would time out.
  ASSERT_TRUE(TickUntil([&] { return !endings.empty(); }));
  EXPECT_EQ(endings, std::vector<bool>{false});
  EXPECT_FALSE(PetManager::Instance()->IsRegistered());
  EXPECT_EQ(backend.Requests("Pet/CreatePetInfo").size(), 1u);
  EXPECT_TRUE(backend.Requests("Pet/SetPetInfo").empty()) << "no save for a pet that was not made";
}

}  // namespace
}  // namespace Plimora
