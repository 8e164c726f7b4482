// The document board's template: the board with its page panel, the reaction stand beside it, and
// their screen panels (full-screen button, reactions, the document viewer).
#include <array>

#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/campus/RndPlay.h"
#include "plimora/campus/RndPlayFeedBack.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;
using Place = TownPlaceBlueprints;

// Over the campus canvas, under the popups.
constexpr int kBoardSortingOrder = 20;
// Width and height start equal, so the proportions put on them later are the page's own: a 100 by
// 200 page doubles y and leaves x as it is.
constexpr Engine::Vector3 kPageScale = {1.6f, 1.6f, 1};
constexpr Engine::Color kMarkedCount = Engine::Color(1, 0.8f, 0.2f, 1);

// One row of the stand. Its place in the array below, not the value of its feed, picks the button,
// count and label: RndPlayInterest is 4 in the enumeration but stands third, at index 2.
struct Reaction {
  RndPlayFeed feed;
  const char* caption;
};
// In code order, as the counts are.
constexpr std::array<Reaction, RndPlayFeedBack::kReactions> kReactions = {{
    {RndPlayFeed::RndPlayLike, "좋아요"},
    {RndPlayFeed::RndPlayRecommend, "추천해요"},
    {RndPlayFeed::RndPlayInterest, "흥미로워요"},
    {RndPlayFeed::RndPlayUseful, "유용해요"},
    {RndPlayFeed::RndPlaySympathy, "공감해요"},
}};

Engine::MeshRenderer* BuildPage(Engine::Transform* parent) {
  Engine::GameObject* page = Engine::GameObject::Create("Page", parent);
  page->transform()->SetLocalPosition({0, 2.1f, 0});
  page->transform()->SetLocalScale(kPageScale);
  page->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  auto* renderer = page->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture")));
  // Shown once a page arrives.
  page->SetActive(false);
  return renderer;
}

// One canvas carries the full-screen button, the reaction panel and the viewer, so each is shown
// and hidden by its own object while the canvas stays active.
Engine::GameObject* BuildPanels(Engine::Transform* parent) {
  Engine::GameObject* canvas = Engine::GameObject::Create("RndPlayCanvas", parent);
  Build::Place(*canvas, {1920, 1080});
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(kBoardSortingOrder);
  canvas->AddComponent<Engine::GraphicRaycaster>();
  return canvas;
}

void BuildFullScreenButton(RndPlay& board, Engine::Transform* canvas) {
  Engine::Button* button = Build::MakeButton("FullScreenBtn", canvas, "전체화면", {240, 110}, {-200, 420});
  auto* rect = Engine::RectTransform::Of(button->transform());
  // Both anchors sit in the bottom right corner, so the offset of -200, 420 is taken from there
  // and holds at other screen widths.
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  button->onClick.AddPersistentListener([self = Engine::Ref<RndPlay>(&board)] {
    if (self) self->OnClickFullScreen();
  });
  button->gameObject()->SetActive(false);
  board._fullScreenObj = button->gameObject();
}

RndPlayFeedBtn* BuildReactionButton(Engine::Transform* panel, const Reaction& reaction, float x) {
  Engine::RectTransform* rect = Build::Child(reaction.caption, panel, {190, 120}, {x, -40});
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  Engine::RectTransform* normal = Build::StretchChild("Normal", rect);
  button->SetTargetGraphic(Build::Frame(*normal->gameObject(), Engine::Color(0.3f, 0.35f, 0.45f)));
  Engine::RectTransform* marked = Build::StretchChild("Highlight", rect);
  Build::Frame(*marked->gameObject(), kMarkedCount);
  marked->gameObject()->SetActive(false);
  // Built after the two frames, so the caption lies over whichever of them is shown.
  Build::MakeLabel("Text", rect, reaction.caption, {180, 110}, 30)->SetColor(Engine::Color::white());
  auto* look = rect->gameObject()->AddComponent<UI::HighlightButton>();
  look->_button = button;
  look->normalObj = normal->gameObject();
  look->highlightObj = marked->gameObject();
  look->isSetHighlightListener = false;
  // The stand's answer sets the look; the first showing must not undo it.
  look->isNomalStart = false;
  auto* feed = rect->gameObject()->AddComponent<RndPlayFeedBtn>();
  feed->_feed = reaction.feed;
  feed->_highlightBtn = look;
  button->onClick.AddPersistentListener([self = Engine::Ref<RndPlayFeedBtn>(feed)] {
    if (self) self->OnClickBtn();
  });
  return feed;
}

