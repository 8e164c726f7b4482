/*
 * Checks that a reachability report waits in the main-thread queue: the value is unchanged right
 * after the report and new after one frame. A differing value is set first so the change shows,
 * and set again at the end.
 */
#include "engine/platform/NativePhone.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(NativePhone, AReachabilityReportReachesTheAppInTheNextFrame) {
  TestEngine engine;
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  NativePhone::ReportReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork)
      << "the phone's thread never writes the app's state itself";
  engine.Frames(1);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace Engine
