/*
 * Fills a popup with one cell per picture by cloning a hidden template cell. RegisterTemplate
 * wires the cell, the grid and the default pictures into the template, and Awake passes those
 * pictures to CreateImage the first time. The list of made cells doubles as the mark that the work
 * is done.
 */
#include "plimora/world/PlimoraUIWiseSayingPopup.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void PlimoraUIWiseSayingPopup::Awake() {
  UI::PlimoraUIConfirmCancelPopup::Awake();
  // A copy of a filled popup brings its cells and its list along, so the empty check keeps it from
  // adding a second set.
  if (wiseSayingImageList.empty()) CreateImage(defaultImageList);
}

// Appends to the cells already there, so a second call with the same pictures doubles them. A null
// picture still gets a cell, which keeps the clone's own name.
void PlimoraUIWiseSayingPopup::CreateImage(const std::vector<std::shared_ptr<Engine::Sprite>>& images) {
  if (!wiseSayingCellPreafab || !contentTrans) return;
  for (const auto& image : images) {
    Engine::GameObject* cell = Engine::Instantiate(wiseSayingCellPreafab.get(), contentTrans.get(), false);
    // The template cell is inactive and so are its clones until this call.
    cell->SetActive(true);
    if (auto* picture = cell->GetComponentInChildren<Engine::Image>(true)) picture->SetSprite(image);
    if (image) cell->SetName(image->name());
    wiseSayingImageList.emplace_back(cell);
  }
}

namespace {

// The pictures are art of the app; these stand for them until it ships them.
std::vector<std::shared_ptr<Engine::Sprite>> Pictures() {
  std::vector<std::shared_ptr<Engine::Sprite>> pictures;
  const Engine::Color tints[] = {{0.98f, 0.93f, 0.8f, 1}, {0.85f, 0.93f, 0.98f, 1}, {0.9f, 0.98f, 0.86f, 1}};
  int index = 1;
  for (const Engine::Color& tint : tints) {
    auto texture = std::make_shared<Engine::Texture2D>(16, 16);
    // One colour per pixel: 16 x 16 = 256.
    texture->SetPixels(std::vector<Engine::Color>(256, tint));
    texture->Apply();
    auto sprite = Engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f});
    // Gives WiseSaying_01 to WiseSaying_03, which CreateImage passes on as the cell names.
    sprite->SetName("WiseSaying_0" + std::to_string(index++));
    pictures.push_back(sprite);
  }
  return pictures;
}

}  // namespace

void PlimoraUIWiseSayingPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, [](Engine::GameObject& root) {
    UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(root, [](Engine::GameObject& frame) {
      auto* popup = frame.AddComponent<PlimoraUIWiseSayingPopup>();
      Engine::Transform* box = frame.transform()->Find("Box");
      Engine::RectTransform* content = UI::UIBuild::Child("Content", box, {740, 420});
      content->SetSiblingIndex(1);
      auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
      grid->SetCellSize({220, 220});
      popup->contentTrans = content;
      // The template cell hangs under the frame, not under the content, so the grid neither places
      // it nor counts it as a picture.
      Engine::GameObject* cell = UI::UIBuild::Child("WiseSayingCell", frame.transform(), {220, 220})->gameObject();
      cell->AddComponent<Engine::Image>();
      cell->SetActive(false);
      popup->wiseSayingCellPreafab = cell;
      popup->defaultImageList = Pictures();
      return popup;
    });
  });
}

}  // namespace Plimora
