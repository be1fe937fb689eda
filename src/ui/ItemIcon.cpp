/*
 * Fills one layout square from an item's kind, id and num. An update first decides between two
 * views, the book image or the picture on its plate, and hides the other. The helpers above the
 * class turn an item into texture names and amount text, and an empty name means no picture.
 * Textures arrive through callbacks bound to `loads_`, which is replaced at the start of an
 * update, before anything is loaded.
 */
#include "ui/ItemIcon.h"

#include "base/Json.h"
#include "base/Number.h"
#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

// The outline for a ticket whose gacha category has no colour in the game rule.
constexpr std::uint32_t CAPTION_OUTLINE = 0x6666CC;

/// Empty when there is none.
std::string pictureOf(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_MISSION: return "common0@many";
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return "common0@veltra";
    // The picture goes by the definition's `rsrc`, not by the item id: `rsrc` 7 gives
    // "battleItem0@item7".
    case ItemParam::KIND_BATTLE: {
      const auto def = GameSetting::getBattleItem(item.id);
      return def ? "battleItem0@item" + std::to_string(def->rsrc) : "";
    }
    case ItemParam::KIND_MATERIAL:
      return GameSetting::getMaterial(item.id) ? "material0@item" + std::to_string(item.id) : "";
    case ItemParam::KIND_TRIGGER:
      return GameSetting::getTrigger(item.id) ? "material0@item" + std::to_string(item.id) : "";
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_GACHA_CATEGORY_TICKET: return GameSetting::getItemIconName(item);
    default: return "";
  }
}

// A known material of grade 3 gets "material0@mat3". Other kinds, and a material without a
// definition, get the white plate.
std::string plateOf(const ItemParam& item) {
  const auto material = item.kind == ItemParam::KIND_MATERIAL ? GameSetting::getMaterial(item.id) : nullptr;
  return material ? "material0@mat" + std::to_string(material->grade) : "material0@mat_white";
}

// Money and metals carry their amount in `id`, so id 500 shows "500". Other kinds use `num`: 3
// gives "x3", and 0 or less gives no text.
std::string amountOf(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return std::to_string(item.id);
    default: return item.num > 0 ? "x" + std::to_string(item.num) : "";
  }
}

}  // namespace

ItemIcon::ItemIcon(const Ref<Sprite>& itemSprite)
    : UIBase(itemSprite),
      book_(DisplayTreeUtil::get<Image>(*itemSprite, "book")),
      materialSprite_(DisplayTreeUtil::get<Sprite>(*itemSprite, "materialSprite")),
      mat_(DisplayTreeUtil::get<Image>(*materialSprite_, "mat")),
      material_(DisplayTreeUtil::get<Image>(*materialSprite_, "material")),
      num_(DisplayTreeUtil::get<ColorTextField>(*itemSprite, "num")),
      caption_(DisplayTreeUtil::get<ColorTextField>(*itemSprite, "caption")) {}

void ItemIcon::updateIconByItemParam(const ItemParam& item) {
  loads_ = make<Object>();
  // A book id without a definition goes on to `showItem`, which finds no picture for it and leaves
  // the white plate.
  const bool isBook = item.kind == ItemParam::KIND_BOOK && GameSetting::getBook(item.id);
  book_->setVisible(isBook);
  materialSprite_->setVisible(!isBook);
  num_->setVisible(!isBook);
  // Hidden on each update because `showCaption` may return early, and a reused icon would then
  // keep the last ticket's caption.
  caption_->setVisible(false);
  if (isBook) return showBook(item.id);
  showItem(item);
}

void ItemIcon::updateIconByObject(const Json& data) {
  const auto field = [&data](std::string_view key) { return toInt32(data[key].numberOr(0)); };
  updateIconByItemParam(ItemParam(field("kind"), field("id"), field("num")));
}

void ItemIcon::showBook(std::int32_t bookId) {
  book_->setTexture(nullptr);
  BookImageCreator::createIconTexture(
      GameSetting::getBook(bookId), loads_->bind([book = book_](const Ref<Texture>& icon) { book->setTexture(icon); }));
}

void ItemIcon::showItem(const ItemParam& item) {
  load(material_, pictureOf(item));
  load(mat_, plateOf(item));
  num_->setText(amountOf(item));
  // For both ticket kinds `id` names the gacha, while `num` is the count.
  if (item.kind == ItemParam::KIND_GACHA_TICKET || item.kind == ItemParam::KIND_GACHA_CATEGORY_TICKET)
    showCaption(item.id);
}

void ItemIcon::showCaption(std::int32_t gachaId) {
  const auto gacha = GameSetting::getGacha(gachaId);
  if (!gacha || gacha->abbreviation.empty()) return;
  const auto& colors = GameSetting::rule()->gachaTicketIconCategoryOutlineColors;
  // The category is an index into the list. With three colours listed, category 2 takes the last
  // one and category 5 takes the default.
  const bool isListed = colors.hasIndex(gacha->category);
  caption_->setText(gacha->abbreviation);
  caption_->setOutlineColor(isListed ? static_cast<std::uint32_t>(colors[gacha->category]) : CAPTION_OUTLINE);
  caption_->setVisible(true);
}

// The old texture goes before the name is checked, so an empty name leaves the image bare and a
// slow load doesn't show the previous item meanwhile.
void ItemIcon::load(const Ref<Image>& image, const std::string& textureName) {
  image->setTexture(nullptr);
  if (textureName.empty()) return;
  TextureCollector::loadTexture(textureName,
                                loads_->bind([image](const Ref<Texture>& texture) { image->setTexture(texture); }));
}

void ItemIcon::setColor(std::uint32_t color) {
  color_ = color;
  for (const auto& image : {material_, mat_, book_}) image->setColor(color);
  num_->setColor(color);
}

void ItemIcon::onDispose() {
  loads_ = nullptr;
  num_->dispose();
  caption_->dispose();
  UIBase::onDispose();
}

}  // namespace vyx
