/*
 * Builds a set of labelled markers from a CSV file without a header and centres it under the
 * loader's object. Load runs Build, which reads the rows, makes one marker per usable row from a
 * template and ends in OnLoad. The object stays inactive while this goes on and is shown by
 * OnLoad, or by OnAnchored when the context asks for that. The context hears of the end once per
 * Load: from OnLoad on success, from Load on failure.
 */
#include "plimora/space/NumPointLoader.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/space/CenteredCollider.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/ModelData.h"
#include "plimora/space/NumPointController.h"

namespace ZARARezaz {
namespace {

// The whole text has to be a number: "1.5" is accepted, while "1.5m", " 1.5", "+1.5" and an empty
// text give none.
std::optional<float> Coordinate(const CSVReader::Value& value) {
  float out = 0;
  const std::string text = CSVReader::ToText(value);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

}  // namespace

Engine::Status NumPointLoader::Load(const std::string& path, std::shared_ptr<NumPointData> npData) {
  // Without options the defaults of NumPointData apply.
  const NumPointData data = npData ? *npData : NumPointData();
  Engine::Status status = Build(path, data);
  if (!status.ok()) {
    Engine::Debug::LogError("NumPointLoader: " + path + ": " + status.ToString());
    // A failed set ends this item of the load as well: the load must not wait for it.
    if (loadContext) loadContext->ReportFinished();
  }
  return status;
}

Engine::Status NumPointLoader::Build(const std::string& path, const NumPointData& npData) {
  // Hidden before anything can fail, so each early return below leaves the object inactive.
  gameObject()->SetActive(false);
  Engine::Result<CSVReader::Rows> rows = CSVReader::ReadWithoutHeaderFromFile(path);
  if (!rows) return rows.status();
  points = std::move(*rows);
  pointObjects.clear();
  // The root is named after the file without folder and extension: "sets/seats.csv" gives "seats".
  rootObject = Engine::GameObject::Create(std::filesystem::path(path).stem().string());
  const auto* pointTemplate = Plimora::ResourceManager::Load<Engine::GameObject>(tempObjName, ".blueprint");
  if (pointTemplate == nullptr) return Engine::Status(Engine::StatusCode::NotFound, "no marker template " + tempObjName);
  if (Engine::Status made = createPointObjects(*rootObject, *pointTemplate, points, npData); !made.ok()) return made;
  return OnLoad(npData);
}

Engine::Status NumPointLoader::createPointObjects(Engine::GameObject& root, const Engine::GameObject& pointTemplate,
                                                  const CSVReader::Rows& pts, const NumPointData& data) {
  for (const CSVReader::Row& row : pts) {
    // A row without exactly four fields is passed over, but a four-field row with a bad coordinate
    // fails the whole set.
    if (row.size() != 4) continue;
    const std::string label = CSVReader::ToText(row[0]);
    const std::optional<float> x = Coordinate(row[1]), y = Coordinate(row[2]), z = Coordinate(row[3]);
    if (!x || !y || !z) return Engine::Status(Engine::StatusCode::Malformed, "point " + label + " is not at numbers");
    Engine::GameObject* marker = Engine::Instantiate(&pointTemplate, root.transform());
    marker->SetName(label);
    // With a scaleFactor of 0.5 the point (2, 4, 6) is placed at (1, 2, 3).
    marker->transform()->SetPosition(Engine::Vector3(*x, *y, *z) * data.scaleFactor);
    auto* controller = marker->GetComponent<NumPointController>();
    if (controller == nullptr) return Engine::Status(Engine::StatusCode::NotFound, "the marker has no NumPointController");
    controller->ChangeText(label);
    controller->ChangePointColor(data.colorPoint);
    controller->ChangeTextColor(data.colorText);
    pointObjects.emplace_back(marker);
  }
  return {};
}

Engine::Status NumPointLoader::OnLoad(const NumPointData& npData) {
  Engine::Debug::Log("Points loaded.");
  // Centring comes before showing and reporting. If it fails, this returns without a report and
  // Load makes the only one.
  if (Engine::Status centred = ResetForInteraction(*rootObject, npData); !centred.ok()) return centred;
  if (!isForceShowOnAnchored()) gameObject()->SetActive(true);
  if (loadContext) loadContext->ReportFinished();
  return {};
}

Engine::Status NumPointLoader::ResetForInteraction(Engine::GameObject& go, const NumPointData& npData) {
  return CenterUnder(*gameObject(), go, npData.useCollider);
}

void NumPointLoader::OnAnchored() {
  // Without the forced flag OnLoad has already shown the set, so there is nothing to do here.
  if (isForceShowOnAnchored()) gameObject()->SetActive(true);
}

// A loader without a context counts as not forced and shows its points as soon as they are loaded.
bool NumPointLoader::isForceShowOnAnchored() const { return loadContext && loadContext->forcedShowOnAnchored; }

}  // namespace ZARARezaz
