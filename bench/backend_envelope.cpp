// Reading a backend reply into its envelope as the transport does: one sign-in reply of about 50 KB
// (the whole sign-in record, plus members the record does not declare — the server's start-up lists —
// which the reader must still walk past).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/backend/ResSignIn.h"

namespace {

using Plimora::Network::NetworkUtility;
using Plimora::Network::PlimoraDataBase;
using Plimora::Network::ResSignIn;

// Fills the typed record and converts it to JSON, so the member names in the reply come from the
// same type that the envelope benchmark reads back.
Engine::JsonValue SignInRecord() {
  ResSignIn record;
  ResSignIn::UserInfo& u = record.userInfo;
  u.userSeqNo = 1001;
  u.account = "q3C0pmX0uQ0E2n8b1VqN1w==";
  u.phoneNo = "Yx9v3g0mH4cS8pX7r2LmQw==";
  u.nickname = "개발자";
  u.profileImageFilePath = "/files/profile/1001/20240102100000.png";
  u.familySeqNo = 3;
  u.homeSeqNo = 2001;
  u.userTermsYn = u.userPersonalInfoYn = u.userMarketingInfoYn = u.userMarketingYn = "Y";
  u.userTutorialCompleteYn = "Y";
  u.userStartSpaceCode = "9501";
  u.userStartSpaceCodeName = "마이타운";
  u.userStatusCode = "0101";
  u.recommendUserSeqNo = 57;
  u.userSchoolRoleCode = "7801";
  u.userSchoolRoleCodeName = "학생";
  u.userAccountTypeCode = "7702";
  u.userAccountTypeCodeName = "아이디";
  u.registrationDatetime = "2024-01-02T10:00:00";
  // Filled by position: the values must stay in the order of the struct's members, and since all
  // are strings, two swapped ones would still compile.
  record.authInfo = {std::string(320, 'a'), "2024-05-01T11:00:00", std::string(320, 'r'), "2024-05-15T10:00:00",
                     "2024-05-01T10:00:00"};
  record.avatarInfo.userAvatarFilePath = "/files/avatar/1001/current.json";
  record.townInfo = {3, 42};
  record.mcoinInfo.userMCoinCount = 1500;
  record.petInfo.petName = "뭉치";
  record.petInfo.petCapAssetSeqNo = 12;
  record.friendInfo = {"N", 2};
  record.schoolInfo = Plimora::Network::SchoolInfo{"S1", "한빛초등학교", "한빛초", "1", "초등학교", "서울", "서울시 중구 1", "서울시 중구 1-1"};
  return Engine::Json::ToValue(record);
}

// Adds notices until the reply and the list, dumped separately, together reach targetBytes.
// Joining them adds the member's name as well, so the result ends a little above the target: for
// 51,200 bytes, by less than one notice plus that name. Both are dumped again on every pass, which
// is affordable because this runs once.
std::string MakeReply(std::size_t targetBytes) {
  Engine::JsonValue reply = {{"code", 200}, {"message", "success"}, {"result", SignInRecord()}};
  Engine::JsonValue notices = Engine::JsonValue::array();
  for (int i = 0; Engine::Json::Dump(reply).size() + Engine::Json::Dump(notices).size() < targetBytes; ++i) {
    notices.push_back({{"postSeqNo", 5000 + i},
                       {"postTitleName", "오늘의 공지 " + std::to_string(i)},
                       {"postDetailContent", "앱을 최신 버전으로 업데이트해 주세요. 새 기능과 개선 사항이 포함되어 있습니다."},
                       {"registrationDatetime", "2024-05-01T10:00:00"},
                       {"postNotificationYn", "N"}});
  }
  // The list goes inside "result", beside the record's own members, so the typed read meets it
  // while filling ResSignIn. It is attached only after the loop, which keeps the two sizes summed
  // there from counting it twice.
  reply["result"]["noticeList"] = std::move(notices);
  return Engine::Json::Dump(reply);
}

// Built once during static initialisation, before any benchmark runs, and shared by both, so their
// times are for identical text.
const std::string kReply = MakeReply(50 * 1024);

// Times the whole path from text to typed envelope, parse included.
void BM_ReadSignInEnvelope(benchmark::State& state) {
  for (auto _ : state) {
    auto envelope = NetworkUtility::ReadReply<PlimoraDataBase<ResSignIn>>(kReply);
    benchmark::DoNotOptimize(envelope);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
  // Reports the real size of the reply, since MakeReply only promises to reach its target, not to
  // match it.
  state.counters["reply_bytes"] = static_cast<double>(kReply.size());
}
BENCHMARK(BM_ReadSignInEnvelope)->Unit(benchmark::kMicrosecond);

// The tree alone, to tell the parse from the typed read.
void BM_ParseSignInTree(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = Engine::Json::Parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  // Counts the same bytes as the envelope benchmark, so the two rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseSignInTree)->Unit(benchmark::kMicrosecond);

}  // namespace
