/*
 * Answers three pet-chat requests from fixed tables and the request's own fields, keeping nothing
 * between calls. Each handler reads a missing field as an empty string, refuses what it can't use
 * with the account service's invalid-request code, and otherwise wraps its result in that
 * service's success envelope.
 */
#include "apps/devbackend/AINpcService.h"

#include <array>
#include <string>

namespace Plimora::Dev {
namespace {

constexpr int kCategoryGroup = 60;
constexpr std::array<const char*, 3> kCategories = {"연애", "관심사", "대나무"};

}  // namespace

Reply AINpcService::CodeList(const RecordedRequest& request) const {
  const std::string group = request.Field("groupCode").value_or("");
  if (group != std::to_string(kCategoryGroup))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no code group " + group);
  nlohmann::ordered_json codes = nlohmann::ordered_json::array();
  int code = 1;
  for (const char* name : kCategories) {
    // The full code joins group and position: the second category gets 60 * 100 + 2 = 6002.
    codes.push_back({{"fullCode", kCategoryGroup * 100 + code}, {"code", code}, {"codeName", name}, {"codeValue", name}});
    ++code;
  }
  return accounts_.Success({{"groupCode", kCategoryGroup},
                            {"groupCodeName", "AINPCCategory"},
                            {"groupCodeUsageName", "AI NPC"},
                            {"groupCodeDetailContent", ""},
                            {"totalItemCount", kCategories.size()},
                            {"codeList", codes}});
}

Reply AINpcService::Talk(const RecordedRequest& request) const {
  const std::string text = request.Field("msgTxt").value_or("");
  const std::string topic = request.Field("infoTopic").value_or("");
  if (text.empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no message");
  const std::string answer = topic.empty() ? "멍멍! 더 얘기해줘." : topic + " 이야기라면 언제든 좋아, 더 얘기해줘.";
  return accounts_.Success({{"chat", {{"imesg", answer}, {"status_code", 200}, {"user_q", text}}},
                            {"tts", {{"req_msg", answer}, {"wav_url", ""}}},
                            {"scheduler_result", {{"ai_anim_hint", {"friendly"}}, {"user_anim_hint", nlohmann::ordered_json::array()}}}});
}

Reply AINpcService::Feedback(const RecordedRequest& request) const {
  const std::string code = request.Field("feedbackTypeCode").value_or("");
  // These are text comparisons, which match the numeric range only at equal length. Without the
  // size check "64011" would sort between "6401" and "6406" and pass.
  if (code.size() != 4 || code < "6401" || code > "6406")
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no feedback code " + code);
  return accounts_.Success();
}

}  // namespace Plimora::Dev
