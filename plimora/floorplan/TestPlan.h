// TestPlan: writes floor-plan vector texts for the tests, the fuzz seeds and the benchmark: walls,
// doorways and symbols by their plan coordinates (x <= 0, z >= 0), plain with the "pspace" marker
// first. Not used by the product. Any thread.
//
//   TestPlan plan(100);
//   plan.Wall("w1", "r1", {-100, 100}, {-440, 100});
//   std::string text = plan.Text();
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Plimora {

// Each call appends one JSON object to the text of its own list and returns the plan, so calls can
// be chained in any order; Text joins the four lists without changing them. Ids and colors go in
// unescaped, so they must not hold quotes or backslashes.
class TestPlan {
 public:
  using XZ = std::pair<float, float>;

  // The scale is written out as given; coordinates are not multiplied by it.
  explicit TestPlan(float scale) : scale_(scale) {}

  // The walls array stays empty even when walls are added: a wall names its room in its own entry.
  TestPlan& Room(std::string_view id, int roomType = 2) {
    Add(rooms_, "{\"roomID\":\"" + std::string(id) + "\",\"roomType\":" + std::to_string(roomType) +
                    ",\"walls\":[],\"center\":[0,0,0]}");
    return *this;
  }
  TestPlan& Wall(std::string_view id, std::string_view room, XZ start, XZ end, std::string_view color = "#a0a0a0") {
    Add(walls_, "{\"wallID\":\"" + std::string(id) + "\",\"room\":\"" + std::string(room) +
                    "\",\"startPos\":" + Pos(start) + ",\"endPos\":" + Pos(end) + ",\"thickness\":10,\"hexColor\":\"" +
                    std::string(color) + "\"}");
    return *this;
  }
  // endPos repeats startPos, so a door's extent shows in orientation and length alone.
  TestPlan& Door(std::string_view id, std::string_view color, XZ start, XZ orientation, float length, int doorCnt = 1,
                 bool entrance = false) {
    Add(doors_, "{\"doorID\":\"" + std::string(id) + "\",\"startPos\":" + Pos(start) + ",\"endPos\":" + Pos(start) +
                    ",\"orientation\":" + Pos(orientation) + ",\"hexColor\":\"" + std::string(color) +
                    "\",\"doorCnt\":" + std::to_string(doorCnt) + ",\"length\":" + std::to_string(length) +
                    ",\"isEntrance\":" + (entrance ? "true" : "false") + "}");
    return *this;
  }
  TestPlan& Symbol(std::string_view id, std::string_view room, std::string_view color, XZ pos, int width, int height) {
    Add(symbols_, "{\"symbolID\":\"" + std::string(id) + "\",\"roomID\":\"" + std::string(room) + "\",\"pos\":" +
                      Pos(pos) + ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                      ",\"forward\":[0,0,1],\"hexColor\":\"" + std::string(color) + "\"}");
    return *this;
  }

  // Lists that were never added to come out as [], so an empty plan is still valid JSON.
  std::string Text() const {
    return "{\"format\":\"pspace\",\"scale\":" + std::to_string(scale_) + ",\"rooms\":[" + rooms_ + "],\"walls\":[" +
           walls_ + "],\"doorways\":[" + doors_ + "],\"symbols\":[" + symbols_ + "]}";
  }

 private:
  // The middle coordinate is fixed at 0: {-100, 100} becomes [-100.000000,0,100.000000].
  static std::string Pos(XZ p) { return "[" + std::to_string(p.first) + ",0," + std::to_string(p.second) + "]"; }
  // The comma goes before each item but the first, so no list ends in one.
  static void Add(std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; }

  float scale_;
  std::string rooms_, walls_, doors_, symbols_;
};

}  // namespace Plimora
