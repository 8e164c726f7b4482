// The fixture of the tests that run the lobby scene as the app builds it: the lobby's templates, and the
// dev backend serving the resource list and five small real bundle files, whose download first asks
// the user. Tests only; main thread.
#pragma once

#include <optional>

#include "engine/net/WebRequest.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyDownloadTesting.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/lobby/TermsUIBase.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora::Testing {

class LobbySceneTest : public LobbyScreenTest {
 protected:
  void SetUp() override {
    AssetDownloadUI::RegisterTemplates();
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    TermsUIBase::RegisterTemplate();
    MiboLobbyScene::Register();
    bundles.emplace(backend);
  }
  void TearDown() override {
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }
  // The download's question while it is up.
  UI::PlimoraUIConfirmPopup* Question() const {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && !popup->IsClosed() && popup->gameObject()->name() == AssetDownloadUI::kQuestionPopupName)
        return dynamic_cast<UI::PlimoraUIConfirmPopup*>(popup.get());
    return nullptr;
  }

  std::optional<ServedBundles> bundles;
};

}  // namespace Plimora::Testing
