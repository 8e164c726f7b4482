// The chained set-up steps of the popups. Each step takes the popup first, performs one operation
// and returns the same popup with the caller's static type; every step also has a form without the
// popup that chains with "|", so that one expression ends with Show. A null popup passes through
// every step untouched. The groups are inline namespaces of Plimora::UI, so both forms are found
// from there and by argument-dependent lookup. Main thread only.
//
//   using namespace Plimora::UI;
//   auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup()
//                 | setContent("이동할까요?") | showCancelButton() | addConfirmButtonClicked(go);
//   if (popup) popup->Show();
//   setContent(popup, "이동할까요?");   // the same step, popup first
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"

namespace Plimora::UI {

// Carries one set-up operation until a popup arrives from the left of "|". F is a callable that
// takes the popup pointer and returns it with the same type.
template <class F>
struct PopupStep {
  F apply;
};

// Restricts a step to the popups that have the method it calls: P may be Base itself or a class
// publicly derived from it.
template <class P, class Base>
concept PopupOf = std::derived_from<P, Base>;

// Steps run from left to right, since "|" groups that way, and each one receives the pointer that
// the previous one returned. There is no null check here because the popup-first functions do it.
// Comparison operators bind tighter than "|", so a chain compared with something needs parentheses
// around it.
template <PopupOf<PlimoraUIPopupBase> P, class F>
P* operator|(P* popup, PopupStep<F> step) {
  return step.apply(popup);
}

namespace detail {
// Deduces the type of the lambda, which has no name that a caller could write as F.
template <class F>
PopupStep<F> Step(F f) {
  return {std::move(f)};
}
}  // namespace detail

inline namespace PlimoraUIPopupBaseExtensions {

// P is deduced from the argument, so a chain that starts with a derived popup keeps that type and
// can go on to steps only the derived class has. Returning the base type would end the chain for
// those steps.
template <PopupOf<PlimoraUIPopupBase> P>
P* setContent(P* popup, const std::string& text) {
  if (popup) popup->SetContent(text);
  return popup;
}
template <PopupOf<PlimoraUIPopupBase> P>
P* addCloseButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->AddCloseButtonClicked(action);
  return popup;
}
// The action has to equal the one that was added. The "|" form hands over a copy, so a copy of a
// UIAction must count as the same action; a second lambda with the same body is a different one.
template <PopupOf<PlimoraUIPopupBase> P>
P* removeCloseButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->RemoveCloseButtonClicked(action);
  return popup;
}
template <PopupOf<PlimoraUIPopupBase> P>
P* addPopupClosed(P* popup, const UIAction& action) {
  if (popup) popup->AddPopupClosed(action);
  return popup;
}
template <PopupOf<PlimoraUIPopupBase> P>
P* removePopupClosed(P* popup, const UIAction& action) {
  if (popup) popup->RemovePopupClosed(action);
  return popup;
}

// The step owns its text, so it may outlive the string it was made from. The call inside passes
// two arguments and therefore picks the popup-first overload, not this function again. The generic
// lambda learns the popup type only when "|" applies it.
inline auto setContent(std::string text) {
  return detail::Step([text = std::move(text)](auto* p) { return setContent(p, text); });
}
inline auto addCloseButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return addCloseButtonClicked(p, action); });
}
inline auto removeCloseButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return removeCloseButtonClicked(p, action); });
}
inline auto addPopupClosed(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return addPopupClosed(p, action); });
}
inline auto removePopupClosed(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return removePopupClosed(p, action); });
}

}  // namespace PlimoraUIPopupBaseExtensions

// These steps need at least a confirm popup. With a plain base popup, operator| itself still
// accepts the step, and the compile error appears inside the lambda, where no overload fits the
// pointer.
inline namespace PlimoraUIConfirmPopupExtensions {

template <PopupOf<PlimoraUIConfirmPopup> P>
P* setConfirmButtonText(P* popup, const std::string& text) {
  if (popup) popup->SetConfirmButtonText(text);
  return popup;
}
template <PopupOf<PlimoraUIConfirmPopup> P>
P* addConfirmButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->AddConfirmButtonClicked(action);
  return popup;
}
template <PopupOf<PlimoraUIConfirmPopup> P>
P* removeConfirmButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->RemoveConfirmButtonClicked(action);
  return popup;
}

