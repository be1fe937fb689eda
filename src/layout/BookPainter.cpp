/*
 * Paints book pictures in layers from named regions of one atlas bitmap. The constructor indexes
 * the regions by name, `framed` lays the frame and then the art on a fresh bitmap, and the paint
 * methods put the marks on top. Later layers cover earlier ones, so the order of the calls
 * matters.
 */
#include "layout/BookPainter.h"

#include <fmt/core.h>

#include <bit>

#include "base/Logger.h"
#include "layout/BookImageCreator.h"
#include "protocol/VyxConstants.h"

namespace vyx {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr Point RARITY_PLACE{61, 0};
constexpr int CLASS_MARK_SIZE = 32;
constexpr double SMALL_MARK_SCALE = 0.7;

}  // namespace

BookPainter::BookPainter(const Xml& description, const Ref<Bitmap>& atlas) : atlas_(atlas) {
  for (const Xml& entry : description.children) {
    regions_[std::string(entry.attribute("name"))] = {entry.number("x"), entry.number("y"), entry.number("width"),
                                                      entry.number("height")};
  }
}

Ref<Bitmap> BookPainter::paintIcon(const BookDef& def, const Bitmap& art, bool drawRarity, bool drawClass) const {
  Ref<Bitmap> icon = framed(art, region("book", def.rarity), BookImageCreator::ICON_SIZE, BookImageCreator::ICON_SIZE);
  if (drawClass) drawClassMarks(*icon, def);
  // Drawn last, so the rarity mark lies over any class mark that it meets.
  if (drawRarity) icon->blendPixels(*atlas_, region("rare", def.rarity), RARITY_PLACE);
  return icon;
}

Ref<Bitmap> BookPainter::paintCard(const BookDef& def, const Bitmap& art, std::int32_t deckJob) const {
  Ref<Bitmap> card =
      framed(art, region("card", def.rarity), BookImageCreator::CARD_WIDTH, BookImageCreator::CARD_HEIGHT);
  card->blendPixels(*atlas_, region("card_classicon", deckJob), {});
  return card;
}

Rect BookPainter::region(std::string_view family, std::int32_t number) const {
  // Family and number are simply joined: "rare" and 3 look up "common0@rare3".
  const std::string name = fmt::format("common0@{}{}", family, number);
  if (const auto found = regions_.find(name); found != regions_.end()) return found->second;
  Logger::warn("The common atlas has no region {}", name);
  return {};
}

Ref<Bitmap> BookPainter::framed(const Bitmap& art, const Rect& frame, int width, int height) const {
  auto picture = make<Bitmap>(width, height, WHITE);
  // The frame replaces the white ground, while the art is blended so that the frame shows through
  // its transparent parts.
  picture->copyPixels(*atlas_, frame, {});
  picture->blendPixels(art, art.rect(), {});
  return picture;
}

void BookPainter::drawClassMarks(Bitmap& icon, const BookDef& def) const {
  // With one job bit or none, `def.job` picks a single mark, drawn at full size. Several bits lead
  // to the smaller stacked marks below.
  if (std::popcount(static_cast<std::uint32_t>(def.jobBits)) <= 1)
    return icon.blendPixels(*atlas_, region("classicon", def.job), {});
  Bitmap mark(CLASS_MARK_SIZE, CLASS_MARK_SIZE);
  double y = 0;
  for (std::int32_t job = 0; job < VyxConstants::NUM_JOBS; ++job) {
    // Bit n stands for job n, so jobBits 5 draws the marks of jobs 0 and 2.
    if ((def.jobBits & (1 << job)) == 0) continue;
    mark.blendPixels(*atlas_, region("classicon", job), {});
    // The shift is scaled too: the second mark starts at 32 * 0.7 = 22.4, just where the first one
    // ends.
    icon.draw(mark, Matrix::translation(0, y).then(Matrix::scaling(SMALL_MARK_SCALE, SMALL_MARK_SCALE)));
    y += CLASS_MARK_SIZE;
  }
}

}  // namespace vyx
