/*
 * Walks a screen's object tree depth first and gathers a miss for a control with no readable face,
 * a named picture that is absent or a text larger than its rect. Check starts with an empty list,
 * and Walk hands that list and a growing path down to the children. A label is compared with a
 * background colour that exists only while the button's own image is plain, so labels and pictures
 * are judged by the same PlainWhite sampling. Nothing is kept between calls.
 */
#include "plimora/ui/ScreenCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora::UI {
namespace {

// Below this a label reads as its background (white on white, grey on grey).
constexpr float kLabelContrast = 0.25f;
// A text may stick out by this much before it is cut or overlaps what lies beside it.
constexpr float kOverflowSlack = 2;

// The weights sum to 1, so a grey keeps its own value: white gives 1 and a 0.8 grey gives 0.8, a
// difference of 0.2 that stays under kLabelContrast.
float Luminance(Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

bool PlainWhite(const Engine::Sprite& sprite) {
  const Engine::Texture2D& texture = *sprite.texture();
  const Engine::Rect r = sprite.rect();
  constexpr int kSamples = 8;
  for (int j = 0; j < kSamples; ++j)
    for (int i = 0; i < kSamples; ++i) {
      // Reads the centres of an 8 by 8 grid laid over the sprite's rect. With r.x = 0 and a width
      // of 4, i = 0 gives 0.25 and i = 7 gives 3.75, so columns 0 to 3 are read twice each and
      // none past the edge.
      const int x = static_cast<int>(r.x + (static_cast<float>(i) + 0.5f) * r.width / kSamples);
      const int y = static_cast<int>(r.y + (static_cast<float>(j) + 0.5f) * r.height / kSamples);
      const Engine::Color c = texture.GetPixel(x, y);
      if (std::min({c.r, c.g, c.b, c.a}) < 0.99f) return false;
    }
  return true;
}

bool Shown(const Engine::Behaviour& b) { return b.isActiveAndEnabled(); }

bool ShowsPicture(const Engine::GameObject& button) {
  for (const Engine::Image* image : button.GetComponentsInChildren<Engine::Image>())
    if (Shown(*image) && image->color().a > 0.1f && image->sprite() && !PlainWhite(*image->sprite())) return true;
  return false;
}

// The colour a label is read against: the button's own image when it shows no picture.
std::optional<Engine::Color> Background(const Engine::GameObject& button) {
  const auto* image = button.GetComponent<Engine::Image>();
  if (!image || !Shown(*image) || image->color().a < 0.3f) return std::nullopt;
  if (image->sprite() && !PlainWhite(*image->sprite())) return std::nullopt;
  return image->color();
}

bool ShowsLabel(const Engine::GameObject& button) {
  const std::optional<Engine::Color> background = Background(button);
  for (const Engine::Text* text : button.GetComponentsInChildren<Engine::Text>()) {
    const std::string& shown = text->GetParsedText();
    if (!Shown(*text) || text->color().a < 0.3f || shown.find_first_not_of(" \t\n") == std::string::npos) continue;
    // Without a plain background there is no single colour to compare with, so a label passes here
    // once it is opaque enough and not blank.
    if (!background || std::abs(Luminance(text->color()) - Luminance(*background)) >= kLabelContrast) return true;
  }
  return false;
}

std::optional<std::string> Overflow(const Engine::Text& text) {
  const auto* rect = Engine::RectTransform::Of(text.gameObject()->transform());
  if (!rect || text.resizeTextForBestFit() || text.GetParsedText().empty()) return std::nullopt;
  const Engine::Rect r = rect->rect();
  // Text allowed to run past its width is judged by width alone; wrapped text grows downwards, so
  // height is the measure. In a rect 120 wide, a text 122 wide passes and one 123 wide is a miss.
  if (text.horizontalOverflow() == Engine::HorizontalWrapMode::Overflow) {
    if (text.preferredWidth() > r.width + kOverflowSlack)
      return "its text is " + std::to_string(static_cast<int>(text.preferredWidth())) + " wide in a rect " +
             std::to_string(static_cast<int>(r.width)) + " wide";
    return std::nullopt;
  }
  if (text.preferredHeight() > r.height + kOverflowSlack)
    return "its text is " + std::to_string(static_cast<int>(text.preferredHeight())) + " tall in a rect " +
           std::to_string(static_cast<int>(r.height)) + " tall";
  return std::nullopt;
}

void Walk(const Engine::GameObject& object, const std::string& path, std::vector<ScreenMiss>& misses) {
  // An inactive object hides its whole subtree, so its children need no visit.
  if (!object.activeInHierarchy()) return;
  // The order of the tests below fixes the order of one object's misses: control, picture, label,
  // then whatever its children add.
  const auto* button = object.GetComponent<Engine::Button>();
  const auto* toggle = object.GetComponent<Engine::Toggle>();
  if (((button && Shown(*button)) || (toggle && Shown(*toggle))) && !ShowsLabel(object) && !ShowsPicture(object))
    misses.push_back(
        {path, std::string(button ? "a button" : "a toggle") + " with neither a visible label nor a picture", &object});
  if (const auto* skin = object.GetComponent<SkinSprite>(); skin && Shown(*skin)) {
    const auto* image = object.GetComponent<Engine::Image>();
    // A picture of a bundle still on its way is not missing yet (the lobby before its download).
    if (image && Shown(*image) && !image->sprite() && ResourceManager::HasBundleFor(skin->path()))
      misses.push_back({path, "names the picture " + skin->path() + ", which no bundle holds", &object});
  }
  if (const auto* text = object.GetComponent<Engine::Text>(); text && Shown(*text))
    if (std::optional<std::string> why = Overflow(*text)) misses.push_back({path, "a label overflows: " + *why, &object});
  for (int i = 0; i < object.transform()->childCount(); ++i) {
    const Engine::GameObject& child = *object.transform()->GetChild(i)->gameObject();
    Walk(child, path + "/" + child.name(), misses);
  }
}

}  // namespace

std::vector<ScreenMiss> ScreenCheck::Check(const Engine::GameObject& screen) {
  std::vector<ScreenMiss> misses;
  Walk(screen, screen.name(), misses);
  return misses;
}

}  // namespace Plimora::UI