void BuildStandPanel(RndPlayFeedBack& stand, Engine::Transform* canvas) {
  Engine::RectTransform* panel = Build::Child("FeedbackPanel", canvas, {1100, 280}, {0, 170}, {0.5f, 0}, {0.5f, 0});
  Build::Fill(*panel->gameObject(), Engine::Color(0.1f, 0.12f, 0.18f, 0.92f));
  for (std::size_t k = 0; k < kReactions.size(); ++k) {
    // Five buttons 190 wide at steps of 220 leave gaps of 30: the centres run from -440 to 440,
    // and the outer edges at 535 stay inside the panel's half width of 550.
    const float x = -440 + 220 * float(k);
    stand._feedBtns[k] = BuildReactionButton(panel, kReactions[k], x);
    Engine::Text* count = Build::MakeLabel("Count", panel, "0", {190, 70}, 34);
    count->rectTransform()->SetAnchoredPosition({x, 80});
    auto* counter = count->gameObject()->AddComponent<RndPlayFeedCnt>();
    counter->_cnt = count;
    counter->_highlightColor = kMarkedCount;
    // Needs _cnt set above, as without a text the call does nothing; the count starts white, not
    // in the marked colour.
    counter->UpdateCntTextColor(false);
    stand._feedCnts[k] = counter;
  }
  panel->gameObject()->SetActive(false);
  // The panel, not the canvas, is what the stand hides; hiding the canvas would take the
  // full-screen button and the viewer with it.
  stand._uiObj = panel->gameObject();
}

RndPlayFeedBack* BuildStand(RndPlay& board, Engine::Transform* parent, Engine::Transform* canvas) {
  Engine::GameObject* stand = Engine::GameObject::Create("Stand", parent);
  stand->transform()->SetLocalPosition({2.2f, 0, 0});
  Place::Box("Body", stand->transform(), {1.1f, 1.2f, 0.4f}, Engine::Vector3::zero(), Engine::Color(0.35f, 0.4f, 0.55f));
  // Spans x 1.2 to 3.2 as seen from the board, whose own volume ends at x 1.2, so the two meet but
  // do not overlap; widening either makes a strip where both reach.
  Place::Collider(*stand, {2, 2.5f, 2.5f}, {0, 1.25f, -1}, true);
  auto* feedback = stand->AddComponent<RndPlayFeedBack>();
  feedback->_owner = &board;
  // Rows run down from 1.05 to 0.25 in the order of the panel's counts, since Init fills both with
  // the same index.
  for (std::size_t k = 0; k < kReactions.size(); ++k) {
    Engine::TextMesh* label = Place::Label(stand->transform(), 1.05f - 0.2f * float(k));
    // Half the body's depth of 0.4 is 0.2, so -0.21 puts the text just in front of its face and
    // not inside it.
    label->transform()->SetLocalPosition({0, 1.05f - 0.2f * float(k), -0.21f});
    label->SetText("0");
    feedback->_modelCntTexts[k] = label;
  }
  BuildStandPanel(*feedback, canvas);
  return feedback;
}

}  // namespace

void RndPlay::BuildTemplate(Engine::GameObject& root) {
  auto* board = root.AddComponent<RndPlay>();
  Place::Box("Post", root.transform(), {0.15f, 1.3f, 0.15f}, {0, 0, 0.05f}, Engine::Color(0.4f, 0.4f, 0.45f));
  Place::Collider(root, {2.4f, 3, 2.5f}, {0, 1.5f, -1}, true);
  board->_renderer = BuildPage(root.transform());
  Engine::GameObject* canvas = BuildPanels(root.transform());
  BuildFullScreenButton(*board, canvas->transform());
  board->_rndPlayUI = BuildStand(*board, root.transform(), canvas->transform());
  // Added last to the canvas, so the open viewer lies over the full-screen button and the reaction
  // panel.
  board->_pdfViewer = ZurIduzPDFViewer::BuildTemplate(Build::StretchChild("PDFViewer", canvas->transform()), true);
}

}  // namespace Plimora
