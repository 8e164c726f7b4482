#include "plimora/education/RoadSignUIBlueprints.h"

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignUI.h"
#include "plimora/education/RoadSignUIPopup.h"
#include "plimora/education/ThingRoadSignBottomText.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownSignUIBuild.h"

namespace Plimora {
namespace {

using Verifier = RoadNameAddressVerifier;

// One line of a sign: what it holds, where the sign shows it, how many characters fit on one line
// and its font sizes on one line and on two.
struct SignArea {
  const char* hint;
  Engine::Vector2 at;
  Engine::Vector2 size;
  int limit;
  int singleFont;
  int multiFont;
};

struct SignLayout {
  Engine::Vector2 plate;
  Engine::Color color;
  std::vector<SignArea> areas;
};

constexpr Engine::Color kRoadNameBlue{0.05f, 0.24f, 0.55f, 1};
constexpr Engine::Color kBuildingBlue{0.10f, 0.36f, 0.70f, 1};
constexpr Engine::Color kGovernmentNavy{0.08f, 0.16f, 0.36f, 1};
constexpr Engine::Color kCulturalBrown{0.45f, 0.27f, 0.14f, 1};
constexpr Engine::Color kFacilityYellow{0.95f, 0.74f, 0.10f, 1};

SignLayout RoadSignLayoutOf(int signType) {
  switch (signType) {
    case Verifier::RNS_InpErr_Target_BNS_Governmet:
      return {{560, 300}, kGovernmentNavy, {{"건물번호", {0, 50}, {480, 130}, 5, 96, 64}, {"도로명", {0, -90}, {480, 80}, 8, 40, 30}}};
    case Verifier::RNS_InpErr_Target_BNS_Curtural:
      return {{560, 300}, kCulturalBrown, {{"건물번호", {0, 50}, {480, 130}, 5, 96, 64}, {"도로명", {0, -90}, {480, 80}, 8, 40, 30}}};
    case Verifier::RNS_InpErr_Target_FCL_ObjectAddress:
      return {{700, 300}, kFacilityYellow,
              {{"도로명", {-110, 70}, {440, 90}, 8, 48, 34}, {"건물번호", {230, 70}, {200, 90}, 5, 48, 34},
               {"사물 이름", {0, -70}, {620, 90}, 10, 44, 32}}};
    case Verifier::RNS_InpErr_Target_RNS_Start:
      return {{900, 260}, kRoadNameBlue,
              {{"도로명", {0, 40}, {760, 120}, 8, 80, 54}, {"시작 번호", {-200, -80}, {240, 70}, 5, 40, 30},
               {"끝 번호", {200, -80}, {240, 70}, 5, 40, 30}}};
    case Verifier::RNS_InpErr_Target_RNS_End:
      return {{900, 260}, kRoadNameBlue,
              {{"시작 번호", {-200, -80}, {240, 70}, 5, 40, 30}, {"끝 번호", {200, -80}, {240, 70}, 5, 40, 30},
               {"도로명", {0, 40}, {760, 120}, 8, 80, 54}}};
    case Verifier::RNS_InpErr_Target_RNS_Bidirectional:
      return {{960, 220}, kRoadNameBlue,
              {{"왼쪽 번호", {-370, 0}, {180, 90}, 4, 44, 32}, {"도로명", {0, 0}, {520, 130}, 8, 80, 54},
               {"오른쪽 번호", {370, 0}, {180, 90}, 4, 44, 32}}};
    case Verifier::RNS_InpErr_Target_RNS_Forward:
      return {{900, 260}, kRoadNameBlue,
              {{"도로명", {-90, 40}, {600, 120}, 8, 80, 54}, {"끝 번호", {330, 40}, {180, 90}, 5, 44, 32},
               {"현재 번호", {-90, -80}, {240, 70}, 5, 40, 30}}};
    case Verifier::RNS_InpErr_Target_FCL_NationalCode:
      return {{700, 300}, kFacilityYellow,
              {{"지점 이름", {0, 70}, {620, 90}, 10, 48, 34}, {"국가지점번호", {0, -60}, {620, 110}, 14, 56, 40}}};
    case Verifier::RNS_InpErr_Target_FCL_BaseNumber:
      return {{560, 300}, kFacilityYellow, {{"도로명", {0, 70}, {480, 90}, 8, 44, 32}, {"기초번호", {0, -50}, {480, 130}, 5, 90, 60}}};
    case Verifier::RNS_InpErr_Target_BNS_Residental:
      return {{520, 320}, kBuildingBlue, {{"도로명", {0, 80}, {440, 80}, 8, 40, 30}, {"건물번호", {0, -50}, {440, 150}, 5, 104, 70}}};
    default:
      return {{560, 300}, kBuildingBlue, {{"도로명", {0, 80}, {480, 80}, 8, 40, 30}, {"건물번호", {0, -50}, {480, 150}, 5, 104, 70}}};
  }
}

Engine::Text* RoadSignPlateLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, int fontSize,
                                 Engine::Color color) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, "", size, fontSize);
  label->SetColor(color);
  label->SetSupportRichText(false);  // users' text, shown as typed
  label->SetRaycastTarget(false);
  return label;
}

