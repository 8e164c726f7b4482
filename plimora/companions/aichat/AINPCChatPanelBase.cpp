/*
 * Keeps the conversation as a list of entries and feeds it to a recycling scroller as its data
 * source. Every new line, the player's or the pet's, passes through CreateTalkCell, which measures
 * the bubble on a template cell, stores the entry with its height and scrolls to the end. Entry 0
 * is a spacer that Init adds before the greeting, and both the size sum and the rule for accepting
 * answers rely on it. An empty list means that no conversation is running, so the next enable
 * starts one. The flag checkCreateCell is up while a cell is being made.
 */
#include "plimora/companions/aichat/AINPCChatPanelBase.h"

#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/core/StringDefine.h"

namespace Plimora {

namespace {

using Network::NPCTalkCellType;

constexpr double kRotateGuideSeconds = 3.0;

// Replaces the first mark only and returns text without a mark unchanged.
std::string ReplaceFirstNameMark(std::string text, const std::string& with) {
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, with);
  return text;
}

std::optional<Engine::LocalDateTime> ParseRotateGuideDate(const std::string& text) {
  Engine::LocalDateTime date;
  // Catches anything after the day: a date followed by a stray x gives four conversions instead of
  // three and is rejected.
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d/%2d/%2d%c", &date.year, &date.month, &date.day, &tail) != 3) return std::nullopt;
  // The month is checked first, so DaysInMonth is only asked about months 1 to 12. A 30 February
  // passes the scan but fails here.
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > Engine::LocalDateTime::DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

}  // namespace

const std::string& AINPCChatPanelBase::category() { return PetTalkDataManager::Instance().category; }

void AINPCChatPanelBase::Awake() {
  // The base's confirm and cancel wiring is not used here.
  const Engine::Ref<AINPCChatPanelBase> self(this);
  // The listeners hold a Ref, not a bare pointer, so a call that arrives after the panel is
  // destroyed does nothing.
  if (NPCTrigger) npcUp_ = NPCTrigger->Add(Engine::EventTriggerType::PointerUp, [self](Engine::PointerEventData& e) {
      if (self) self->OnClickNPC(e);
    });
  if (sendBtn) send_ = sendBtn->onClick.AddListener([self] {
      if (self) self->OnClickSendButton();
    });
  if (textInputfield) {
    submit_ = textInputfield->onSubmit.AddListener([self](const std::string& text) {
      if (self) self->OnClickSubmitButton(text);
    });
    valueChange_ = textInputfield->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->CheckInputFeldText(text);
    });
  }
  if (closeBtn) closeBtn->onClick.AddListener([self] {
      if (self) self->OnClickCloseButton();
    });
  if (reportBtn) reportBtn->onClick.AddListener([self] {
      if (self && self->reportPannl) self->reportPannl->Show(self->chatDataList);
    });
  if (scroller) scroller->SetDataSource(this);
  chatDataList.clear();
  Engine::Transform* holder = talkContents ? talkContents.get() : transform();
  // Makes one live copy of each cell blueprint. The copies serve twice: CreateTalkCell fills them
  // to measure a bubble, and the scroller takes them as templates for its own cells.
  auto make = [holder](const Engine::Ref<Engine::GameObject>& blueprint) -> Engine::GameObject* {
    if (!blueprint) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(blueprint.get(), holder, false);
    made->SetActive(true);
    return made;
  };
  if (Engine::GameObject* made = make(nPTalkCellBlueprint)) nPCTalkCell = made->GetComponent<NPCTalkCell>();
  if (Engine::GameObject* made = make(myTalkCellBlueprint)) myTalkCell = made->GetComponent<AINPCTalkCellBase>();
  if (Engine::GameObject* made = make(spacerBlueprint)) spacer = made->GetComponent<AINPCTalkCellBase>();
}

