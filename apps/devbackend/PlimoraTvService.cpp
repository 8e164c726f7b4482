#include "apps/devbackend/PlimoraTvService.h"

namespace Plimora::Dev {
namespace {

constexpr const char* kChannelSeqNo = "1";

}  // namespace

std::vector<std::pair<std::string, PlimoraTvService::Answer>> PlimoraTvService::Routes() {
  return {{"PlimoraTv/GetPlimoraTvList", [this](const RecordedRequest& r) { return List(r); }},
          {"PlimoraTv/GetPlimoraTvInformation", [this](const RecordedRequest& r) { return Information(r); }}};
}

void PlimoraTvService::SetChannel(std::string streamUrl, bool onAir) {
  std::lock_guard lock(mutex_);
  streamUrl_ = std::move(streamUrl);
  onAir_ = onAir;
}

nlohmann::ordered_json PlimoraTvService::Channel() const {
  std::lock_guard lock(mutex_);
  return {{"tvSeqNo", kChannelSeqNo},
          {"tvName", "PlimoraTV"},
          {"tvStreamingUrlPath", streamUrl_},
          {"tvStreamingOnYn", onAir_ ? "Y" : "N"}};
}

Reply PlimoraTvService::List(const RecordedRequest&) const {
  return Reply::Envelope(200, "ok",
                         {{"plimoraTvCount", 1},
                          {"plimoraTv", nlohmann::ordered_json::array({Channel()})},
                          {"streamingInformation", nlohmann::ordered_json::object()}});
}

Reply PlimoraTvService::Information(const RecordedRequest& request) const {
  if (request.Field("tvSeqNo").value_or("") != kChannelSeqNo)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no such channel");
  return Reply::Envelope(200, "ok", Channel());
}

}  // namespace Plimora::Dev
