/*
 * Loads a scene with two downtown roots and checks that the first stays the live instance, that
 * its music plays and that the space is reported once. Loading another scene must then clear the
 * instance.
 */
#include "plimora/world/DownTown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

class DownTownTest : public Testing::MiboTownTest {
 protected:
  std::vector<std::string> SpaceReports() const {
    std::vector<std::string> out;
    // A report without a space code is kept as an empty string, so it still shows up in the
    // comparison.
    for (const auto& r : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (r.Field("usageCode") == "2301") out.push_back(r.Field("spaceCode").value_or(""));
    return out;
  }
};

TEST_F(DownTownTest, EnteringPlaysTheDowntownMusicAndReportsTheDowntownOnce) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  AddMusic(DownTown::kMusic);
  DownTown* first = nullptr;
  Load("DownTown", [&] {
    first = Engine::GameObject::Create("DownTown")->AddComponent<DownTown>();
    Engine::GameObject::Create("SecondRoot")->AddComponent<DownTown>();
  });
  EXPECT_EQ(DownTown::Instance(), first) << "the first root stays the live one";
  // The report is sent asynchronously, so frames run until the backend has recorded it.
  ASSERT_TRUE(FramesUntilReply([&] { return !SpaceReports().empty(); }));
  EXPECT_EQ(SpaceReports(), (std::vector<std::string>{"2123"})) << "a second report of the same space is dropped";
  EXPECT_EQ(SoundManager::Instance()->GetBGMInfo().ClipPath, DownTown::kMusic);

  Load("MiboTown");
  EXPECT_EQ(DownTown::Instance(), nullptr);
}

}  // namespace
}  // namespace Plimora