void AINPCChatPanelBase::OnDestroy() {
  if (NPCTrigger) NPCTrigger->Remove(npcUp_);
  if (sendBtn) sendBtn->onClick.RemoveListener(send_);
  if (textInputfield) {
    textInputfield->onSubmit.RemoveListener(submit_);
    textInputfield->onValueChanged.RemoveListener(valueChange_);
  }
}

void AINPCChatPanelBase::OnEnable() {
  // A panel that is merely hidden and shown again keeps its conversation. Only a list that was
  // never filled, or was cleared at the categories, starts over with a greeting.
  if (chatDataList.empty()) Init().Forget();
  OpenRotateGuidePanel().Forget();
}

void AINPCChatPanelBase::ActiveState(AINPCPetPanelState shown) {
  // Back at the categories the conversation is over.
  if (shown == AINPCPetPanelState::Category) chatDataList.clear();
  AINPCPanelBase::ActiveState(shown);
}

float AINPCChatPanelBase::GetCellViewSize(int dataIndex) {
  return dataIndex >= 0 && dataIndex < GetNumberOfCells() ? chatDataList[static_cast<std::size_t>(dataIndex)].cellSize : 0;
}

// The default covers both the pet's answers and its loading bubble, so the two share one template.
Engine::RecyclingListCell* AINPCChatPanelBase::TemplateFor(NPCTalkCellType type) const {
  switch (type) {
    case NPCTalkCellType::MyChat: return myTalkCell.get();
    case NPCTalkCellType::Spacer: return spacer.get();
    default: return nPCTalkCell.get();
  }
}

// The index must be a valid entry, as it is not checked here, unlike in GetCellViewSize. Returns
// null when the scroller or the template is missing.
Engine::RecyclingListCell* AINPCChatPanelBase::GetCellView(int dataIndex) {
  const Network::AIChatData& entry = chatDataList[static_cast<std::size_t>(dataIndex)];
  Engine::RecyclingListCell* blueprint = TemplateFor(entry.cellType);
  if (!scroller || !blueprint) return nullptr;
  Engine::RecyclingListCell* cell = scroller->GetCellView(blueprint);
  cell->gameObject()->SetName("Cell " + std::to_string(dataIndex));
  // Cells are recycled and may still show another entry, so the data is set on every request.
  if (auto* talk = dynamic_cast<AINPCTalkCellBase*>(cell)) talk->SetData(entry);
  return cell;
}

Engine::Task<> AINPCChatPanelBase::WaitForCellCreated() {
  const Engine::Ref<AINPCChatPanelBase> self(this);
  // Waits at least one frame, even if the flag is already down, and stops when the panel is
  // destroyed.
  do {
    co_await Engine::NextFrame();
  } while (self && checkCreateCell);
}

Engine::Task<> AINPCChatPanelBase::Init() {
  const Engine::Ref<AINPCChatPanelBase> self(this);
  Network::AIChatData head;
  head.cellType = NPCTalkCellType::Spacer;
  head.cellSize = 0;
  CreateTalkCell(std::move(head)).Forget();
  // The spacer has to be in the list first: CreateTalkCell accepts an answer without a loading
  // bubble only while the list holds exactly one entry.
  co_await WaitForCellCreated();
  if (!self) co_return;
  CreateTalkCell(CreateInitAIChatData(PetManager::Instance()->ChangedPetName)).Forget();
}

// After a renaming, the self-introduction is the main message and the category's opening line
// moves to secMessage; otherwise the opening line stands alone. Reading the opening line clears
// nothing, but the call as a whole lowers ChangedPetName, so a second call gives the short form.
Network::AIChatData AINPCChatPanelBase::CreateInitAIChatData(bool changedPetName) {
  Network::AIChatData greeting;
  greeting.cellType = NPCTalkCellType::NPCChat;
  greeting.time = Engine::WallClock::Now();
  const std::string text = ReplaceFirstNameMark(CheckCategory(category()), category());
  if (changedPetName) {
    greeting.Message(std::string(StringDefine::AINPC_INTRODUCTION_NAME));
    greeting.secMessage = text;
  } else {
    greeting.Message(text);
  }
  // The introduction is given once per naming.
  PetManager::Instance()->ChangedPetName = false;
  return greeting;
}

