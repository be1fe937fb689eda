/*
 * Shows a main slot's book as a full card with its level and four figures, along with the icon of
 * the deck's job. Textures arrive through callbacks, so cardReady_ records whether the card
 * belongs to the current book, and both setVisible and the card's callback check before showing
 * it. setJob has to run before setBookInfo, which draws the card for the stored job.
 */
#include "scene/formation/MainBookUI.h"

#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr double FILTER_ALPHA = 0.5;

}  // namespace

MainBookUI::MainBookUI(const Ref<Sprite>& display, PressListener::Report callback, const Ref<Image>& jobIcon)
    : BookUIBase(display, std::move(callback)), jobIcon_(jobIcon) {
  card_ = DisplayTreeUtil::get<Image>(*display, "card");
  status_ = DisplayTreeUtil::get<Sprite>(*display, "status");
  level_ = DisplayTreeUtil::get<ColorTextField>(*status_, "level");
  int i = 0;
  for (const char* name : {"hp", "atk", "def", "mnd"})
    figures_[i++] = DisplayTreeUtil::get<ColorTextField>(*status_, name);
  DisplayTreeUtil::get(*display, "nameSprite")->setVisible(false);
  card_->setVisible(false);
  // filter_ stays null until this texture arrives, which is why showFilter and hideFilter test it.
  TextureCollector::loadTexture("deck0@dragEnterSkin_main", bind([this](const Ref<Texture>& texture) {
                                  filter_ = make<Image>(texture);
                                  filter_->setName("filter");
                                  filter_->setColor(0);
                                  filter_->setAlpha(FILTER_ALPHA);
                                  filter_->setTouchable(false);
                                }));
}

void MainBookUI::setBookInfo(const Ref<BookData>& book) {
  // Null changes nothing, so an emptied slot keeps its old content and has to be hidden with
  // setVisible.
  if (!book) return;
  cardReady_ = false;
  const Ref<BookDef> def = GameSetting::getBook(book->bookId);
  if (def) {
    // A card drawn before comes at once, while an emptied slot is still hidden: showing the slot shows it then.
    BookImageCreator::createCardTexture(def, job_, bind([this](const Ref<Texture>& texture) {
                                          card_->setTexture(texture);
                                          cardReady_ = true;
                                          card_->setVisible(status_->visible());
                                        }));
    BookImageCreator::createIconFromAtlas(def, bind([this](const Ref<Texture>& texture) { icon_ = texture; }));
  }
  level_->setText(std::to_string(book->level));
  const StatusParam none;
  const StatusParam& status = book->status ? *book->status : none;
  int i = 0;
  // The order has to match the names in the constructor: figures_[0] is hp and figures_[3] is mnd.
  for (const std::int32_t value : {status.maxHp, status.atk, status.def, status.mnd}) {
    figures_[i++]->setText(std::to_string(value));
  }
}

void MainBookUI::setJob(std::int32_t deckJob) {
  job_ = deckJob;
  TextureCollector::loadTexture("deck0@classIcon" + std::to_string(deckJob),
                                bind([this](const Ref<Texture>& texture) { jobIcon_->setTexture(texture); }));
}

void MainBookUI::setVisible(bool visible) {
  status_->setVisible(visible);
  // A card still loading stays hidden here; its callback shows it later if the status is visible
  // by then.
  card_->setVisible(visible && cardReady_);
  visible ? press_->setEnabled() : press_->setDisabled();
}

void MainBookUI::showFilter() {
  if (!filter_) return;
  filter_->setWidth(card_->width());
  filter_->setHeight(card_->height());
  display_->addChild(filter_);
}

void MainBookUI::hideFilter() {
  if (filter_) filter_->removeFromParent();
}

// The report is passed on in every case. The drag picture is set when the press begins, ahead of
// any drag; it is left as it is while no icon has loaded or when the display's parent is no drag
// source.
void MainBookUI::onPress(int report) {
  callback_(report);
  auto* source = dynamic_cast<DragSourceComponent*>(display_->parent());
  if (report != PressListener::BEGAN || !icon_ || !source) return;
  Image avatar(icon_);
  source->setAvatarTexture(avatar);
  source->setAvatarOffsetCenter();
}

}  // namespace vyx
