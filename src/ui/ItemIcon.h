#pragma once

#include <string>

#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class Image;
class Json;
struct ItemParam;

/// Any item in a small square, usually the layout "_Item": a book as its icon, the rest as a picture on a plate.
/// An item without a picture, or one that the master data does not know, is a bare plate with its amount.
class ItemIcon : public UIBase {
public:
  explicit ItemIcon(const Ref<Sprite>& itemSprite);

  void updateIconByItemParam(const ItemParam& item);
  /// An object with the fields "kind", "id" and "num".
  void updateIconByObject(const Json& data);

  /// Tints all but the caption. 0 until it is set.
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t color);

protected:
  void onDispose() override;

private:
  void showBook(std::int32_t bookId);
  void showItem(const ItemParam& item);
  void showCaption(std::int32_t gachaId);
  void load(const Ref<Image>& image, const std::string& textureName);

  Ref<Image> book_;
  Ref<Sprite> materialSprite_;
  Ref<Image> mat_;
  Ref<Image> material_;
  Ref<ColorTextField> num_;
  Ref<ColorTextField> caption_;
  /// Owns the callbacks of the last update's loads, so that earlier ones are ignored.
  Ref<Object> loads_;
  std::uint32_t color_ = 0;
};

}  // namespace vyx
