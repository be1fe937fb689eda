#pragma once

#include "base/StringMap.h"
#include "base/Xml.h"
#include "platform/host/Bitmap.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

/// Puts a book's art between the frames and the marks of the common atlas. A region that the atlas lacks is left out,
/// with a warning.
class BookPainter : public RefCounted {
public:
  BookPainter(const Xml& description, const Ref<Bitmap>& atlas);

  Ref<Bitmap> paintIcon(const BookDef& def, const Bitmap& art, bool drawRarity, bool drawClass) const;
  Ref<Bitmap> paintCard(const BookDef& def, const Bitmap& art, std::int32_t deckJob) const;

private:
  Rect region(std::string_view family, std::int32_t number) const;
  Ref<Bitmap> framed(const Bitmap& art, const Rect& frame, int width, int height) const;
  void drawClassMarks(Bitmap& icon, const BookDef& def) const;

  Ref<Bitmap> atlas_;
  StringMap<Rect> regions_;
};

}  // namespace vyx
