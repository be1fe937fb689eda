#pragma once

#include "protocol/records/BookRecords.h"
#include "scene/formation/PressListener.h"

namespace vyx {

class Image;
class Sprite;

/// The view of a deck slot or an inventory entry, on the slot's element "icon". A long press on the slot is reported
/// to the callback while the view is shown.
class BookUIBase : public Object {
public:
  BookUIBase(const Ref<Sprite>& display, PressListener::Report callback);

  virtual void setBookInfo(const Ref<BookData>& /*book*/) {}
  virtual void setVisible(bool visible);
  void setAlpha(double alpha);
  virtual void setJob(std::int32_t /*deckJob*/) {}
  /// The book leaves its place while it is dragged.
  virtual void startDrag() { setAlpha(0); }
  virtual void finishDrag() { setAlpha(1); }
  virtual void updateSkillPowerPercent() {}
  const Ref<Sprite>& getDisplaySprite() const { return display_; }

protected:
  void onDispose() override;
  virtual void onPress(int report) { callback_(report); }
  /// Places a mark just left of a right-aligned figure of the view.
  static void placeMark(Image& mark, double viewWidth, double figureWidth);

  Ref<Sprite> display_;
  PressListener::Report callback_;
  Ref<PressListener> press_;
};

}  // namespace vyx
