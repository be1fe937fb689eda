/*
 * Shows a reward over a talk and takes it away behind a screen fade when the player taps it. Two
 * layouts are built in turn, the panel and then the icon that goes into its slot, each finishing
 * in a callback. The tap runs the caller's callback first and starts the fade after it; the panel
 * is disposed of once the screen is covered.
 */
#include "scene/talk/TalkReward.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"
#include "sorv/text/ColorTextField.h"
#include "ui/ItemIcon.h"

namespace vyx {

void TalkReward::show(DisplayObjectContainer& parent, const ItemParam& item, Action dismissed) {
  dismissed_ = std::move(dismissed);
  // The layout may be ready after the parent has gone. The weak reference does not keep the parent
  // alive, and in that case nothing is shown.
  const Weak<DisplayObjectContainer> above(&parent);
  Engine::setupLayout("_TalkReward", bind([this, above, item](const Ref<BuiltLayout>& layout) {
                        if (!above) return;
                        sprite_ = layout->root();
                        sprite_->setName("TalkReward");
                        // Only a book has its name looked up; another kind of item, or a book that
                        // is not found, shows its icon with an empty name.
                        const Ref<BookDef> book =
                            item.kind == ItemParam::KIND_BOOK ? GameSetting::getBook(item.id) : nullptr;
                        layout->get<ColorTextField>("name")->setText(book ? book->name : std::string());
                        const Ref<Sprite> slot = layout->get<Sprite>("item");
                        layout->get("ok")->addEventListener(Event::TRIGGERED, bind(&TalkReward::close));
                        above.get()->addChild(sprite_);
                        TweenAnimator::startItself(sprite_, "show");
                        Engine::setupLayout("_Item", bind([this, slot, item](const Ref<BuiltLayout>& itemLayout) {
                                              icon_ = make<ItemIcon>(itemLayout->root());
                                              icon_->updateIconByItemParam(item);
                                              slot->addChild(itemLayout->root());
                                            }));
                      }));
}

void TalkReward::close() {
  // The button stays on screen until the fade has closed, so a second tap can arrive; it must not
  // run `dismissed` or start a fade again.
  if (closing_) return;
  closing_ = true;
  if (dismissed_) dismissed_();
  // Whatever happens to the talk meanwhile, the screen is uncovered again.
  Engine::closeTransition(bindStatic([keep = Ref<TalkReward>(this)] {
                            keep->dispose();
                            Engine::openTransition({}, TransitionEffect::TYPE_FADE);
                          }),
                          TransitionEffect::TYPE_FADE);
}

void TalkReward::onDispose() {
  if (icon_) icon_->dispose();
  if (sprite_) sprite_->removeFromParent(true);
  Object::onDispose();
}

}  // namespace vyx