inline auto setConfirmButtonText(std::string text) {
  return detail::Step([text = std::move(text)](auto* p) { return setConfirmButtonText(p, text); });
}
inline auto addConfirmButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return addConfirmButtonClicked(p, action); });
}
inline auto removeConfirmButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return removeConfirmButtonClicked(p, action); });
}

}  // namespace PlimoraUIConfirmPopupExtensions

// These steps need a popup that has a cancel button as well, so the countdown popup reaches them
// only if its class derives from the confirm and cancel popup.
inline namespace PlimoraUIConfirmCancelPopupExtensions {

template <PopupOf<PlimoraUIConfirmCancelPopup> P>
P* setCancelButtonText(P* popup, const std::string& text) {
  if (popup) popup->SetCancelButtonText(text);
  return popup;
}
template <PopupOf<PlimoraUIConfirmCancelPopup> P>
P* addCancelButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->AddCancelButtonClicked(action);
  return popup;
}
template <PopupOf<PlimoraUIConfirmCancelPopup> P>
P* removeCancelButtonClicked(P* popup, const UIAction& action) {
  if (popup) popup->RemoveCancelButtonClicked(action);
  return popup;
}

inline auto setCancelButtonText(std::string text) {
  return detail::Step([text = std::move(text)](auto* p) { return setCancelButtonText(p, text); });
}
inline auto addCancelButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return addCancelButtonClicked(p, action); });
}
inline auto removeCancelButtonClicked(UIAction action) {
  return detail::Step([action = std::move(action)](auto* p) { return removeCancelButtonClicked(p, action); });
}

}  // namespace PlimoraUIConfirmCancelPopupExtensions

inline namespace PlimoraUICommonPopupExtensions {

// Replaces the options: a showCancelButton made before it is lost.
template <PopupOptionsKind K, PopupOf<PlimoraUICommonPopup> P>
P* setOption(P* popup, std::function<void(K&)> action = {}) {
  // The template keyword is required because the type of popup depends on P; without it the "<"
  // would be read as a comparison. An omitted action reaches SetOption as an empty std::function.
  if (popup) popup->template SetOption<K>(std::move(action));
  return popup;
}
template <PopupOf<PlimoraUICommonPopup> P>
P* setSemicontent(P* popup, const std::string& text) {
  if (popup) popup->SetSemicontent(text);
  return popup;
}
template <PopupOf<PlimoraUICommonPopup> P>
P* showCancelButton(P* popup) {
  if (popup) popup->ShowCancelButton();
  return popup;
}

// K appears in no argument from which it could be deduced, so the caller names it, as in
// setOption<K>(). It comes first in both forms so that P can still be deduced.
template <PopupOptionsKind K>
auto setOption(std::function<void(K&)> action = {}) {
  // The lambda is not mutable, so its action is const and is copied for the call. The step keeps
  // its own and can be applied to several popups.
  return detail::Step([action = std::move(action)](auto* p) { return setOption<K>(p, action); });
}
inline auto setSemicontent(std::string text) {
  return detail::Step([text = std::move(text)](auto* p) { return setSemicontent(p, text); });
}
inline auto showCancelButton() {
  return detail::Step([](auto* p) { return showCancelButton(p); });
}

}  // namespace PlimoraUICommonPopupExtensions

inline namespace PlimoraUICountdownConfirmPopupExtensions {

// Accepts only the countdown popup and classes derived from it. The value is passed on unchanged,
// with no range check at this level.
template <PopupOf<PlimoraUICountdownConfirmPopup> P>
P* setCountdownTime(P* popup, int seconds) {
  if (popup) popup->SetCountdownTime(seconds);
  return popup;
}
inline auto setCountdownTime(int seconds) {
  return detail::Step([seconds](auto* p) { return setCountdownTime(p, seconds); });
}

}  // namespace PlimoraUICountdownConfirmPopupExtensions

}  // namespace Plimora::UI
