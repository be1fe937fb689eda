/*
 * Shows chosen characters of a text by switching the `visible` flags of its laid-out records, so
 * that a change of mask needs new quads but no new layout. Requests to show that come before the
 * layout wait in `requestQueue_`. `fillBatch` lays the text out when needed, `layOutHidden`
 * replays the queue on the fresh records, and the batch is then filled from those that are
 * visible.
 */
#include "sorv/text/MaskedTextField.h"

#include <algorithm>

#include "sorv/core/SorvGlobal.h"

namespace vyx {

const PropertyList& MaskedTextField::classProperties() {
  static const PropertyList list(ColorTextField::classProperties(),
                                 {
                                     property<&MaskedTextField::showPos, &MaskedTextField::setShowPos>("showPos"),
                                 });
  return list;
}

void MaskedTextField::showCharAt(int index) {
  if (laidOut_) return setCharVisible(index, true);
  requestQueue_.push_back(index);
}

void MaskedTextField::showCharAll() {
  if (laidOut_) return setAllVisible(true);
  requestQueue_.push_back(ALL);
}

// Blanks have no record, so an index is looked up by `idx`, and one without a record does nothing.
// The binary search relies on the records being in text order, as the layout writes them.
void MaskedTextField::setCharVisible(int index, bool visible) {
  const auto found = std::ranges::lower_bound(charLocations_, index, {}, &CharLocationInfo::idx);
  if (found == charLocations_.end() || found->idx != index) return;
  found->visible = visible;
  onMaskChanged();
}

void MaskedTextField::setAllVisible(bool visible) {
  for (CharLocationInfo& record : charLocations_) record.visible = visible;
  onMaskChanged();
}

void MaskedTextField::onMaskChanged() {
  keepsMask_ = laidOut_;
  requestQuads();
}

Point MaskedTextField::getCharPoint(int index, Point point) const {
  const auto found = std::ranges::lower_bound(charLocations_, index, {}, &CharLocationInfo::idx);
  return found == charLocations_.end() ? point : Point(found->x + fittedSize() / 2, found->y + fittedSize() / 2);
}

void MaskedTextField::setShowPos(double value) {
  const int position = toInt32(value);
  // A tween that goes from 2.2 to 2.8 gives 2 both times, and the second call ends here.
  if (std::exchange(currPos_, position) == position) return;
  if (position < 0) return hideCharAll();
  showCharAt(position);
}

void MaskedTextField::setText(std::string_view text) {
  charLocations_.clear();
  requestQueue_.clear();
  laidOut_ = keepsMask_ = false;
  ColorTextField::setText(text);
  setRequiresRecomposition();
}

void MaskedTextField::updateValuesFrom(const ColorTextField& from) {
  ColorTextField::updateValuesFrom(from);
  validate();
  const auto* other = dynamic_cast<const MaskedTextField*>(&from);
  if (!other) return;
  for (std::size_t i = 0; i < std::min(charLocations_.size(), other->charLocations_.size()); ++i) {
    charLocations_[i].visible = other->charLocations_[i].visible;
  }
  onMaskChanged();
}

void MaskedTextField::onGlyphsOutdated() {
  onMaskChanged();
  setRequiresRecomposition();
}

void MaskedTextField::fillBatch(double width, double height) {
  if (needsLayout()) layOutHidden(width, height);
  // Must follow the layout: `layOutHidden` sets the flag again through `onMaskChanged`, and left
  // on it would carry the mask over to a new look.
  keepsMask_ = false;
  PartialBitmapFont::applyMeshBatch(meshBatch(), charLocations_);
}

void MaskedTextField::layOutHidden(double width, double height) {
  if (keepsMask_) {
    // Saved before `layOut` replaces the records, and shown again with the other requests below.
    for (const CharLocationInfo& record : charLocations_) {
      if (record.visible) requestQueue_.push_back(record.idx);
    }
  } else {
    // Makes a following `setShowPos(0)` count as a change.
    currPos_ = -1;
  }
  layOut(charLocations_, width, height);
  laidOut_ = true;
  // The glyphs come in a few at a time: room for all of them now, not at each step.
  meshBatch().reserveImages(charLocations_.size());

  const bool showsAll =
      SorvGlobal::isBuilderMode() || std::ranges::any_of(requestQueue_, [](int index) { return index <= ALL; });
  if (showsAll) currPos_ = static_cast<int>(charLocations_.size());
  setAllVisible(showsAll);
  // An `ALL` in the queue matches no record's `idx`, so it passes through here without effect.
  for (const int index : requestQueue_) setCharVisible(index, true);
  requestQueue_.clear();
}

void MaskedTextField::onDispose() {
  charLocations_.clear();
  requestQueue_.clear();
  ColorTextField::onDispose();
}

}  // namespace vyx
