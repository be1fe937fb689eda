#pragma once

#include <array>

#include "protocol/records/BookRecords.h"
#include "ui/book/RecordCallout.h"

namespace vyx {

class ColorTextField;

/// A book's four figures in a balloon above it.
class BookStatusCallout : public RecordCallout {
public:
  explicit BookStatusCallout(Ref<Sprite> sprite);

  /// The book already shown, or no base, closes an open balloon instead.
  void show(const Ref<BookData>& book, const Ref<DisplayObject>& base);

private:
  std::array<Ref<ColorTextField>, 4> figures_;
};

}  // namespace vyx
