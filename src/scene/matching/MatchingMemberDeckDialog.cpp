/*
 * Shows a player's deck from a profile record already in memory. show() builds the dialog and
 * pushes it as a scene; bindLayout() fills in texts and asks for card and book pictures, which may
 * come in later through callbacks; addedToContainer() then adds the sprite hidden and reveals it
 * after a delay. The profile must not be null, because bindLayout() reads it unchecked.
 */
#include "scene/matching/MatchingMemberDeckDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

Ref<MatchingMemberDeckDialog> MatchingMemberDeckDialog::show(const Ref<UserProfileData>& profileData) {
  auto dialog = make<MatchingMemberDeckDialog>(profileData);
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE);
  return dialog;
}

MatchingMemberDeckDialog::MatchingMemberDeckDialog(Ref<UserProfileData> profileData)
    : LayoutDialog("MemberDeckLayout", TYPE_CAPTURED_COVER), profileData_(std::move(profileData)) {}

void MatchingMemberDeckDialog::bindLayout(const BuiltLayout& layout) {
  const UserProfileData& profile = *profileData_;
  const auto text = [&layout](std::string_view name, const std::string& value) {
    layout.get<ColorTextField>(name)->setText(value);
  };
  text("deckLevel", std::to_string(profile.deckLevel));
  text("statusText0", std::to_string(profile.deckHp));
  text("statusText1", std::to_string(profile.deckAtk));
  text("statusText2", std::to_string(profile.deckDef));
  text("statusText3", std::to_string(profile.deckMnd));
  text("Title", StringUtil::replaceFirst(GameSetting::getUIText("%matching.deck.playerName"), "%1",
                                         ColorTextField::getPlainText(profile.playerName)));
  const IntList& ids = profile.deckBookIds;
  for (int i = 0; i < NUM_MAIN; ++i) {
    // A null or short id list yields 0 here, which means an empty place: the card then keeps the
    // picture the layout gave it.
    const std::int32_t id = ids.isNull() ? 0 : ids.getOr(i, 0);
    const auto card = DisplayTreeUtil::get<Image>(*layout.get("main" + std::to_string(i)), "card");
    if (const Ref<BookDef> book = id != 0 ? GameSetting::getBook(id) : nullptr) {
      // The callback holds the card itself rather than the dialog, and a texture that could not be
      // made changes nothing.
      BookImageCreator::createCardTexture(book, profile.job, bind([card](const Ref<Texture>& texture) {
                                            if (texture) card->setTexture(texture);
                                          }));
    }
  }
  for (int i = 0; i < NUM_SUB; ++i) {
    // The sub books follow the main cards in the same list, so sub 0 reads index 3 and sub 3 reads
    // index 6. Unlike a main card, an empty sub place is hidden whole.
    const std::int32_t id = ids.isNull() ? 0 : ids.getOr(NUM_MAIN + i, 0);
    const auto slot = layout.get("sub" + std::to_string(i));
    const Ref<BookDef> book = id != 0 ? GameSetting::getBook(id) : nullptr;
    slot->setVisible(static_cast<bool>(book));
    if (!book) continue;
    const auto image = DisplayTreeUtil::get<Image>(*slot, "book");
    BookImageCreator::createIconTexture(book, bind([image](const Ref<Texture>& texture) {
                                          if (texture) image->setTexture(texture);
                                        }));
  }
  // The dialog closes when the "hide" animation ends. If that animation does not start, its
  // callback cannot be relied on, so the dialog closes at once.
  layout.get("btn_close")->addEventListener(Event::TRIGGERED, bind([this] {
                                              if (!TweenAnimator::startItself(displaySprite, "hide", false,
                                                                              bind([this] { close(); })))
                                                close();
                                            }));
}

void MatchingMemberDeckDialog::addedToContainer() {
  // The deck comes up a moment after the cover, once the cards have had a chance to be drawn.
  displaySprite->setVisible(false);
  addChild(displaySprite);
  juggler->delayCall(bind([this] {
                       displaySprite->setVisible(true);
                       TweenAnimator::startItself(displaySprite, "show");
                     }),
                     APPEAR_DELAY);
}

}  // namespace vyx
