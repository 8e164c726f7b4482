// MissionSeqCode: the backend's numbers of the achievement missions that features complete, and the
// same numbers by group (daily, season, challenge), each group with NONE 0. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

// Numbers the missions once and then sorts the same numbers into three smaller enums. Apart from
// NONE, each number here stands in exactly one group with the same name and value, so a cast from
// a group to this enum keeps the mission. The values are the backend's, so they must not be
// renumbered, and 12 to 14 have no member. A new mission needs an entry here and one in its group.
enum class MissionSeqCode : std::int32_t {
  NONE = 0,
  MOVE_INTO_MIBOTOWN = 1,
  SUCCESS_FIRST_LETSRUN = 2,
  INVITE_FRIEND = 3,
  BUY_ITEM_IN_MIBOSHOP = 4,
  CREATE_FRIENDSHIP = 5,
  HARVEST_HARD = 6,
  PARTICIPATE_TUG_OF_WAR = 7,
  EXPLORE_WHALE = 8,
  WATCH_SCENE = 9,
  VISIT_EVENT_HALL = 10,
  CLICK_CLAP_BUTTON = 11,
  DECORATE_HOME = 15,
  GOAL_JUMP_UP = 16,
  TIVRA_SHORT = 17,
  COMPLETE_TUTORIAL = 18,
  COMMUNICATE_MIBOPET = 19,
  HUG_MIBOPET = 20,
  FEEDBACK_MIBOPET = 21,
  PLACE_INTERESTBUTTON = 22,
  SEND_MESSAGE = 23,
  VIEW_MIBOTOWN_AD = 24,
  OPEN_MIBOTOWN_GATE = 25,
  FARMING = 26,
  VISIT_EVENTHALL_WITH_FRIEND = 27,
  DECORATE_MYAVATAR = 28,
  HOT_SUMMER = 29,
  SUMMER_VACATION = 30,
  FIND_PET = 31,
};

enum class MissionDailyCode : std::int32_t {
  NONE = 0,
  EXPLORE_WHALE = 8,
  WATCH_SCENE = 9,
  VISIT_EVENT_HALL = 10,
  CLICK_CLAP_BUTTON = 11,
  HUG_MIBOPET = 20,
  FEEDBACK_MIBOPET = 21,
  FIND_PET = 31,
};

enum class MissionSeasonCode : std::int32_t { NONE = 0, TIVRA_SHORT = 17, HOT_SUMMER = 29, SUMMER_VACATION = 30 };

// COMMUNICATE_MIBOPET (19) belongs here while 20, 21 and 31 are daily, so a group can't be told
// from a range of numbers.
enum class MissionChallengeCode : std::int32_t {
  NONE = 0,
  MOVE_INTO_MIBOTOWN = 1,
  SUCCESS_FIRST_LETSRUN = 2,
  INVITE_FRIEND = 3,
  BUY_ITEM_IN_MIBOSHOP = 4,
  CREATE_FRIENDSHIP = 5,
  HARVEST_HARD = 6,
  PARTICIPATE_TUG_OF_WAR = 7,
  DECORATE_HOME = 15,
  GOAL_JUMP_UP = 16,
  COMPLETE_TUTORIAL = 18,
  COMMUNICATE_MIBOPET = 19,
  PLACE_INTERESTBUTTON = 22,
  SEND_MESSAGE = 23,
  VIEW_MIBOTOWN_AD = 24,
  OPEN_MIBOTOWN_GATE = 25,
  FARMING = 26,
  VISIT_EVENTHALL_WITH_FRIEND = 27,
  DECORATE_MYAVATAR = 28,
};

}  // namespace Plimora
