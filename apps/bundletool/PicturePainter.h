// PicturePainter: the app's built-in pictures (default profile and outfit pictures, the NPCs'
// portraits, the loading pictures), painted from a table of shapes and palette colours rather than
// kept as image files. A figure is a list of filled ellipses and rectangles in picture fractions
// (x right, y up); each shape names a colour role, which a picture maps to one of the palette's
// colours (an unmapped role is taken as a palette name itself):
//   {"palette": {"sky": "#CFE0F7", "slate": "#5C73A8"},
//    "figures": {"person": [{"kind": "ellipse", "at": [0.5, 0.6, 0.18, 0.18], "color": "body"}]},
//    "pictures": [{"file": "_Local/Sprites/DefaultProfileImg.png", "width": 256, "height": 256,
//                  "backdrop": ["sky"], "round": true, "figure": "person", "colors": {"body": "slate"}}]}
// An ellipse is at [centre x, centre y, radius x, radius y], a rectangle at [left, bottom, right,
// top]; "backdrop" is one colour or two (top to bottom); a round picture is clear outside its
// inscribed ellipse. Stateless.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

struct PictureShape {
  std::string kind = "ellipse";  // "ellipse" or "rect"
  std::vector<float> at;
  std::string color;
  float alpha = 1;
};

struct PictureSpec {
  std::string file;  // a path inside the output folder, ending in ".png"
  int width = 256, height = 256;
  std::vector<std::string> backdrop;
  bool round = false;
  std::string figure;  // none: the backdrop alone
  std::map<std::string, std::string> colors;
};

struct PictureTable {
  std::map<std::string, std::string> palette;
  std::map<std::string, std::vector<PictureShape>> figures;
  std::vector<PictureSpec> pictures;
};

class PicturePainter {
 public:
  // Null with the reason for an unknown figure, shape kind or colour, or a bad size.
  static std::shared_ptr<Engine::Texture2D> Paint(const PictureTable& table, const PictureSpec& picture,
                                                  std::string& error);
  static std::optional<PictureTable> ReadTable(const std::string& json, std::string& error);
};
