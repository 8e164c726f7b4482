// HeadlessUser: the phone and its user in a headless run: it issues the device's push token,
// grants the permission request the app makes, and taps through the start scene's first-run
// questions (the explanation and the push consent, answered yes), confirms the lobby's download
// question and signs in with the ID kind (PLIMORA_USER_ID and PLIMORA_USER_PASSWORD, by default the
// dev profile's user), printing what it does; then it starts the own town from the lobby and, once
// the town has settled on the screen, walks through a store (TownWalk) and on into the shared
// downtown, where it takes a walk with the joystick once another user is there; or, asked to, walks through every built screen
// (ScreenTour), or from the town into each of its places and back (PlaceVisit), and quits, failing
// when a screen did not open or a place was missed.
// Plain object owned by the runner; main thread, between frames (a tap runs frames of its own).
#pragma once

#include <memory>
#include <string>

#include "apps/plimora/JoystickStroll.h"
#include "apps/plimora/PlaceVisit.h"
#include "apps/plimora/ScreenSettle.h"
#include "apps/plimora/ScreenTour.h"
#include "apps/plimora/TownWalk.h"

namespace Plimora::Headless {

class HeadlessUser {
 public:
  void Begin();
  // The walk through every built screen (ScreenTour), leaving a picture of each with screenshots.
  void VisitScreens(Screenshots* screenshots) { tour_ = std::make_unique<ScreenTour>(screenshots); }
  // Once in the town, the round of its places (PlaceVisit) in place of the walk, then quits, failing
  // when a place was missed.
  void VisitPlaces(Screenshots* screenshots) { visit_ = std::make_unique<PlaceVisit>(screenshots); }
  // Answers what the app shows now.
  void Step();

 private:
  // Taps the button at the path when it is shown (and takes taps); true when it tapped.
  bool TapWhenShown(const std::string& path);
  // The lobby: the download question, the sign step and, without a tour, the start button.
  bool StepLobby();
  bool SignIn();
  // The town, once its change has ended: the way into the downtown session.
  bool StepTown();
  // The downtown with company: the walk the other sees.
  void StepDownTown();

  ScreenSettle settle_;
  JoystickStroll stroll_;
  TownWalk walk_;

  std::unique_ptr<ScreenTour> tour_;
  std::unique_ptr<PlaceVisit> visit_;
  bool signInSent_ = false;
  bool started_ = false;
};

}  // namespace Plimora::Headless
