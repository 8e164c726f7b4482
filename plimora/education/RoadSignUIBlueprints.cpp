/*
 * Builds a road sign popup from the layout of its sign type: frame, prompt, coloured plate, one
 * input area per layout entry and the confirm button. The order in BuildPopup matters, because the
 * preview reads the fields of areas already added to the sign. Vertical positions are worked out
 * from the frame height, which grows with the plate.
 */
#include "plimora/education/RoadSignUIBlueprints.h"

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignLayout.h"
#include "plimora/education/RoadSignUI.h"
#include "plimora/education/RoadSignUIPopup.h"
#include "plimora/education/ThingRoadSignBottomText.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownSignUIBuild.h"

namespace Plimora {
namespace {

using Verifier = RoadNameAddressVerifier;

Engine::Text* RoadSignPlateLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, int fontSize,
                                 Engine::Color color) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, "", size, fontSize);
  label->SetColor(color);
  label->SetSupportRichText(false);  // users' text, shown as typed
  // The labels lie over the input field, so they take no raycasts and leave a press to the field.
  label->SetRaycastTarget(false);
  return label;
}

RoadSignTextArea* BuildRoadSignArea(Engine::Transform* plate, int index, const RoadSignLayout::Area& spec) {
  Engine::RectTransform* rect = UI::UIBuild::Child("Line" + std::to_string(index + 1), plate, spec.size, spec.at);
  UI::UIBuild::Fill(*rect->gameObject(), Engine::Color(1, 1, 1, 0.15f));
  // The field and the area must share one object, since the area's Awake looks for the field
  // there.
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  field->SetTextComponent(RoadSignPlateLabel("Text", rect, spec.size, spec.singleFont, Engine::Color::white()));
  Engine::Text* hint = RoadSignPlateLabel("Placeholder", rect, spec.size, 30, Engine::Color(1, 1, 1, 0.55f));
  hint->SetText(spec.hint);
  field->SetPlaceholder(hint);
  auto* area = rect->gameObject()->AddComponent<RoadSignTextArea>();
  // This label gets the same size, font size and colour as the field's own text, so a line within
  // the limit looks alike when LateUpdate swaps the two.
  area->_decoratedText = RoadSignPlateLabel("DecoratedText", rect, spec.size, spec.singleFont, Engine::Color::white());
  area->_singleLineLimit = spec.limit;
  area->_singleLineFontSize = spec.singleFont;
  area->_multiLineFontSize = spec.multiFont;
  return area;
}

// The report sentence under the object-address sign, as the sign shows it.
void BuildThingRoadSignPreview(Engine::Transform* box, const RoadSignUI& sign, float y) {
  Engine::RectTransform* rect = UI::UIBuild::Child("BottomText", box, {700, 180}, {0, y});
  for (int i = 0; i < 3; ++i) {
    Engine::Text* line = RoadSignPlateLabel("Preview" + std::to_string(i + 1), rect, {700, 56}, 32, Engine::Color::black());
    // The three lines sit at 60, 0 and -60, so labels 56 high leave a gap of 4 between them.
    Engine::RectTransform::Of(line->transform())->SetAnchoredPosition({0, 60.0f - 60.0f * static_cast<float>(i)});
  }
  auto* preview = rect->gameObject()->AddComponent<ThingRoadSignBottomText>();
  // The areas find their fields only when they wake; a template never does.
  auto field = [&sign](std::size_t i) { return sign._roadSignTextAreas[i]->GetComponent<Engine::InputField>(); };
  // Indices 0 to 2 are read without a check, so the layout of this sign type must supply at least
  // three areas.
  preview->_dynamicText1 = field(0);
  preview->_dynamicText2 = field(1);
  preview->_dynamicText3 = field(2);
}

}  // namespace

void RoadSignUIBlueprints::BuildPopup(Engine::GameObject& root, int signType) {
  const RoadSignLayout layout = RoadSignLayout::Of(signType);
  const bool objectAddress = signType == Verifier::RNS_InpErr_Target_FCL_ObjectAddress;
  const float height = layout.plate.y + (objectAddress ? 560.0f : 360.0f);
  auto* popup = root.AddComponent<RoadSignUIPopup>();
  Engine::Transform* box = TownSignUIBuild::PopupFrame(root, *popup, {1040, height});
  popup->content = TownSignUIBuild::PlainLabel("Content", box, {0, height / 2 - 70}, {900, 80});
  popup->content->SetText("표지판에 들어갈 내용을 적어보세요");
  // The plate's top edge stays 150 below the frame's top. With a plate 300 high and no preview,
  // height is 660 and the centre lands at 330 - 150 - 150 = 30.
  const float plateY = height / 2 - 150 - layout.plate.y / 2;
  Engine::RectTransform* plate = UI::UIBuild::Child("RoadSignUI", box, layout.plate, {0, plateY});
  UI::UIBuild::Fill(*plate->gameObject(), layout.color);
  auto* sign = plate->gameObject()->AddComponent<RoadSignUI>();
  for (std::size_t i = 0; i < layout.areas.size(); ++i)
    sign->_roadSignTextAreas.emplace_back(BuildRoadSignArea(plate, static_cast<int>(i), layout.areas[i]));
  // The preview's centre goes 110 below the plate's lower edge; being 180 high, it starts 20 below
  // the plate.
  if (objectAddress) BuildThingRoadSignPreview(box, *sign, plateY - layout.plate.y / 2 - 110);
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, RoadSignUIPopup::kSaveCaption, {300, 100},
                                                 {0, -height / 2 + 80});
}

}  // namespace Plimora
