/*
 * Fills a panel's texts, gauge and icons from a book and its definition. The constructor looks up
 * the parts by name once, and update may then be called again for another book, as it sets every
 * part anew. Textures arrive through callbacks.
 */
#include "ui/book/StatusInfo.h"

#include "data/master/GameSetting.h"
#include "data/player/BookPart.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr double FIRST_X = 90;
constexpr double ICON_STEP = 40;

}  // namespace

StatusInfo::StatusInfo(const Sprite& panel) {
  for (int i = 0; i < 4; ++i) classIcons_[i] = DisplayTreeUtil::get<Image>(panel, "classicon" + std::to_string(i));
  rare_ = DisplayTreeUtil::get<Image>(panel, "rare");
  name_ = DisplayTreeUtil::get<ColorTextField>(panel, "name");
  level_ = DisplayTreeUtil::get<ColorTextField>(panel, "level");
  maxLevel_ = DisplayTreeUtil::get<ColorTextField>(panel, "maxLevel");
  nextExp_ = DisplayTreeUtil::get<ColorTextField>(panel, "nextExp");
  int i = 0;
  // This order has to match the list of values in update, which fills the figures by position.
  for (const char* name : {"hp", "str", "def", "mnd"})
    figures_[i++] = DisplayTreeUtil::get<ColorTextField>(panel, name);
  expGauge_ = DisplayTreeUtil::get<GeneralGauge>(panel, "expGauge");
}

void StatusInfo::update(const BookData& book, const BookDef& def) {
  name_->setText(ColorTextField::getPlainText(def.name));
  level_->setText(std::to_string(book.level));
  maxLevel_->setText(std::to_string(book.levelCap));
  nextExp_->setText(std::to_string(GameSetting::getNextExpForBook(book)));
  // A book without a status shows the figures of a default one.
  const StatusParam none;
  const StatusParam& status = book.status ? *book.status : none;
  int i = 0;
  for (const std::int32_t value : {status.maxHp, status.atk, status.def, status.mnd}) {
    figures_[i++]->setText(std::to_string(value));
  }
  expGauge_->setPercent(BookPart::getExpRate(book));

  int shown = 0;
  for (int job = 0; job < 4; ++job) {
    // One bit stands for each job, and icons are handed out without gaps: bits 5 mean jobs 0 and
    // 2, which take icons 0 and 1.
    if ((def.jobBits & 1 << job) == 0) continue;
    const Ref<Image> icon = classIcons_[shown++];
    icon->setVisible(true);
    TextureCollector::loadTexture("status0@classicon" + std::to_string(job),
                                  bind([icon](const Ref<Texture>& texture) { icon->setTexture(texture); }));
  }
  for (int slot = shown; slot < 4; ++slot) classIcons_[slot]->setVisible(false);
  // Rarity and name move right by one step for each icon after the first: 90 for none or one, 130
  // for two, 210 for four.
  const double x = shown > 1 ? FIRST_X + (shown - 1) * ICON_STEP : FIRST_X;
  rare_->setX(x);
  name_->setX(x);
  TextureCollector::loadTexture("status0@rare" + std::to_string(std::clamp(def.rarity, 0, BookDef::RARITY_MAX)),
                                bind([this](const Ref<Texture>& texture) {
                                  rare_->setTexture(texture);
                                  // The image keeps its old size when its texture changes, so it
                                  // is fitted to the new one.
                                  rare_->readjustSize();
                                }));
}

}  // namespace vyx
