/*
 * Checks PetManager against the dev backend by comparing the held record with what was sent. The
 * fixture signs the developer in and takes a new manager for each test, and RegisterOnBackend adds
 * a stored pet where saves must go through. Scripted replies stand in for particular answers, and
 * the counts of recorded requests show how many loads and saves an operation made.
 */
#include "plimora/companions/PetManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetBlueprints.h"

namespace Plimora {
namespace {

using Dev::Reply;

// The developer (1001, "개발자") signed in on the dev backend, whose pet service starts empty.
class PetManagerTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    // The base class sets up the backend that the sign-in on the next line talks to.
    BackendTest::SetUp();
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(DevUser())));
    pets = PetManager::Instance();
  }
  void TearDown() override {
    // The manager is a process-wide singleton, so it is dropped here; otherwise its record and
    // isRegistered would reach the next test.
    PetManager::CleanUpInstance();
    BackendTest::TearDown();
  }
  // Cap and cloth are left unset on purpose, so the tests can see missing seq nos become 0.
  static Network::ResSignIn::PetInfo SignedInPet(const char* name) {
    Network::ResSignIn::PetInfo info;
    info.petName = name;
    info.petTypeCode = "7304";
    info.petUsercallName = "누나";
    info.petActiveYn = "Y";
    info.petInitialTalkYn = "N";
    info.petCollarAssetSeqNo = 12;
    info.petShoesAssetSeqNo = 44;
    return info;
  }
  // A pet on the backend as the wizard leaves it, and the user registered.
  void RegisterOnBackend() {
    ASSERT_TRUE(Await(pets->CreatePetData()));
    ASSERT_TRUE(pets->IsRegistered());
    // Forgets the creation and its reload, so the request counts of a test start at zero.
    backend.ClearRecorded();
  }
  std::size_t Sent(const char* path) const { return backend.Requests(path).size(); }

  PetManager* pets = nullptr;
};

TEST_F(PetManagerTest, TheSignInAndThePetReplyMakeTheRecordByTheirOwnWireNames) {
  // The other fields are filled in, yet the empty name alone must lead to the default: type 7301
  // rather than 7304, and the nickname rather than "누나".
  Await(pets->SetPetData(SignedInPet("")));
  ASSERT_TRUE(pets->PetRecord());
  EXPECT_FALSE(pets->IsRegistered());
  EXPECT_EQ(pets->PetRecord()->id, 1001);
  EXPECT_EQ(pets->PetRecord()->petName, "펫");
  EXPECT_EQ(pets->PetRecord()->petType, 7301);
  EXPECT_EQ(pets->PetRecord()->petUserCallName, "개발자") << "the default calls its owner by nickname";
  EXPECT_FALSE(pets->PetRecord()->petActivate);
  EXPECT_TRUE(pets->PetRecord()->decorationInfo.IsEmpty());

  Await(pets->SetPetData(SignedInPet("콩이")));
  EXPECT_TRUE(pets->IsRegistered());
  EXPECT_EQ(pets->PetRecord()->petName, "콩이");
  EXPECT_EQ(pets->PetRecord()->petUserCallName, "누나");
  EXPECT_EQ(pets->PetRecord()->petType, 7304);
  EXPECT_TRUE(pets->PetRecord()->petActivate);
  // Collar 12 and shoes 44 come from SignedInPet; the two unset slots read as 0.
  EXPECT_EQ(pets->PetRecord()->decorationInfo, (PetDecorationInfo{12, 0, 0, 44}));
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 0u) << "a sign-in's pet is taken as it is";

  // The pet reply spells two names differently from the sign-in: petUserCallName against
  // petUsercallName, and petActivateYn against petActiveYn. A parser sharing one set of names
  // would lose these values.
  backend.Script("Pet/GetPetInfo", Reply::Envelope(200, "ok",
                                                   {{"userSeqNo", 1001},
                                                    {"petName", "보리"},
                                                    {"petTypeCode", "7309"},
                                                    {"petUserCallName", "형"},
                                                    {"petActivateYn", "Y"},
                                                    {"petInitialTalkYn", "Y"},
                                                    {"petCollarAssetSeqNo", 21},
                                                    {"petClothAssetSeqNo", 23}}));
  const std::optional<PetData> loaded = Await(pets->LoadPetData());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->petUserCallName, "형");
  EXPECT_TRUE(loaded->petActivate);
  EXPECT_TRUE(loaded->petInitialTalk);
  EXPECT_EQ(loaded->petType, 7309);
  // Cap and shoes are absent from the reply, so they are 0 and do not keep the 44 of the earlier
  // sign-in.
  EXPECT_EQ(loaded->decorationInfo, (PetDecorationInfo{21, 0, 23, 0}));

  // "dog" is no number, so PetTypeOf throws and the error reaches whoever awaits the load.
  backend.Script("Pet/GetPetInfo", Reply::Envelope(200, "ok", {{"userSeqNo", 1001}, {"petTypeCode", "dog"}}));
  Engine::Task<std::optional<PetData>> malformed = pets->LoadPetData();
  EXPECT_THROW(Await(malformed), std::invalid_argument);
  // The throw comes before _petData is assigned, so the record of the previous load is still
  // there.
  EXPECT_EQ(pets->PetRecord()->petName, "보리") << "a faulted load keeps the held record";
}

