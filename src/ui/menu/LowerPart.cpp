/*
 * Turns presses on the lower bar into changes of screen and passes balloon calls on to the shop's
 * balloon. A press first sends the new state through the hub; the screen opens and the
 * scene-change sound plays from the callback handed over with it. Home and the shop put a notice
 * talk between the state and the screen. The buttons are looked up once in the constructor, and
 * the later methods work on those references.
 */
#include "ui/menu/LowerPart.h"

#include "base/Checked.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

// Home and the shop both ask for their notice talk with this id; the flag passed beside it tells
// the two apart.
constexpr std::int32_t NOTICE_TALK_ID = 0;

void playSceneChange() {
  SoundManager::playEffect(SoundEffectConstants::SCENE_CHANGE);
}

/// The talk before the shop reveals what its answer drew, which the player owns from then on.
void addDrawnItems(const Value& extra) {
  // An answer that carries no draw result leaves the player's items as they are.
  const auto result = extra.as<GachaResult>();
  if (!result) return;
  // The two lists run in parallel: item i is added with entry i of `param`, so `param` needs at
  // least as many entries as `items`.
  for (int i = 0; i < result->items.size(); ++i) {
    UserDataWrapper::wrapper().addItem(*at(result->items, i), at(result->param, i));
  }
}

}  // namespace

LowerPart::LowerPart(Ref<Sprite> display, Ref<Sprite> balloon) : UIBase(std::move(display)) {
  const Sprite& bar = *displaySprite;
  homeButton_ = DisplayTreeUtil::get<ContainerButton>(bar, "btn_home");
  questButton_ = DisplayTreeUtil::get<ContainerButton>(bar, "btn_world");
  shopButton_ = DisplayTreeUtil::get<ContainerButton>(bar, "btn_shop");
  guildButton_ = DisplayTreeUtil::get<ContainerButton>(bar, "btn_guild");
  homeButton_->addEventListener(Event::TRIGGERED, bind(&LowerPart::enterHome));
  questButton_->addEventListener(Event::TRIGGERED, bind(&LowerPart::enterWorld));
  shopButton_->addEventListener(Event::TRIGGERED, bind(&LowerPart::enterShop));
  guildButton_->addEventListener(Event::TRIGGERED, bind(&LowerPart::enterGuild));
  // The wrapper finds the badge under the button and registers the listener itself, so this button
  // has no field of its own in the bar.
  friendButton->setup(DisplayTreeUtil::get<ContainerButton>(bar, "btn_friend"), bind(&LowerPart::enterFriend));
  hideGuildIfDisabled();

  // The balloon takes the shop button as its anchor, so the button must have been found before. As
  // a child of the bar it is placed in the bar's coordinates.
  shopBalloon_ = make<MenuBalloon>(balloon, shopButton_);
  displaySprite->addChild(balloon);
}

void LowerPart::refresh() {
  friendButton->refresh(UserDataWrapper::friendPart().getNumFollowers());
  hideGuildIfDisabled();
}

// Runs at construction and again on each refresh, so a flag that arrives later still takes the
// button away. It only hides; nothing here brings the button back.
void LowerPart::hideGuildIfDisabled() {
  if (!GameSetting::hasScreeningFlag(ScreeningDef::FLAG_GUILD_DISABLED)) return;
  guildButton_->setVisible(false);
  guildButton_->setTouchable(false);
}

Ref<DisplayObject> LowerPart::getButton(Hub::ButtonId id) const {
  switch (id) {
    case Hub::BTN_HOME: return homeButton_;
    case Hub::BTN_QUEST: return questButton_;
    case Hub::BTN_SHOP: return shopButton_;
    case Hub::BTN_FRIEND: return friendButton->button();
    case Hub::BTN_GUILD: return guildButton_;
    // Null for an id that is not on this bar, which lets a caller ask one bar after the other.
    default: return nullptr;
  }
}

void LowerPart::updateBalloon(Hub::ButtonId id, const std::string& text) {
  if (id == Hub::BTN_SHOP) shopBalloon_->update(text);
}

void LowerPart::showBalloon(Hub::ButtonId id) {
  if (id == Hub::BTN_SHOP) shopBalloon_->show();
}

void LowerPart::hideBalloon(Hub::ButtonId id) {
  if (id == Hub::BTN_SHOP) shopBalloon_->hide();
}

void LowerPart::holdBalloons(bool held) {
  shopBalloon_->hold(held);
}

void LowerPart::keepBalloonsBelow(double top) {
  const Sprite& bar = *displaySprite;
  // The bar's top left corner in its parent. Subtracting it turns parent coordinates into the
  // bar's own: with the bar at y 900 and `top` at 100, the rectangle starts at -800, and with the
  // shop button's top edge at 20 it is 820 high and so ends at that edge.
  const Point origin(bar.x() - bar.pivotX(), bar.y() - bar.pivotY());
  const double bottom = shopButton_->y() - shopButton_->pivotY();
  shopBalloon_->setScreen(Rect(-origin.x, top - origin.y, Engine::sceneWidth, bottom - (top - origin.y)));
}

// Each button sends its state even for the screen on show, which it then builds anew.

void LowerPart::enterHome() {
  Hub::get().sendChangeState(Hub::STATE_HOME, bindStatic([] {
                               Hub::get().processShowNoticeTalk(NoticeFlagData::NOTICE_CLASS_AND_RANK, NOTICE_TALK_ID,
                                                                bindStatic([] {
                                                                  Navigator::get().toHome();
                                                                  playSceneChange();
                                                                }));
                             }));
}

void LowerPart::enterWorld() {
  Hub::get().sendChangeState(Hub::STATE_QUEST, bindStatic([] {
                               Navigator::get().toWorld();
                               playSceneChange();
                             }));
}

void LowerPart::enterShop() {
  const auto enter = [] {
    // The refresh runs in the transition's callback, just before the shop opens, while the sound
    // stands outside it and does not wait.
    Engine::closeTransition(bindStatic([] {
                              Hub::get().refresh();
                              Navigator::get().toGacha();
                            }),
                            TransitionEffect::TYPE_FADE);
    playSceneChange();
  };
  Hub::get().sendChangeState(Hub::STATE_SHOP, bindStatic([enter] {
                               // The drawn items are added when the answer arrives, before the
                               // talk and before `enter`, so the refresh in `enter` already counts
                               // them.
                               Hub::get().processShowNoticeTalk(NoticeFlagData::NOTICE_FIRST_GACHA_PLAY, NOTICE_TALK_ID,
                                                                bindStatic(enter), bindStatic(&addDrawnItems));
                             }));
}

void LowerPart::enterGuild() {
  Hub::get().sendChangeState(Hub::STATE_GUILD, bindStatic([] {
                               Navigator::get().toGuild();
                               playSceneChange();
                             }));
}

void LowerPart::enterFriend() {
  Hub::get().sendChangeState(Hub::STATE_FRIEND, bindStatic([] {
                               Navigator::get().toFriend();
                               playSceneChange();
                             }));
}

}  // namespace vyx
