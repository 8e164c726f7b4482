// PetTesting: what the pet HUD's and the minigame's tests share: the developer signed in on the dev
// backend with a registered, strolling pet, the popups' scene, the shipped default bundle, the pet
// templates, and the client root's player with its pet made as a town makes it. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Screen.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetBlueprints.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

class PetWorldTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    bundle = UI::Testing::LoadDefaultBundle();
    PetBlueprints::Register();
    for (std::int32_t type = PetTypes::First; !PetTypes::Name(type).empty(); ++type) {
      const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(type));
      if (!Engine::Blueprints::IsRegistered(path)) Engine::Blueprints::Register(path, &Pet::BuildTemplate);
    }
    NPCDialogUI::RegisterTemplate();
    SignIn();
    PetManager* pets = PetManager::Instance();
    ASSERT_TRUE(Await(pets->CreatePetData()));
    PetData strolling = *pets->PetRecord();
    strolling.petActivate = true;
    ASSERT_TRUE(Await(pets->SavePetData(strolling)));
    client = Plimora::Client::Instance();
    player = client->Player();
    player->SetPet(pets->PetRecord());
    ASSERT_NE(player->pet, nullptr);
    pet = player->pet.get();
    hud = client->PetUI();
    engine.Frames(1);
  }
  void TearDown() override {
    PetManager::CleanUpInstance();
    NetworkManagerTest::TearDown();
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  Plimora::Client* client = nullptr;
  Player* player = nullptr;
  Pet* pet = nullptr;
  PetUI* hud = nullptr;
};

}  // namespace Plimora::Testing