TEST_F(PetManagerTest, AnUnregisteredUserSendsNoSaveAndANewUserGetsACreatedDefaultPet) {
  Await(pets->SetPetData(SignedInPet("")));
  EXPECT_FALSE(Await(pets->SavePetData(std::nullopt)));
  EXPECT_FALSE(Await(pets->SaveDecoratedData(PetDecorationInfo{1, 2, 3, 4})));
  // A default record is held at this point, which shows that registration, not the presence of a
  // record, decides whether a save is sent.
  EXPECT_FALSE(Await(pets->SaveAll(pets->PetRecord())));
  EXPECT_EQ(Sent("Pet/SetPetInfo") + Sent("Pet/SetPetFashion") + Sent("Pet/GetPetInfo"), 0u);

  // The default record is held, so GetPetData asks nothing; a user without any record creates.
  PetManager::CleanUpInstance();
  // The new manager holds no record and is unregistered, so GetOrCreatePetData has to ask the
  // backend.
  pets = PetManager::Instance();
  const std::optional<PetData> created = Await(pets->GetOrCreatePetData());
  ASSERT_TRUE(created);
  EXPECT_TRUE(pets->IsRegistered());
  const std::optional<Dev::RecordedRequest> creation = backend.LastRequest("Pet/CreatePetInfo");
  ASSERT_TRUE(creation);
  EXPECT_EQ(creation->Field("petName"), "펫");
  EXPECT_EQ(creation->Field("petTypeCode"), "7301");
  EXPECT_EQ(creation->Field("petUserCallName"), "개발자");
  EXPECT_EQ(created->petName, "펫");
  EXPECT_EQ(created->id, 1001);
  // GetPetData finds no pet, which makes one read; CreatePetData then creates the pet and loads
  // it, which makes the second.
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 2u) << "the failed read, then the reload after the creation";
}

TEST_F(PetManagerTest, ARefusedCreationRegistersNobody) {
  backend.Script("Pet/CreatePetInfo", Reply::Envelope(500, "down"));
  // The reload after the refusal finds no pet either, as the service starts empty, so both
  // conditions for giving up are met.
  EXPECT_FALSE(Await(pets->CreatePetData()));
  EXPECT_FALSE(pets->IsRegistered());
  EXPECT_FALSE(pets->PetRecord());
}

