/*
 * Collects the signs of the edited town and hands them to the verifier. For each object
 * GetSignInfo looks up the sign type by path, reads the text lines from the custom name and sorts
 * them into name and numbers by that type's layout. VerifyRoadNameAddress runs this over the
 * editor's objects, checks all records in one call and joins the flags to the results by index.
 */
#include "plimora/education/RoadNameAddressVerifierHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignJsonData.h"

namespace Plimora {

namespace {

using Verifier = RoadNameAddressVerifier;

// 0 for an empty line or one that is no decimal number.
int RoadSignNumber(const std::string& line) {
  // The whole line must be the number: "12" gives 12, while "12a", " 12" and a value too large for
  // int give 0, which the verifier reports as bad input.
  int value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  return error == std::errc() && end == line.data() + line.size() ? value : 0;
}

}  // namespace

bool RoadNameAddressVerifierHelper::GetSignInfo(const Plimora::EditableObject& editableObject,
                                                SignInfoWendle& result) {
  // Reset before anything can return, so a caller that reuses a record sees no data of the
  // previous object.
  result = SignInfoWendle{};
  const std::string& path = editableObject.PropData().BlueprintPath;
  const int type = Verifier::RNS_BlueprintPathToSignTypeEnum(path);
  if (type == Verifier::RNS_InpErr_Target_Undefined) return false;
  result.strAssetPath = path;
  // Only the lines count here: one parse of the record's "RoadSign" key, not of the whole record.
  std::vector<std::string> lines;
  if (!JsonUtilities::FromJsonWithAddedObjectValue(editableObject.CustomName(), RoadSignJsonData::kTextsKey, lines))
    lines.clear();
  // Guarantees that the three references below have something to refer to; missing lines become
  // empty, and lines beyond the third are not read.
  lines.resize(std::max<std::size_t>(lines.size(), 3));
  const std::string& l1 = lines[0];
  const std::string& l2 = lines[1];
  const std::string& l3 = lines[2];
  auto fill = [&](const std::string& name, const std::string& n1, const std::string* n2) {
    result.strRoadName = name;
    result.nNum1 = RoadSignNumber(n1);
    result.nNum2 = n2 ? RoadSignNumber(*n2) : 0;
  };
  switch (type) {
    case Verifier::RNS_InpErr_Target_BNS_Governmet:
    case Verifier::RNS_InpErr_Target_BNS_Curtural: fill(l2, l1, nullptr); break;
    case Verifier::RNS_InpErr_Target_FCL_ObjectAddress:
      fill(l1, l2, nullptr);
      result.strObjectName = l3;
      break;
    case Verifier::RNS_InpErr_Target_RNS_Start: fill(l1, l2, &l3); break;
    // The name comes last here: "1", "3", "새싹로" gives 1 and 3.
    case Verifier::RNS_InpErr_Target_RNS_End: fill(l3, l1, &l2); break;
    case Verifier::RNS_InpErr_Target_RNS_Bidirectional: fill(l2, l1, &l3); break;
    // The numbers are read in reverse: "새싹로", "5", "3" gives nNum1 = 3 and nNum2 = 5.
    case Verifier::RNS_InpErr_Target_RNS_Forward: fill(l1, l3, &l2); break;
    default: fill(l1, l2, nullptr); break;
  }
  return true;
}

std::optional<std::vector<RoadNameAddressVerifierHelper::VerifierResult>>
RoadNameAddressVerifierHelper::VerifyRoadNameAddress() {
  MiboTownEditor* editor = MiboTownEditor::Instance();
  if (!editor) {
    Engine::Debug::LogError("도로명 주소 검증을 할 수 없습니다.");
    return std::nullopt;
  }
  std::vector<VerifierResult> results;
  std::vector<SignInfoWendle> signs;
  for (const Engine::Ref<Plimora::EditableObject>& object : editor->EditableObjects()) {
    SignInfoWendle sign;
    if (!object || !GetSignInfo(*object, sign)) continue;
    // Copied into the result before the next line moves the record away. Both lists grow together,
    // so index i means the same sign in each.
    results.push_back({object, sign, 0});
    signs.push_back(std::move(sign));
  }
  // No sign at all is reported as no result, which differs from a list whose flags are all 0.
  if (results.empty()) {
    Engine::Debug::LogError("검사 대상이 없습니다.");
    return std::nullopt;
  }
  const std::vector<int> flags = Verifier::VerifyRnSArray(signs);
  for (std::size_t i = 0; i < results.size(); ++i) results[i].Result = flags[i];
  return results;
}

}  // namespace Plimora