RoadSignTextArea* BuildRoadSignArea(Engine::Transform* plate, int index, const SignArea& spec) {
  Engine::RectTransform* rect = UI::UIBuild::Child("Line" + std::to_string(index + 1), plate, spec.size, spec.at);
  UI::UIBuild::Fill(*rect->gameObject(), Engine::Color(1, 1, 1, 0.15f));
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  field->SetTextComponent(RoadSignPlateLabel("Text", rect, spec.size, spec.singleFont, Engine::Color::white()));
  Engine::Text* hint = RoadSignPlateLabel("Placeholder", rect, spec.size, 30, Engine::Color(1, 1, 1, 0.55f));
  hint->SetText(spec.hint);
  field->SetPlaceholder(hint);
  auto* area = rect->gameObject()->AddComponent<RoadSignTextArea>();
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
    Engine::RectTransform::Of(line->transform())->SetAnchoredPosition({0, 60.0f - 60.0f * static_cast<float>(i)});
  }
  auto* preview = rect->gameObject()->AddComponent<ThingRoadSignBottomText>();
  // The areas find their fields only when they wake; a template never does.
  auto field = [&sign](std::size_t i) { return sign._roadSignTextAreas[i]->GetComponent<Engine::InputField>(); };
  preview->_dynamicText1 = field(0);
  preview->_dynamicText2 = field(1);
  preview->_dynamicText3 = field(2);
}

}  // namespace

void RoadSignUIBlueprints::BuildPopup(Engine::GameObject& root, int signType) {
  const SignLayout layout = RoadSignLayoutOf(signType);
  const bool objectAddress = signType == Verifier::RNS_InpErr_Target_FCL_ObjectAddress;
  const float height = layout.plate.y + (objectAddress ? 560.0f : 360.0f);
  auto* popup = root.AddComponent<RoadSignUIPopup>();
  Engine::Transform* box = TownSignUIBuild::PopupFrame(root, *popup, {1040, height});
  popup->content = TownSignUIBuild::PlainLabel("Content", box, {0, height / 2 - 70}, {900, 80});
  popup->content->SetText("표지판에 들어갈 내용을 적어보세요");
  const float plateY = height / 2 - 150 - layout.plate.y / 2;
  Engine::RectTransform* plate = UI::UIBuild::Child("RoadSignUI", box, layout.plate, {0, plateY});
  UI::UIBuild::Fill(*plate->gameObject(), layout.color);
  auto* sign = plate->gameObject()->AddComponent<RoadSignUI>();
  for (std::size_t i = 0; i < layout.areas.size(); ++i)
    sign->_roadSignTextAreas.emplace_back(BuildRoadSignArea(plate, static_cast<int>(i), layout.areas[i]));
  if (objectAddress) BuildThingRoadSignPreview(box, *sign, plateY - layout.plate.y / 2 - 110);
  popup->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, RoadSignUIPopup::kSaveCaption, {300, 100},
                                                 {0, -height / 2 + 80});
}

}  // namespace Plimora
