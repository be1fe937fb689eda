/*
 * Writes a book's hp, atk, def and mnd into four text fields and opens the balloon on the top side
 * of the base.
 */
#include "ui/book/BookStatusCallout.h"

#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

BookStatusCallout::BookStatusCallout(Ref<Sprite> sprite) : RecordCallout(std::move(sprite)) {
  int i = 0;
  // show pairs its values with these fields by position alone, so both lists must keep the same
  // order.
  for (const char* name : {"hp", "atk", "def", "mnd"}) {
    figures_[i++] = DisplayTreeUtil::get<ColorTextField>(*displaySprite, name);
  }
}

void BookStatusCallout::show(const Ref<BookData>& book, const Ref<DisplayObject>& base) {
  if (!take(book, base)) return;
  const StatusParam none;
  const StatusParam& status = book->status ? *book->status : none;
  int i = 0;
  for (const std::int32_t value : {status.maxHp, status.atk, status.def, status.mnd}) {
    figures_[i++]->setText(std::to_string(value));
  }
  open(base, {Callout::Side::Top});
}

}  // namespace vyx
