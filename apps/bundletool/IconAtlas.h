// IconAtlas: the pictures of the interface, made from the table a bundle source keeps in its
// "skin.json" rather than drawn as files: icons are glyphs of an icon font (named as the font's
// ligatures name them, e.g. "close", or as "U+E5CD"), painted in a colour of the table's palette;
// frames are rounded rectangles in white, nine-sliced, for buttons, panels and cells to tint. All go
// into one atlas image, and each sprite path of the table becomes a sprite file cut from it:
//   {"font": ".../MaterialIcons-Regular.ttf", "atlas": "sprites/ui/skin.png", "iconPixels": 96,
//    "palette": {"ink": "#3A3F58"},
//    "icons": [{"sprite": "Sprites/UI/Icons/CloseButton", "glyph": "close", "color": "ink"}],
//    "frames": [{"sprite": "Sprites/UI/Frames/Button", "radius": 28}]}
// Stage copies such a source folder into the staging folder (StagedSource) and adds the atlas and
// the sprites to it; a folder without the table is used as it stands. Stateless; main thread.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

struct SkinIcon {
  std::string sprite, glyph, color;
};

struct SkinFrame {
  std::string sprite;
  int radius = 24;
};

struct SkinTable {
  std::string font, atlas;
  int iconPixels = 96;
  std::map<std::string, std::string> palette;
  std::vector<SkinIcon> icons;
  std::vector<SkinFrame> frames;
};

class IconAtlas {
 public:
  struct Cut {
    std::string sprite;  // the table's sprite path
    int x = 0, y = 0, width = 0, height = 0, border = 0;  // pixels from the lower left
  };
  struct Made {
    std::shared_ptr<Engine::Texture2D> atlas;
    std::vector<Cut> cuts;
  };

  // Null with the reason for a glyph the font lacks, a colour the palette lacks or a bad frame.
  static std::optional<Made> Render(const SkinTable& table, std::string& error);
  static std::optional<std::filesystem::path> Stage(const std::filesystem::path& source,
                                                    const std::filesystem::path& stagingFolder, std::string& error);
  // The sprite file's path in the bundle source: the sprite path in lower case, ".sprite" added.
  static std::string SpriteFile(const std::string& spritePath);
};
