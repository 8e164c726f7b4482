#include "plimora/floorplan/VectorLoader.h"

#include <string>
#include <system_error>

#include "engine/json/Json.h"
#include "engine/math/ColorUtility.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/UtilEncryption.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/WholeFile.h"

namespace Plimora {
namespace {

Engine::Color ParseColor(std::string_view code) {
  Engine::Color color{0, 0, 0, 0};
  if (!Engine::ColorUtility::TryParseHtmlString(code, color)) color = Engine::Color{0, 0, 0, 0};
  return color;
}

// A null list entry is a record the file does not have: the step fails on it.
template <class T>
Engine::Status Present(const std::shared_ptr<T>& record, std::string_view list) {
  if (record) return {};
  return Engine::Status(Engine::StatusCode::WrongKind, "null entry in " + std::string(list));
}

// Fills `to` from a position array, or fails as float2Vec3 does.
Engine::Status Assign(const std::vector<float>& from, Engine::Vector3& to) {
  Engine::Result<Engine::Vector3> vector = VectorLoader::float2Vec3(from);
  if (!vector) return vector.status();
  to = *vector;
  return {};
}

Engine::Status WallStep(const std::shared_ptr<WallInfo>& wall, std::string_view list) {
  Engine::Status step = Present(wall, list);
  if (step.ok()) step = Assign(wall->startPos, wall->startPosV3);
  if (step.ok()) step = Assign(wall->endPos, wall->endPosV3);
  if (step.ok()) wall->colorC = ParseColor(wall->hexColor);
  return step;
}

Engine::Status DoorStep(const std::shared_ptr<DoorInfo>& door) {
  Engine::Status step = Present(door, "doorways");
  if (step.ok()) step = Assign(door->startPos, door->startPosV3);
  if (step.ok()) step = Assign(door->endPos, door->endPosV3);
  if (step.ok()) step = Assign(door->orientation, door->orientationV3);
  if (step.ok()) door->colorC = ParseColor(door->hexColor);
  return step;
}

Engine::Status SymbolStep(const std::shared_ptr<SymbolInfo>& symbol) {
  Engine::Status step = Present(symbol, "symbols");
  if (step.ok()) step = Assign(symbol->pos, symbol->posV3);
  if (step.ok()) step = Assign(symbol->forward, symbol->forwardV3);
  if (step.ok()) symbol->colorC = ParseColor(symbol->hexColor);
  return step;
}

}  // namespace

Engine::Result<bool> VectorLoader::LoadVector(const std::filesystem::path& _filename,
                                              std::optional<std::string_view> encKey) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(_filename, error)) return false;
  Engine::Result<ZARARezaz::FileBytes> file = ZARARezaz::WholeFile::Read(_filename);
  if (!file) return file.status();
  std::string text(file->text());
  if (encKey && !ZARARezaz::UtilIO::IsReadableVector(text)) {
    Engine::Result<std::string> plain = ZARARezaz::UtilEncryption::DecryptPython(text, *encKey);
    if (!plain) return plain.status();
    text = std::move(*plain);
  }
  Engine::Result<Floorplan3DInfo> record = Engine::Json::FromJson<Floorplan3DInfo>(text);
  if (!record) return record.status();
  plf = std::make_shared<Floorplan3DInfo>(std::move(*record));
  if (Engine::Status derived = SetLocalVariables(); !derived.ok()) return derived;
  return true;
}

Engine::Result<std::shared_ptr<Floorplan3DInfo>> VectorLoader::GetVectorInfo(const std::filesystem::path& path,
                                                                             std::optional<std::string_view> encKey) {
  Engine::Result<bool> read = LoadVector(path, encKey);
  if (!read) return read.status();
  return plf;
}

Engine::Result<Engine::Vector3> VectorLoader::float2Vec3(const std::vector<float>& arrays) {
  if (arrays.size() < 3)
    return Engine::Status(Engine::StatusCode::OutOfRange,
                          "a position needs three numbers, found " + std::to_string(arrays.size()));
  return Engine::Vector3(arrays[0], arrays[1], arrays[2]);
}

// The order is the file's: rooms with their own walls, the origin lists, the doorways, the walls and
// the symbols; a failing entry leaves the ones after it unfilled.
Engine::Status VectorLoader::SetLocalVariables() {
  for (const std::shared_ptr<RoomInfo>& room : plf->rooms) {
    Engine::Status own = Present(room, "rooms");
    if (own.ok()) own = Assign(room->center, room->centerV3);
    if (!own.ok()) return own;
    room->roomTypeEnum = static_cast<RoomType>(room->roomType);
    for (const std::shared_ptr<WallInfo>& wall : room->walls)
      if (Engine::Status step = WallStep(wall, "room walls"); !step.ok()) return step;
  }
  for (const std::shared_ptr<WallInfo>& wall : plf->originWalls)
    if (Engine::Status step = WallStep(wall, "originWalls"); !step.ok()) return step;
  for (const auto* doors : {&plf->originDoors, &plf->doorways})
    for (const std::shared_ptr<DoorInfo>& door : *doors)
      if (Engine::Status step = DoorStep(door); !step.ok()) return step;
  for (const std::shared_ptr<WallInfo>& wall : plf->walls)
    if (Engine::Status step = WallStep(wall, "walls"); !step.ok()) return step;
  for (const std::shared_ptr<SymbolInfo>& symbol : plf->symbols)
    if (Engine::Status step = SymbolStep(symbol); !step.ok()) return step;
  return {};
}

}  // namespace Plimora
