/*
 * Builds one bitmap font per number style out of a shared font description and the style's own
 * region of the digit atlas, and keeps the results in a cache keyed by style name. Preloading
 * reads the description once, builds the listed styles and reports its queue task done after the
 * last of them. A later request is answered from the cache, or goes through the same load step
 * first. Turning a text into images starts with such a request, so its callback can run inside the
 * call or later.
 */
#include "scene/quest/ui/NumberBitmapFontUtil.h"

#include <map>

#include "base/Logger.h"
#include "base/Xml.h"
#include "layout/TextureCollector.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

struct Fonts {
  // Empty until the XML has been read; a font can be built only while it is set.
  std::optional<Xml> description;
  std::map<std::string, Ref<BitmapFont>, std::less<>> cache;
  // Counts every build, rebuilds included; dispose() leaves it as it is.
  std::uint64_t built = 0;
};

Fonts& fonts() {
  return runLong<Fonts>();
}

// The red style, for example, gives "vyxfont_atlas@damage_font_red".
std::string regionOf(const NumberBitmapFontUtil::Style& style) {
  return std::string(NumberBitmapFontUtil::VYX_FONT_ATLAS) + "@" + std::string(style.name);
}

/// Builds the style's font once its region and the description are there.
void load(const NumberBitmapFontUtil::Style& style, Action done) {
  const auto build = [style, done](const Ref<Texture>& region) {
    ++fonts().built;
    auto font = make<BitmapFont>(region, *fonts().description);
    fonts().cache[std::string(style.name)] = font;
    done();
  };
  const auto withDescription = [style, build] {
    TextureCollector::loadTexture(regionOf(style), bindStatic(build), TextureCollector::CACHEMODE_GLOBAL);
  };
  // With the description at hand only the region has to load; otherwise the file is read first and
  // the region follows.
  if (fonts().description) return withDescription();
  RsrcManager::getInstance().loadByteArray(std::string(NumberBitmapFontUtil::VYX_FONT_CONFIG_PATH),
                                           bindStatic([withDescription](const Bytes& bytes) {
                                             fonts().description = Xml::parse(asText(bytes));
                                             withDescription();
                                           }));
}

constexpr NumberBitmapFontUtil::Style ALL[] = {NumberBitmapFontUtil::DAMAGE_POPUP_ENEMY[0],
                                               NumberBitmapFontUtil::DAMAGE_POPUP_ENEMY[1],
                                               NumberBitmapFontUtil::DAMAGE_POPUP_ENEMY[2],
                                               NumberBitmapFontUtil::DAMAGE_POPUP_ENEMY[3],
                                               NumberBitmapFontUtil::DAMAGE_POPUP_PLAYER,
                                               NumberBitmapFontUtil::ROTATION_COUNT,
                                               NumberBitmapFontUtil::HEAL_POPUP};

}  // namespace

void NumberBitmapFontUtil::preloadForQuestScene(const Ref<TaskQueue>& queue) {
  const Action done = queue->doneCallback();
  queue->addTask(bindStatic([done] {
    // Anew each time: the description is read again and every style rebuilt.
    fonts().description.reset();
    // Shared by the callbacks of all styles: it starts at 7, and the build that brings it to 0
    // finishes the task, in whatever order the regions arrive.
    auto remaining = std::make_shared<int>(static_cast<int>(std::size(ALL)));
    const Action one = bindStatic([done, remaining] {
      if (--*remaining == 0) done();
    });
    RsrcManager::getInstance().loadByteArray(std::string(VYX_FONT_CONFIG_PATH), bindStatic([one](const Bytes& bytes) {
                                               fonts().description = Xml::parse(asText(bytes));
                                               // The description is set before this loop, so load()
                                               // does not read the file again. Each new font
                                               // replaces the one cached under its name; until then
                                               // the older one is still handed out.
                                               for (const Style& style : ALL) load(style, one);
                                             }));
  }));
}

std::uint64_t NumberBitmapFontUtil::builtCount() {
  return fonts().built;
}

void NumberBitmapFontUtil::getBitmapFont(const Style& style, FontCallback callback) {
  const auto found = fonts().cache.find(style.name);
  if (found != fonts().cache.end()) return callback(found->second);
  // load() reports only that it is done, so the font is looked up in the cache a second time.
  load(style, bindStatic([style, callback] {
         const auto built = fonts().cache.find(style.name);
         if (built != fonts().cache.end()) callback(built->second);
       }));
}

void NumberBitmapFontUtil::getCharImages(const std::string& text, const Style& style, ImagesCallback callback) {
  getBitmapFont(style, bindStatic([text, style, callback](const Ref<BitmapFont>& font) {
                  std::vector<Ref<Image>> images;
                  for (const char c : text) {
                    // The offset picks the style's digits: '5' is code 53, so the red style with
                    // offset 10 asks for glyph 63 and the yellow one with offset 0 for glyph 53.
                    const BitmapChar* glyph = font->getChar(static_cast<char32_t>(c + style.offset));
                    if (!glyph) {
                      Logger::error("getCharImages error {}, {}, {}", text, font->name(), std::string(style.name));
                      // The images made so far still go to the callback: "1x2" without a glyph for
                      // 'x' yields the image of "1" alone.
                      break;
                    }
                    images.push_back(make<Image>(glyph->texture));
                  }
                  callback(images);
                }));
}

void NumberBitmapFontUtil::dispose() {
  fonts().cache.clear();
  fonts().description.reset();
}

}  // namespace vyx
