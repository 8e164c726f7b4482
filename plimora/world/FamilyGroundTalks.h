// FamilyGroundTalks: the guide's built-in event talks about the family ground: "02003" after the user
// made a family, "02004" after the user joined one, whose lines name the family's host as {0}. Part
// of the town's talks (TownTalkAssets registers them). Main thread only.
#pragma once

namespace Plimora {

class FamilyGroundTalks {
 public:
  static constexpr const char* kCreatedTalk = "02003";
  static constexpr const char* kInvitedTalk = "02004";
  static void Register();
};

}  // namespace Plimora
