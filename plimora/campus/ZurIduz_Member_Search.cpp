/*
 * Runs a typed text through up to three backend lookups and fills a container with one cell per
 * hit. OnClickSearchBtn starts FindMemberRoutine, which sends a request and waits for
 * isFinishFindRequest; the callbacks set that flag through FinishStep, and isFindUser decides
 * whether the next lookup is needed. _search numbers the runs so that callbacks of an earlier one
 * are ignored. The team index has to be loaded before a run, because the last lookup turns the
 * text into a team code.
 */
#include "plimora/campus/ZurIduz_Member_Search.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

// Spaces gone and letters lower-cased, as the team names are compared.
std::string Folded(const std::string& text) {
  // "Design Lab" becomes "designlab". Only the space character is dropped, so a tab stays. The
  // cast to unsigned char keeps the bytes of UTF-8 Hangul within the range tolower accepts.
  std::string folded;
  for (const char c : text)
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

void ZurIduz_Member_Search::OnClickSearchBtn() {
  if (!OrganizationManager::Instance()->HasOrg()) {
    if (searchFail) searchFail->SetActive(true);
    return;
  }
  // The index is built once, by the first press that finds the tree; later presses reuse it.
  if (!teamListIsOn) LoadTeamList();
  // The team tree has not arrived: the button waits for a later press.
  if (!teamListIsOn) return;
  const std::string text = inputFieldID ? inputFieldID->text() : std::string();
  if (textSearchID) textSearchID->SetText(Engine::RichTextMarkup::Escape(text));
  // Two live routines would wait on the same pair of flags, so the old one is stopped before the
  // new one starts.
  if (_routine) StopCoroutine(_routine);
  _routine = StartCoroutine(FindMemberRoutine(text));
  if (inputFieldID) inputFieldID->SetText("");
  if (searchFail) searchFail->SetActive(false);
  ShowResults(false);
}

void ZurIduz_Member_Search::LoadTeamList() {
  const std::optional<Network::GetTeamListResult>& tree = OrganizationManager::Instance()->AllTeamList();
  // teamListIsOn stays false here, so the next press tries again.
  if (!tree) return;
  teamDict.clear();
  teamCount = 0;
  for (const Network::TeamGroup& team : tree->organizationTeamList) AddTeamList(team);
  teamListIsOn = true;
}

void ZurIduz_Member_Search::AddTeamList(const Network::TeamGroup& teamGroup) {
  // A team without code or name is left out with everything under it.
  if (teamGroup.organizationTeamCode.empty() || teamGroup.oraganizationTeamName.empty()) return;
  // The number is taken before the sub-teams are walked: a first team gets 0, its only sub-team 1
  // and the next top-level team 2. GetTeamNameToCode reads the map in this order, so of two equal
  // names the earlier team wins.
  teamDict.emplace(teamCount++, TeamDropDownInfo{teamGroup.organizationTeamCode, teamGroup.oraganizationTeamName});
  for (const Network::TeamGroup& sub : teamGroup.teamGroup) AddTeamList(sub);
}

std::string ZurIduz_Member_Search::GetTeamNameToCode(const std::string& teamName) const {
  const std::string wanted = Folded(teamName);
  for (const auto& [index, team] : teamDict)
    if (Folded(team.TeamName) == wanted) return team.TeamCode;
  // This value is sent as a team code like any other, so a text that names no team still makes the
  // team request.
  return kNoTeamCode;
}

Engine::Routine ZurIduz_Member_Search::FindMemberRoutine(std::string inputText) {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  // The callbacks copy this number and compare it with _search when they run; a newer search has
  // raised _search by then.
  const int search = ++_search;
  Engine::Ref<ZurIduz_Member_Search> self(this);
  const auto onLookup = [self, search](const Network::GetUserOrgInfoResult& answer) {
    if (!self || self->_search != search) return;
    self->LoadProfileByUserInfo(answer);
  };
  const auto onFail = [self, search] {
    if (self) self->FinishStep(search, false);
  };
  const auto answered = [this] { return isFinishFindRequest; };

  // Both flags are reset before the request: a true left from the last search would end the wait
  // at once, and a reset after the call could wipe out a quick answer.
  isFindUser = false;
  isFinishFindRequest = false;
  client->GetUserOrgInformationByName(inputText, onLookup, onFail);
  co_await Engine::WaitUntil(answered);
  // A successful answer counts as found even when its list is empty; only a failed request leads
  // on to the nickname and then to the team.
  if (!isFindUser) {
    isFinishFindRequest = false;
    client->GetUserOrgInformationByNickName(inputText, onLookup, onFail);
    co_await Engine::WaitUntil(answered);
  }
  if (!isFindUser) {
    isFinishFindRequest = false;
    client->GetTeamUserListByPage(
        GetTeamNameToCode(inputText), kTeamPageNo, kTeamPageSize,
        [self, search](const Network::GetTeamUserListByPageResult& answer) {
          if (!self || self->_search != search) return;
          self->LoadProfileByUserInfo(answer);
        },
        onFail);
    co_await Engine::WaitUntil(answered);
  }
  if (isFindUser)
    ShowResults(true);
  else
    OnFailSearchEmployee();
}

void ZurIduz_Member_Search::FinishStep(int search, bool found) {
  if (search != _search) return;
  isFindUser = found;
  isFinishFindRequest = true;
}

void ZurIduz_Member_Search::LoadProfileByUserInfo(const Network::GetUserOrgInfoResult& answer) {
  LoadProfileCell(answer.userOrgInformationList);
}

void ZurIduz_Member_Search::LoadProfileByUserInfo(const Network::GetTeamUserListByPageResult& answer) {
  LoadProfileCell(answer.organizationTeamList);
}

void ZurIduz_Member_Search::LoadProfileCell(const std::vector<Network::UserOrganizationInfo>& list) {
  for (const Network::UserOrganizationInfo& entry : list) {
    MemberProfileCell* cell = CreateMemberCell();
    if (!cell) break;
    cell->transform()->SetParent(memberProfileTransform.get(), false);
    // A reused cell may already be a child of the container at its old place; moving it to the end
    // keeps the cells in the order of the answer.
    cell->transform()->SetAsLastSibling();
    cell->InitProfile(this, entry, stateIcons);
  }
  // Two hits leave scrolling off, three turn it on. The position is reset as well, or content
  // scrolled down by a longer list would stay there.
  if (scrollView) scrollView->SetEnabled(list.size() > 2);
  if (memberProfileTransform) memberProfileTransform->SetAnchoredPosition({0, 0});
  // Finishing comes last, so the routine shows the container only after the cells have been
  // filled.
  FinishStep(_search, true);
}

void ZurIduz_Member_Search::OnFailSearchEmployee() {
  if (searchFail) searchFail->SetActive(true);
}

MemberProfileCell* ZurIduz_Member_Search::CreateMemberCell() {
  while (!profileCells.empty()) {
    Engine::Ref<MemberProfileCell> pooled = profileCells.front();
    profileCells.pop_front();
    // A pooled cell destroyed in the meantime is dropped and the next one tried.
    if (!pooled) continue;
    pooled->gameObject()->SetActive(true);
    return pooled.get();
  }
  Engine::AssetPtr<Engine::GameObject> blueprint =
      ResourceManager::Load<Engine::GameObject>(MemberProfileCell::kTemplate, ".blueprint");
  Engine::GameObject* made = blueprint ? Engine::Instantiate(blueprint, memberProfileTransform.get()) : nullptr;
  auto* cell = made ? made->GetComponent<MemberProfileCell>() : nullptr;
  if (!cell) {
    Engine::Debug::LogError(std::string("[ZurIduz_Member_Search] no profile cell from ") + MemberProfileCell::kTemplate);
    // An object without the cell component is of no use to the caller and would otherwise stay in
    // the container.
    if (made) Engine::Destroy(made);
  }
  return cell;
}

void ZurIduz_Member_Search::DisableMemberCell(MemberProfileCell* cell) {
  if (!cell) return;
  cell->gameObject()->SetActive(false);
  // A cell pooled twice would be handed out for two hits, the second overwriting the first.
  if (std::none_of(profileCells.begin(), profileCells.end(),
                   [cell](const Engine::Ref<MemberProfileCell>& pooled) { return pooled.get() == cell; }))
    profileCells.emplace_back(cell);
}

void ZurIduz_Member_Search::StartWarp(const Network::OfficeSeatInfo& seatInfo) {
  if (resultUI) {
    resultUI->gameObject()->SetActive(false);
    // In the built template this parent is the search page itself, so a warp closes the whole
    // page.
    if (Engine::Transform* parent = resultUI->parent()) parent->gameObject()->SetActive(false);
  }
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->StartTeleportLocation(seatInfo);
}

void ZurIduz_Member_Search::ShowResults(bool shown) {
  if (memberProfileTransform) memberProfileTransform->gameObject()->SetActive(shown);
}

std::vector<MemberProfileCell*> ZurIduz_Member_Search::ShownCells() const {
  std::vector<MemberProfileCell*> shown;
  if (!memberProfileTransform) return shown;
  // Walks the container's children, where pooled cells are inactive and are passed over.
  // activeSelf ignores the container's own state, so cells count even while the container is
  // hidden.
  for (int i = 0; i < memberProfileTransform->childCount(); ++i)
    if (auto* cell = memberProfileTransform->GetChild(i)->GetComponent<MemberProfileCell>();
        cell && cell->gameObject()->activeSelf())
      shown.push_back(cell);
  return shown;
}

}  // namespace Plimora
