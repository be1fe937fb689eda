#pragma once

#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "platform/display/Image.h"
#include "platform/display/text/BitmapFont.h"

namespace vyx {

/// The battle's numbers, drawn from one digit atlas and one font description shared by seven styles. A style's
/// digits are the description's glyphs of the character codes plus the style's offset.
class NumberBitmapFontUtil {
public:
  struct Style {
    std::string_view name;
    std::int32_t offset;
  };
  static constexpr std::string_view VYX_FONT_CONFIG_PATH = "rsrc/atlas/vyx_font.xml";
  static constexpr std::string_view VYX_FONT_ATLAS = "vyxfont_atlas";
  /// By the attacking player's job.
  static constexpr Style DAMAGE_POPUP_ENEMY[] = {
      {"damage_font_red", 10}, {"damage_font_yellow", 0}, {"damage_font_blue", 20}, {"damage_font_green", 30}};
  static constexpr Style DAMAGE_POPUP_PLAYER = {"damage_font2", 40};
  static constexpr Style ROTATION_COUNT = {"rotationnum", 50};
  static constexpr Style HEAL_POPUP = {"recoveryfont", 60};

  using FontCallback = Callback<void(const Ref<BitmapFont>&)>;
  using ImagesCallback = Callback<void(const std::vector<Ref<Image>>&)>;

  /// Loads the description and the seven styles as one task of the queue.
  static void preloadForQuestScene(const Ref<TaskQueue>& queue);
  /// At once, inside the call, for a style that has loaded.
  static void getBitmapFont(const Style& style, FontCallback callback);
  /// One new image per character; a character without a glyph ends the list there.
  static void getCharImages(const std::string& text, const Style& style, ImagesCallback callback);
  static void dispose();
  /// Styles built in the run so far, for benchmarks and tests.
  static std::uint64_t builtCount();
};

}  // namespace vyx
