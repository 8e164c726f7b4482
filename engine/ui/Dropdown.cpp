/*
 * Shows the chosen option in a caption and, when clicked or submitted, opens a list cloned from
 * the template. Show fills the clone with one toggle per option and lays a clear, screen-wide
 * blocker beneath it. Choosing an item sets the value and closes the list, while a click on the
 * blocker just closes it. The list and the blocker exist only while the dropdown is open, and Hide
 * drops both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Objects.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

// The list draws above every canvas, the blocker just below it.
constexpr int kListOrder = 30000;

// Gives the object a canvas of its own that overrides sorting, which lifts it out of its parent's
// drawing order.
void DrawOnTop(GameObject* go, int order) {
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

void Drop(Ref<GameObject>& go) {
  if (GameObject* g = go.get()) {
    // Hides the object at once, as its destruction comes later.
    g->SetActive(false);
    Destroy(g);  // not at once: the click being handled may come from inside it
  }
  go = nullptr;
}

}  // namespace

// The open list and its blocker are not copied, so a copy starts closed and cannot drop objects
// that belong to the original.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      onValueChanged(other.onValueChanged),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      template_(other.template_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  // value_ is kept as it is; if it lies past the new end, the caption becomes empty.
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Set directly, so clearing the options does not invoke onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  if (options_.empty()) return;
  // With three options, 7 becomes 2 and -1 becomes 0. The comparison below uses the clamped value,
  // so asking for 7 while 2 is chosen changes nothing and notifies nobody.
  v = Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  // Comes before the event, so listeners already find the new caption.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (TextGraphic* t = captionText_.get()) t->SetText(shown ? shown->text : "");
  if (Image* i = captionImage_.get()) {
    i->SetSprite(shown ? shown->image : nullptr);
    // The image is switched off when the option has no sprite.
    i->SetEnabled(i->sprite() != nullptr);
  }
}

void Dropdown::Show() {
  // An open list also stops here, so repeated clicks do not stack up lists.
  if (!IsActive() || !IsInteractable() || IsExpanded() || !template_) return;
  Canvas* root = Canvas::Of(transform());
  if (!root) return;
  // The clone goes beside the template, which itself stays unchanged for the next opening.
  GameObject* list = Instantiate(template_->gameObject(), template_->parent(), false);
  list->SetName("Dropdown List");
  list->SetActive(true);
  DrawOnTop(list, kListOrder);
  FillItems(list);
  list_ = list;
  blocker_ = MakeBlocker();
}

void Dropdown::FillItems(GameObject* list) {
  // The first toggle found, active or not, serves as the pattern for the items. Without one the
  // list opens unfilled.
  auto* itemToggle = list->GetComponentInChildren<Toggle>(true);
  if (!itemToggle) return;
  GameObject* itemTemplate = itemToggle->gameObject();
  auto* itemRect = static_cast<RectTransform*>(itemToggle->rectTransform());
  auto* content = RectTransform::Of(itemRect->parent());
  const float height = itemRect->rect().height;
  const Vector2 origin = itemRect->anchoredPosition();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    GameObject* item = Instantiate(itemTemplate, content, false);
    item->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
    item->SetActive(true);
    if (auto* text = item->GetComponentInChildren<TextGraphic>(true)) text->SetText(options_[i].text);
    if (auto* image = item->GetComponentInChildren<Image>(true); image && options_[i].image) image->SetSprite(options_[i].image);
    auto* rt = static_cast<RectTransform*>(item->transform());
    // Items step down by one height each: with a height of 20 and an origin at y = -10 they sit at
    // -10, -30, -50.
    rt->SetAnchoredPosition({origin.x, origin.y - height * i});
    auto* toggle = item->GetComponent<Toggle>();
    // Set silently and before the listener is added, so marking the current item does not count as
    // a choice.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The toggle's new state is ignored: clicking the item already chosen turns it off, and that
    // too must close the list.
    toggle->onValueChanged.AddListener([this, i](bool) { Choose(i); });
  }
  // Hidden only after the loop, as it is the source of the clones. It belongs to this list, not to
  // the template.
  itemTemplate->SetActive(false);
  // Three items of height 20 make the content 60 high.
  if (content) content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * options_.size());
}

GameObject* Dropdown::MakeBlocker() {
  // Show has already made sure that there is a canvas above this object.
  Canvas* root = Canvas::Of(transform())->rootCanvas();
  GameObject* blocker = GameObject::Create("Blocker", root->transform());
  auto* rt = blocker->AddComponent<RectTransform>();
  // Anchored to all four corners with no offsets, so it covers the whole root canvas.
  rt->SetPlacement(Vector2::zero(), Vector2::one(), Vector2::zero(), Vector2::zero());
  DrawOnTop(blocker, kListOrder - 1);
  // Invisible, but it gives clicks outside the list something to land on.
  blocker->AddComponent<Image>()->SetColor(Color::clear());
  blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
  return blocker;
}

void Dropdown::Choose(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::Hide() {
  Drop(list_);
  Drop(blocker_);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
  // The list and the blocker sit elsewhere in the hierarchy, so they would not necessarily go away
  // with this object.
  Hide();
  Selectable::OnDisable();
}

}  // namespace Engine
