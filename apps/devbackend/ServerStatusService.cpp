#include "apps/devbackend/ServerStatusService.h"

#include <array>
#include <charconv>
#include <string>

namespace Plimora::Dev {
namespace {

constexpr std::array<const char*, 5> kServerNames = {"AINPCTalk", "CreateAIImage", "MiboAction", "CreatorItemMarket",
                                                     "CreatorFurnitureMarket"};

}  // namespace

Reply ServerStatusService::Status(const RecordedRequest& request) const {
  const std::string text = request.Field("serverSeqNo").value_or("");
  int seqNo = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seqNo);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || seqNo < 1 ||
      seqNo > static_cast<int>(kServerNames.size()))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no server " + text);
  return accounts_.Success({{"serverSeqNo", seqNo},
                            {"serverName", kServerNames[static_cast<std::size_t>(seqNo - 1)]},
                            {"serverStatusCode", kNormal},
                            {"serverStatusCodeName", "Normal"}});
}

Reply ServerStatusService::TotalSteps(const RecordedRequest&) const {
  return accounts_.Success({{"date", "2026-12-28"},
                            {"formatVersion", "1"},
                            {"totalSteps", 1234567},
                            {"treeCount", 41},
                            {"treeCountDouble", 41.15}});
}

}  // namespace Plimora::Dev
