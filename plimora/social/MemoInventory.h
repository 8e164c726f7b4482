// MemoInventory: every post-it of the user as a card, on a received and a sent tab: the sender with
// the text or the custom emoji rendered live. The cards are made when the panel starts, from the
// post-it store's two lists and each post-it's details. While the panel is enabled the client's main
// canvas is drawn through the panel's emoji camera, so that the 3D emoji and the interface share one
// picture. Owned by its GameObject (the template kTemplate); main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/social/PersonalMemoCell.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class MemoInventory : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MemoInventory";
  static constexpr float kGlimmetPlaneDistance = 100;

  // ---- set on the template ----
  Engine::Ref<Engine::GameObject> _receiveMemoView;
  Engine::Ref<Engine::GameObject> _sendMemoView;
  Engine::Ref<Engine::Transform> _receiveMemoParent;
  Engine::Ref<Engine::Transform> _sendMemoParent;
  Engine::Ref<UI::HighlightButton> _receiveBtn;
  Engine::Ref<UI::HighlightButton> _sendBtn;
  Engine::Ref<Engine::Camera> _glimmetCamera;

  MemoInventory() = default;
  MemoInventory(const MemoInventory& other);

  void Awake() override;
  void Start() override { UpdateMemos(); }
  void OnEnable() override;
  void OnDisable() override;

  void UpdateMemos();
  void ShowReceiveMemos() { ShowTab(true); }
  void ShowSendMemos() { ShowTab(false); }
  void AddReceiveMemo(const MemoData& data);
  void ClearCell();
  void ChangeToGlimmetMode();
  void ChangeToNomalMode();

  // The active cards under the tab's container, in the order they were made.
  std::vector<PersonalMemoCell*> Cards(bool received) const;

 private:
  void ShowTab(bool received);
  void RequestCards(const std::vector<Network::MemoListinfo>& entries, bool received);
  void MakeCard(const Network::MemoInfo& memo, bool received);
  PersonalMemoCell* TakeCell(bool received);

  std::vector<Engine::Ref<PersonalMemoCell>> _cells;
  Engine::Ref<Engine::Canvas> _mainCanvas;
  float _originPlaneDistance = 100;
};

}  // namespace Plimora
