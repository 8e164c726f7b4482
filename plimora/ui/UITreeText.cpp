/*
 * Builds an indented text dump by walking the object tree depth first. Describe() sorts the root
 * canvases and joins the text of each; Describe(root) starts Append at depth 0, and Append adds an
 * object's line to the shared string before going to its children.
 */
#include "plimora/ui/UITreeText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

namespace Plimora::UI {
namespace {

// Rounded to whole units, after the space that parts it from the name: 299.6 by 100 gives "
// 300x100".
std::string Size(const Engine::RectTransform& rect) {
  char text[48];
  const Engine::Rect r = rect.rect();
  std::snprintf(text, sizeof text, " %.0fx%.0f", r.width, r.height);
  return text;
}

// Line breaks shown as "\n" so that every object stays on one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// An inactive object or one without a rect ends the walk there, so nothing below it is listed,
// even a child that has a rect.
void Append(const Engine::GameObject& object, int depth, std::string& out) {
  if (!object.activeInHierarchy()) return;
  const auto* rect = Engine::RectTransform::Of(object.transform());
  if (!rect) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += object.name();
  out += Size(*rect);
  if (const auto* canvas = object.GetComponent<Engine::Canvas>())
    out += " [canvas " + std::to_string(canvas->sortingOrder()) + "]";
  if (object.GetComponent<Engine::Button>()) out += " [button]";
  if (const auto* label = object.GetComponent<Engine::TextGraphic>()) out += " \"" + OneLine(label->text()) + "\"";
  out += '\n';
  for (const Engine::Transform* child : object.transform()->children()) Append(*child->gameObject(), depth + 1, out);
}

}  // namespace

std::string UITreeText::Describe(const Engine::GameObject& root) {
  std::string out;
  Append(root, 0, out);
  return out;
}

std::string UITreeText::Describe() {
  std::vector<Engine::Canvas*> roots;
  // Nested canvases are left out, since Append lists them under their root and they would appear
  // twice.
  for (Engine::Canvas* canvas : Engine::FindObjectsOfType<Engine::Canvas>())
    if (canvas->isRootCanvas()) roots.push_back(canvas);
  // Stable, so canvases of equal order keep the order in which they were found.
  std::stable_sort(roots.begin(), roots.end(), [](const Engine::Canvas* a, const Engine::Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  std::string out;
  for (const Engine::Canvas* canvas : roots) out += Describe(*canvas->gameObject());
  return out;
}

}  // namespace Plimora::UI
