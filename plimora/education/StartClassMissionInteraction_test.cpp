/*
 * Drives the interaction through its button, its popups and its colliders, and checks the stored
 * data, the town uploads and the requests that reached the backend. One test names and renames a
 * mission while decorating; the other takes a mission through a class from start to completion.
 * Naming and starting run as coroutines nobody awaits, so the tests step frames until replies have
 * arrived before they look at results.
 */
#include "plimora/education/StartClassMissionInteraction.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/education/CreateClassMissionPopup.h"
#include "plimora/education/EndClassMissionInteraction.h"

namespace Plimora::Testing {
namespace {

using Mode = RoadEducationTown::PlayModes;

// Name waits twice: first for the texts that NameMission fetches before it shows the form, then
// for the storing and uploading that OnNamed does after the click. It returns null when no form
// opened, so callers assert on the result, and the returned popup can still be read after it was
// confirmed.
class StartClassMissionInteractionTest : public ClassMissionTest {
 protected:
  // Opens the naming popup of the point and confirms it with these texts (empty keeps a text).
  CreateClassMissionPopup* Name(StartClassMissionInteraction& interaction, const std::string& name,
                                const std::string& description) {
    interaction.OnButtonClicked();
    EXPECT_TRUE(FramesUntilRepliesSettle()) << "the form waits for the backend's texts";
    CreateClassMissionPopup* popup = OpenPopupOf<CreateClassMissionPopup>();
    if (!popup) return nullptr;
    if (!name.empty()) popup->_name->InputField()->SetText(name);
    if (!description.empty()) popup->_description->InputField()->SetText(description);
    EXPECT_TRUE(Engine::UIDriver::Click(popup->confirmButton->gameObject()));
    EXPECT_TRUE(FramesUntilRepliesSettle());
    return popup;
  }
};

TEST_F(StartClassMissionInteractionTest, NamingCreatesThenRenamesTheMissionAndUploadsTheTown) {
  RoadEducationTown::SetPlayMode(Mode::Decorate);
  StartClassMissionObject* start = StartPoint(10);
  EndClassMissionObject* end = EndPoint(11);
  auto* interaction = InteractionOf<StartClassMissionInteraction>(start);
  engine.Frames(1);
  EXPECT_EQ(interaction->actionButtonName(), "Text");
  EXPECT_TRUE(interaction->classMissionInteractionCollider()->enabled()) << "open while decorating";
  // Taken after the setup, so the later counts of + 1 and + 2 measure only what naming caused.
  const std::size_t uploads = TownUploads();

  ASSERT_NE(Name(*interaction, "횡단보도", "초록불에 건너요"), nullptr);
  const int mission = start->MissionID();
  ASSERT_GT(mission, 0);
  // The point had no mission, so the backend assigned a number; the link is stored as 0 because no
  // end point is connected yet.
  EXPECT_EQ(Stored(start), StartData(mission, 0));
  EXPECT_EQ(TownUploads(), uploads + 1);

  // Gives the rename below a link it could lose. The backend answers with the same number,
  // SetMissionID returns early, and 11 stays stored.
  Await(end->ConnectStartObject(start));
  CreateClassMissionPopup* renaming = Name(*interaction, "건널목", "");
  ASSERT_NE(renaming, nullptr);
  EXPECT_EQ(renaming->Description(), "초록불에 건너요") << "the form starts from the backend's texts";
  EXPECT_EQ(start->MissionID(), mission);
  EXPECT_EQ(Stored(start), StartData(mission, 11)) << "renaming keeps the link";
  EXPECT_EQ(TownUploads(), uploads + 2);
  const auto [name, description] = Await(ClassMissionHelper::GetMission(mission));
  EXPECT_EQ(name, "건널목");

  // A refused rename changes nothing and uploads nothing.
  backend.Script("ClassRoom/SetEducationMission", Reply::Envelope(500, "busy"));
  Engine::LogCapture quiet;
  // The refusal makes OnNamed stop before it touches the point or saves the town, so the upload
  // count stays at + 2.
  ASSERT_NE(Name(*interaction, "육교", ""), nullptr);
  EXPECT_EQ(Stored(start), StartData(mission, 11));
  EXPECT_EQ(TownUploads(), uploads + 2);
}

TEST_F(StartClassMissionInteractionTest, InAClassEachVolumeOpensOnlyForTheStepThatIsDue) {
  const int mission = DefineMission("횡단보도");
  StartClassMissionObject* start = StartPoint(10, mission, 11);
  EndClassMissionObject* end = EndPoint(11, 10);
  // A start point without a mission never has a step due in a class, so its volume must stay
  // closed.
  StartClassMissionObject* inert = StartPoint(20);
  RoadEducationTown::SetPlayMode(Mode::Class);
  auto* starting = InteractionOf<StartClassMissionInteraction>(start);
  auto* ending = InteractionOf<EndClassMissionInteraction>(end);
  auto* nothing = InteractionOf<StartClassMissionInteraction>(inert);
  ClassMissionManager* manager = LoadedManager();
  engine.Frames(1);
  EXPECT_EQ(starting->actionButtonName(), "Mission");
  // Reads both colliders anew on each call as (start open, end open). The pair goes from (true,
  // false) before the start to (false, true) while the mission runs and (false, false) once it is
  // complete.
  auto open = [&] {
    return std::pair{starting->classMissionInteractionCollider()->enabled(),
                     ending->classMissionInteractionCollider()->enabled()};
  };
  EXPECT_EQ(open(), std::pair(true, false));
  EXPECT_FALSE(nothing->classMissionInteractionCollider()->enabled());

  Engine::GameObject* player = Engine::GameObject::Create("Player");
  player->SetTag("Player");
  auto* body = player->AddComponent<Engine::BoxCollider>();
  Engine::GameObject* stranger = Engine::GameObject::Create("Ball");
  auto* ball = stranger->AddComponent<Engine::BoxCollider>();

  // First the right body in the wrong volume, then the wrong body in the right volume: the end
  // step is not due yet, and the ball does not carry the Player tag.
  ending->OnTriggerEnter(*body);
  starting->OnTriggerEnter(*ball);
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_EQ(manager->GetMission(mission)->state, ClassMission::States::Mission) << "neither may start it";

  starting->OnTriggerEnter(*body);
  // Waits only for the manager's state and not for everything to settle, so that the timed popup
  // is still open for the next check.
  ASSERT_TRUE(FramesUntilReply([&] { return manager->IsMissionCompletable(mission); }));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{StartClassMissionObject::kStartPopupName});
  engine.Frames(1);
  EXPECT_EQ(open(), std::pair(false, true));
  // 1.9 seconds of frames stay inside the popup's two seconds; the 0.2 seconds that follow bring
  // the total to about 2.1 and must close it.
  engine.Frames(static_cast<int>(1.9 / kFrame));
  EXPECT_FALSE(OpenPopupNames().empty()) << "shown for two seconds";
  engine.Frames(static_cast<int>(0.2 / kFrame));
  EXPECT_TRUE(OpenPopupNames().empty());

  // Entering the start volume again must do nothing, since the mission is no longer startable. The
  // end step is taken with the button this time, not by entering its volume.
  starting->OnTriggerEnter(*body);
  ending->OnButtonClicked();
  ASSERT_TRUE(FramesUntilReply([&] { return manager->GetMission(mission)->state == ClassMission::States::Complete; }));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{EndClassMissionObject::kCompletePopupName});
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_EQ(open(), std::pair(false, false));
  const auto sent = backend.Requests("ClassRoom/SetMyClassMissionStatus");
  // The count also shows that the two early triggers and the repeated entry into the start volume
  // sent no request.
  ASSERT_EQ(sent.size(), 2u) << "one start, one completion";
  EXPECT_EQ(sent[1].Field("educationMissionStatusCode"), "8703");
}

}  // namespace
}  // namespace Plimora::Testing