// Pairs the two tables by index, so they must keep the same order, and there must be a message for
// every category. An unknown category gets the last message.
std::string AINPCChatPanelBase::CheckCategory(const std::string& text) {
  for (std::size_t i = 0; i < AINPC_CATEGORY.size(); ++i)
    if (text == AINPC_CATEGORY[i]) return AINPC_FRIST_MESSAGE[i];
  return AINPC_FRIST_MESSAGE.back();
}

// Shared by the send button and the keyboard's submit. The text is put into the line before the
// field is emptied.
void AINPCChatPanelBase::CreatePlayerTalk(const std::string& text) {
  Network::AIChatData line;
  line.cellType = NPCTalkCellType::MyChat;
  line.Message(text);
  line.time = Engine::WallClock::Now();
  CreateTalkCell(std::move(line)).Forget();
  if (textInputfield) textInputfield->SetText("");
}

void AINPCChatPanelBase::CheckInputFeldText(const std::string& text) {
  if (sendBtn) sendBtn->SetInteractable(!text.empty());
}

void AINPCChatPanelBase::OnClickSendButton() {
  if (textInputfield) CreatePlayerTalk(textInputfield->text());
}

void AINPCChatPanelBase::OnClickSubmitButton(const std::string&) {
  if (textInputfield) CreatePlayerTalk(textInputfield->text());
}

void AINPCChatPanelBase::OnClickCloseButton() { AINPCPanelBase::OnClickConfirmButton(); }

// The frame's wait lets the layout take in the text just set; read at once, the height could still
// be that of the previous text. A missing object or rectangle counts as height 0.
Engine::Task<float> AINPCChatPanelBase::GetCellHight(Engine::Ref<Engine::GameObject> sceneObject) {
  co_await Engine::NextFrame();
  if (!sceneObject) co_return 0.0f;
  const auto* rect = sceneObject->GetComponent<Engine::RectTransform>();
  co_return rect ? rect->rect().height : 0.0f;
}

// Adds one entry, or turns the loading bubble into the answer. The flag goes up first and must
// come down on each path that leaves the panel alive, or WaitForCellCreated would keep waiting.
Engine::Task<> AINPCChatPanelBase::CreateTalkCell(Network::AIChatData data) {
  const Engine::Ref<AINPCChatPanelBase> self(this);
  checkCreateCell = true;
  if (scroller) {
    // Saved before the reset to zero, because ResizeScroller computes the new position from the
    // old one.
    oldScrollPosition = scroller->scrollPosition();
    scroller->SetScrollPosition(0);
  }
  // An answer takes over the loading bubble that waited for it.
  std::optional<std::size_t> loading;
  if (data.cellType == NPCTalkCellType::NPCChat) {
    // Without a break the last loading bubble wins: for spacer, player line, loading bubble, the
    // index is 2.
    for (std::size_t i = 0; i < chatDataList.size(); ++i)
      if (chatDataList[i].cellType == NPCTalkCellType::NPCChat_Loading) loading = i;
    if (loading) {
      // Starts from the stored bubble, so its other fields survive and only the message and type
      // change.
      Network::AIChatData taken = chatDataList[*loading];
      taken.Message(data.Message().value_or(""));
      taken.cellType = NPCTalkCellType::NPCChat;
      data = std::move(taken);
    }
  }
  Engine::Ref<Engine::GameObject> measured;
  if (data.cellType == NPCTalkCellType::MyChat && myTalkCell) {
    myTalkCell->SetData(data);
    measured = myTalkCell->gameObject();
  } else if (data.cellType != NPCTalkCellType::Spacer && nPCTalkCell) {
    nPCTalkCell->InitData(data);
    measured = nPCTalkCell->gameObject();
  }
  if (data.cellType != NPCTalkCellType::Spacer) {
    const std::size_t before = chatDataList.size();
    data.cellSize = co_await GetCellHight(measured);
    if (!self) co_return;
    // The conversation ended while the bubble was measured.
    if (chatDataList.size() < before) {
      checkCreateCell = false;
      co_return;
    }
  }
  // An answer replaces its loading bubble in place. With no such bubble it is added only as the
  // greeting, when the spacer is the sole entry; a late answer to a cleared list finds size 0 and
  // is ignored. Other types are always appended.
  if (loading && *loading < chatDataList.size()) {
    chatDataList[*loading] = std::move(data);
  } else if (data.cellType != NPCTalkCellType::NPCChat || chatDataList.size() == 1) {
    chatDataList.push_back(std::move(data));
  }
  ResizeScroller();
  if (scroller) {
    const Engine::Ref<AINPCChatPanelBase> panel(this);
    scroller->JumpToDataIndex(GetNumberOfCells() - 1, 0.5f, 0.5f, [panel] {
      if (panel) panel->ResetSpacer();
    });
  }
  checkCreateCell = false;
}

