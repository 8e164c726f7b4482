// AINPCChatPanelBase: the pet chat's chat step without its server side: the entries (a size-0 spacer
// first), each bubble measured once off the list in a measuring cell of its kind, the recycling list
// that shows only the bubbles in sight, the input and send button, the pet's greeting by category,
// the report and close buttons and a once-a-day hint that the phone may be turned. Owned by its
// GameObject; main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "plimora/backend/AiChatRecords.h"
#include "plimora/companions/aichat/AINPCPanelBase.h"
#include "plimora/companions/aichat/AINPCTalkCellBase.h"

namespace Plimora {

class ReportPanel;

class AINPCChatPanelBase : public AINPCPanelBase, public Engine::IRecyclingListDataSource {
 public:
  static constexpr std::array<const char*, 3> AINPC_CATEGORY = {"연애", "관심사", "대나무"};
  static constexpr std::array<const char*, 4> AINPC_FRIST_MESSAGE = {
      "난 연애 상담 전문이야 ^^ 어떤 이야기부터 시작할까?", "너가 요즘 관심있는 건 뭐야? 나한테도 알려줘.",
      "대나무숲에 왔어. 자, 이제 편하게 이야기해봐!", "난 {0}상담 전문이야 ^^ 어떤 이야기부터 시작할까?"};
  static constexpr const char* KEY_AINPC_RotateGuide = "RotateGuide";
  // The hint's date, one fixed form both ways.
  static constexpr const char* kRotateGuideDateFormat = "%04d/%02d/%02d";

  Engine::Ref<Engine::Button> closeBtn, reportBtn, sendBtn;
  Engine::Ref<Engine::InputField> textInputfield;
  Engine::Ref<Engine::RectTransform> talkContents;  // holds the measuring cells
  Engine::Ref<Engine::EventTrigger> NPCTrigger;     // on the pet's view
  Engine::Ref<Engine::RecyclingListView> scroller;
  Engine::Ref<Engine::GameObject> nPTalkCellBlueprint, myTalkCellBlueprint, spacerBlueprint;
  Engine::Ref<ReportPanel> reportPannl;
  Engine::Ref<Engine::GameObject> rotateGuidePanel;
  std::vector<Network::AIChatData> chatDataList;  // oldest first; entry 0 is the spacer
  Engine::Ref<NPCTalkCell> nPCTalkCell;
  Engine::Ref<AINPCTalkCellBase> myTalkCell;
  Engine::Ref<AINPCTalkCellBase> spacer;
  float oldScrollPosition = 0, totalCellSize = 0;
  bool checkCreateCell = false;

  AINPCChatPanelBase() = default;
  AINPCChatPanelBase(const AINPCChatPanelBase& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void ActiveState(AINPCPetPanelState shown) override;

  int GetNumberOfCells() override { return static_cast<int>(chatDataList.size()); }
  float GetCellViewSize(int dataIndex) override;
  Engine::RecyclingListCell* GetCellView(int dataIndex) override;

  virtual Engine::Task<> Init();
  virtual void CreatePlayerTalk(const std::string& text);
  virtual void CheckInputFeldText(const std::string& text);
  // A touch on the pet's view lifted; nothing here.
  virtual void OnClickNPC(Engine::PointerEventData& eventData) { (void)eventData; }
  virtual void OnClickSendButton();
  virtual void OnClickSubmitButton(const std::string& text);
  virtual void OnClickCloseButton();

  Engine::Task<> CreateTalkCell(Network::AIChatData data);
  Network::AIChatData CreateInitAIChatData(bool changedPetName);
  static std::string CheckCategory(const std::string& text);
  static Engine::Task<float> GetCellHight(Engine::Ref<Engine::GameObject> sceneObject);
  void ResizeScroller();
  void ResetSpacer();
  Engine::Task<> OpenRotateGuidePanel();
  // Whether the hint shows for the stored text: when none or unreadable, or a day before today.
  static bool ShouldShowRotateGuide(const std::string& stored, const Engine::LocalDateTime& now);

  static const std::string& category();
  Engine::RecyclingListView* Scroller() const { return scroller.get(); }

 protected:
  Engine::Task<> WaitForCellCreated();

 private:
  Engine::EventHandle npcUp_ = 0;
  Engine::EventHandle send_ = 0, submit_ = 0, valueChange_ = 0;
  Engine::RecyclingListCell* TemplateFor(Network::NPCTalkCellType type) const;
};

}  // namespace Plimora
