// Any text is laid out in the end, in reading order and at real positions. Its first byte chooses the settings.

#include <cmath>
#include <cstdlib>

#include "base/Logger.h"
#include "sorv/text/TextLayout.h"
#include "support/sorv/text/TextTest.h"

namespace vyx {
namespace {

// The input's first byte becomes layout settings and the rest marked text, which is laid out with
// this fixture's font, and the records that come out are then checked one by one.
struct Workshop {
  Workshop() {
    Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
    font->setMetrics(10, 10, 10);
    for (char32_t code = U' '; code <= U'~'; ++code) font->addChar({code, font->texture(), 0, 0, 10});
    for (const char32_t code : std::u32string_view(U"\tあ、。「」\uFFFD"))
      font->addChar({code, font->texture(), 0, 0, 10});
  }

  TestText display;
  Ref<BitmapFont> font = make<BitmapFont>(Texture::fromColor(10, 10));
};

void check(unsigned choice, std::string_view text) {
  const BitmapFont& font = *runLong<Workshop>().font;
  MarkedText marked;
  // Only a successful read must leave no "@[" behind; after a failed one the layout still runs.
  if (marked.readSafely(text) && marked.plainText().find("@[") == std::string::npos) std::abort();

  // The low three bits are switches and the upper five a size from 0 to 155: 43 gives 25, auto
  // scale, one line and a leading of 2.
  TextLayout::Settings settings((choice >> 3) * 5, 200, TextFormat("", 10), {.autoScale = (choice & 1) != 0});
  settings.onelineMode = (choice & 2) != 0;
  settings.leading = (choice & 4) != 0 ? -10 : 2;
  CharLocations records;
  TextLayout::run(font, marked, settings, records);
  int previous = -1;
  for (const CharLocationInfo& record : records) {
    // Indices may skip but never repeat. One NaN or infinity spoils the sum, so a single test
    // covers all three numbers.
    if (record.idx <= previous || record.waitCount < 0 || !std::isfinite(record.x + record.y + record.scale))
      std::abort();
    previous = record.idx;
  }
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0) vyx::check(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1});
  return 0;
}