// Sums the padding, the heights and the gaps between cells, leaving out the spacer at index 0.
// With padding 10 and 10, spacing 5 and bubbles of 40 and 60, the total is 20 + 40 + 5 + 60 = 125.
void AINPCChatPanelBase::ResizeScroller() {
  if (!scroller) return;
  const float p = oldScrollPosition;
  const float s = scroller->scrollSize();
  const Engine::RectOffset padding = scroller->padding();
  totalCellSize = static_cast<float>(padding.top + padding.bottom);
  for (std::size_t i = 1; i < chatDataList.size(); ++i) {
    totalCellSize += chatDataList[i].cellSize;
    if (i + 1 < chatDataList.size()) totalCellSize += scroller->spacing();
  }
  scroller->ReloadData(0);
  // Moves from the old position by the content above the newest cell, less the scroll size. With
  // the total of 125, a last cell of 60, an old position of 30 and a scroll size of 20, this gives
  // 30 - 20 + 65 = 75.
  if (!chatDataList.empty()) scroller->SetScrollPosition(p - s + (totalCellSize - chatDataList.back().cellSize));
}

void AINPCChatPanelBase::ResetSpacer() {
  if (scroller) scroller->ReloadData(1.0f);
}

// Shows the guide at most once a day. A stored yesterday shows it and a stored today hides it; a
// stored tomorrow, as after the clock is set back, also hides it until that day has passed.
bool AINPCChatPanelBase::ShouldShowRotateGuide(const std::string& stored, const Engine::LocalDateTime& now) {
  if (stored.empty()) return true;
  const std::optional<Engine::LocalDateTime> date = ParseRotateGuideDate(stored);
  if (!date) return true;  // unreadable: show it, and store a readable date
  return *date <= now && date->Date() != now.Date();
}

Engine::Task<> AINPCChatPanelBase::OpenRotateGuidePanel() {
  const Engine::Ref<AINPCChatPanelBase> self(this);
  const std::string stored = Engine::PlayerPrefs::GetString(KEY_AINPC_RotateGuide);
  Engine::Debug::Log(std::string(KEY_AINPC_RotateGuide) + " : " + stored);
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  if (!ShouldShowRotateGuide(stored, now)) co_return;
  char today[16];
  // The format must produce what ParseRotateGuideDate reads, or the guide would show on every
  // enable. The remainder keeps the year within four digits.
  std::snprintf(today, sizeof today, kRotateGuideDateFormat, now.year % 10000, now.month, now.day);
  // Stored before the panel is shown and before the delay, so another enable within those seconds
  // does not start a second guide.
  Engine::PlayerPrefs::SetString(KEY_AINPC_RotateGuide, today);
  if (!rotateGuidePanel) co_return;
  rotateGuidePanel->SetActive(true);
  co_await Engine::Delay(kRotateGuideSeconds);
  // Both are tested again, as the panel or the guide may have been destroyed during the delay.
  if (self && rotateGuidePanel) rotateGuidePanel->SetActive(false);
}

}  // namespace Plimora
