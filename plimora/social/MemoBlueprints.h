// MemoBlueprints: the templates of the home post-its' screens: the memo panel "Blueprints/UI/MemoUI"
// (the panel on the second child of its root's second child), its receiver cell, the post-it list's
// cell "SpaceMemoCell", and the post-it list panel that a home scene places on its canvas. Main
// thread only.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace Plimora {

class GlimmetConfirmUI;
class MemoConfirmUI;
class SpaceMemoListUI;

class MemoBlueprints {
 public:
  static void Register();
  // The memo inventory "Blueprints/UI/MemoInventory", its card and the memo alert box.
  static void RegisterInventory();
  // The letter box "Blueprints/UI/LetterBoxUI" and its cell.
  static void RegisterLetters();
  // A text reader under panel, hidden; its reply and confirm buttons run the two actions.
  static MemoConfirmUI* BuildTextReader(Engine::Transform* panel, std::function<void()> onReply,
                                        std::function<void()> onConfirm);
  // The shipped custom-emoji viewer under panel, hidden, with its reply and a confirm button wired.
  static GlimmetConfirmUI* BuildGlimmetReader(Engine::Transform* panel, std::function<void()> onReply,
                                              std::function<void()> onConfirm);
  // The list panel under parent, hidden.
  static SpaceMemoListUI* BuildSpaceMemoList(Engine::Transform* parent);
  // The post-it object on root: its bell and read animators, icons, close camera and world button.
  static void BuildSpaceMemoObject(Engine::GameObject& root);
};

}  // namespace Plimora
