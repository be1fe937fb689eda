#pragma once

#include <array>

#include "protocol/records/BookRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class Callout;
class ColorTextField;

/// A book's four figures in a balloon above it.
class BookStatusCallout : public UIBase {
public:
  explicit BookStatusCallout(Ref<Sprite> sprite);

  /// The book already shown, or no base, closes an open balloon instead.
  void show(const Ref<BookData>& book, const Ref<DisplayObject>& base);
  void close();
  bool isShown() const;

protected:
  void onDispose() override;

private:
  Ref<BookData> book_;
  Ref<Callout> callout_;
  std::array<Ref<ColorTextField>, 4> figures_;
};

}  // namespace vyx