TEST_F(PetManagerTest, EverySaveEndsWithAReloadAndSendsOnlyTheWornSlots) {
  RegisterOnBackend();
  // A copy is changed, not the held record, so the values checked below must have travelled to the
  // backend and back.
  PetData pet = *pets->PetRecord();
  pet.petName = "보리";
  pet.petType = 7303;
  pet.petActivate = true;
  pet.decorationInfo = {0, 31, 0, 0};
  const std::optional<PetData> saved = Await(pets->SaveAll(pet));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->petName, "보리");
  EXPECT_EQ(saved->petType, 7303);
  EXPECT_TRUE(saved->petActivate);
  EXPECT_EQ(saved->decorationInfo, (PetDecorationInfo{0, 31, 0, 0}));
  EXPECT_EQ(Sent("Pet/SetPetInfo"), 1u);
  // One read ends SavePetData, one ends SaveDecoratedData, and SaveAll adds its own.
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 3u) << "a full save reads the record three times";
  const std::optional<Dev::RecordedRequest> fashion = backend.LastRequest("Pet/SetPetFashion");
  ASSERT_TRUE(fashion);
  EXPECT_EQ(fashion->form, (Dev::NameValues{{"petCapAssetSeqNo", "31"}})) << "only the cap is worn";
  EXPECT_EQ(backend.LastRequest("Pet/SetPetInfo")->Field("petActivateYn"), "Y");

  backend.ClearRecorded();
  // A missing decoration returns before any request, so even the reload is left out.
  EXPECT_FALSE(Await(pets->SaveDecoratedData(std::nullopt)));
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 0u);
  const std::optional<PetData> bare = Await(pets->SaveDecoratedData(PetDecorationInfo{}));
  EXPECT_EQ(Sent("Pet/SetPetFashion"), 0u) << "an all-zero decoration is not sent";
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 1u);
  ASSERT_TRUE(bare);
  // Since the all-zero decoration was not sent, the backend still has cap 31, and the reload
  // brings it back.
  EXPECT_EQ(bare->decorationInfo.cap, 31);
}

TEST_F(PetManagerTest, CareStatsSurviveTheReloadOfASave) {
  RegisterOnBackend();
  // Without shouldSave the stats change only in memory, hence no SetPetInfo below.
  Await(pets->SetStats(3, 4, 5, false));
  EXPECT_EQ(pets->PetRecord()->petIntimacyScore, 3);
  EXPECT_EQ(pets->PetRecord()->petCuriosityScore, 4);
  EXPECT_EQ(pets->PetRecord()->petHealthScore, 5);
  EXPECT_EQ(Sent("Pet/SetPetInfo"), 0u);
  Await(pets->SetStats(6, 7, 8, true));
  EXPECT_EQ(Sent("Pet/SetPetInfo"), 1u);
  // The same three reads as in any full save; the stats must be carried over at each of them to be
  // 6, 7 and 8 at the end.
  EXPECT_EQ(Sent("Pet/GetPetInfo"), 3u);
  EXPECT_EQ(pets->PetRecord()->petIntimacyScore, 6) << "no request carries the stats: the reload keeps them";
  EXPECT_EQ(pets->PetRecord()->petCuriosityScore, 7);
  EXPECT_EQ(pets->PetRecord()->petHealthScore, 8);
}

TEST_F(PetManagerTest, CreatePetMakesTheTypesTemplateAndNothingForNoType) {
  EXPECT_EQ(PetManager::CreatePet(-1, nullptr), nullptr);
  PetBlueprints::Register();
  const std::string path = "Essentials/Blueprints/Pets/MiboPet_02_Maltese";
  // Registers the template only if PetBlueprints has not already done so.
  if (!Engine::Blueprints::IsRegistered(path)) Engine::Blueprints::Register(path, &Pet::BuildTemplate);
  Engine::GameObject* parent = Engine::GameObject::Create("Anchor");
  parent->transform()->SetPosition({4, 0, 2});
  // As the session's spawn table leaves a template it registers.
  Engine::GameObject* blueprint = Engine::Blueprints::Get(path);
  // The template is shared, so its state is noted here and put back right after the call, before
  // an assertion can end the test early.
  const bool wasActive = blueprint->activeSelf();
  blueprint->SetActive(false);
  Pet* pet = PetManager::CreatePet(7302, parent->transform());
  blueprint->SetActive(wasActive);
  ASSERT_TRUE(pet);
  EXPECT_TRUE(pet->gameObject()->activeSelf()) << "a local pet shows";
  EXPECT_EQ(pet->transform()->parent(), parent->transform());
  // The local position is reset to zero, so the pet stands exactly where its parent does, at (4,
  // 0, 2).
  EXPECT_EQ(pet->transform()->position(), (Engine::Vector3{4, 0, 2}));
  // Only the beginning of the name is compared, so the instance may carry a suffix.
  EXPECT_EQ(pet->gameObject()->name().rfind("MiboPet_02_Maltese", 0), 0u);
}

}  // namespace
}  // namespace Plimora
