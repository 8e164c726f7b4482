// RoadNameAddressVerifierHelper: the road-sign check of the town being edited: every placed sign of
// the town editor, in the editor's order, with its address data and its error flags. Static; main
// thread only.
//
//   if (auto results = RoadNameAddressVerifierHelper::VerifyRoadNameAddress())
//     for (const auto& r : *results) if (r.Result != 0) r.EditableObject->SetHighlight(true);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/education/RoadNameAddressVerifier.h"

namespace Plimora {

class RoadNameAddressVerifierHelper {
 public:
  struct VerifierResult {
    Engine::Ref<Plimora::EditableObject> EditableObject;
    SignInfoWendle SignInfo;
    int Result = 0;  // RoadNameAddressVerifier::RNS_InpErr_Type flags
  };

  // None without a town editor or without a sign in its town.
  static std::optional<std::vector<VerifierResult>> VerifyRoadNameAddress();
  // False, with a zeroed record, for an object that is no sign.
  static bool GetSignInfo(const Plimora::EditableObject& editableObject, SignInfoWendle& result);
};

}  // namespace Plimora
