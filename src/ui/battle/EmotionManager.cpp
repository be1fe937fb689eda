/*
 * Plays stamps on a pool of widgets, each a copy of one layout that holds its clips under the
 * names "stamp" plus a number. A request takes the first free widget or has another one built;
 * show then puts it into the parent, sets the name, starts the clip and sets a timer. When the
 * timer fires the widget fades, leaves the parent and is free again. The flag `used` tells free
 * from busy: show sets it and release clears it.
 */
#include "ui/battle/EmotionManager.h"

#include "data/PlainText.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/MovieClip.h"
#include "platform/display/animation/Juggler.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr double HOLD_TIME = 1;
constexpr double UNDER_OFFSET = 300;

}  // namespace

/// One copy of the stamp layout; free again once its stamp has faded.
struct EmotionManager::Emotion : Object {
  // Each lookup reads the member before it, so the fields must stay declared in this order. The
  // name parts may be missing from a layout, and show checks for that.
  explicit Emotion(Ref<Sprite> sprite)
      : displaySprite(std::move(sprite)),
        nameSprite(DisplayTreeUtil::find<Sprite>(*displaySprite, "nameSprite")),
        nameField(nameSprite ? DisplayTreeUtil::find<ColorTextField>(*nameSprite, "name") : nullptr) {}

  /// Ends the stamp: its frames stop, it fades, and the widget is free once it has gone.
  void hide() {
    // No clip means that the stamp has already been released, so a second call does nothing.
    if (!movieClip) return;
    movieClip->pause();
    const bool fading = TweenAnimator::startItself(movieClip, "hide", false, bind([this] { release(); }));
    // Without a fade there is no end of it to wait for, and the widget would stay busy and on the
    // screen.
    if (!fading) release();
  }

  void release() {
    displaySprite->removeFromParent();
    if (movieClip) {
      // The fade grew the clip; the next stamp of this widget starts at the size the layout gives it.
      movieClip->setScaleX(1);
      movieClip->setScaleY(1);
      Juggler::global().remove(movieClip);
    }
    movieClip = nullptr;
    used = false;
  }

  Ref<Sprite> displaySprite;
  Ref<Sprite> nameSprite;
  Ref<ColorTextField> nameField;
  Ref<MovieClip> movieClip;
  bool used = false;

protected:
  void onDispose() override {
    if (movieClip) Juggler::global().remove(movieClip);
    movieClip = nullptr;
  }
};

EmotionManager::EmotionManager(Ref<Sprite> parent) : parent(std::move(parent)) {}

EmotionManager::~EmotionManager() = default;

std::size_t EmotionManager::usedCount() const {
  std::size_t count = 0;
  for (const Ref<Emotion>& emotion : emotions) count += emotion->used ? 1 : 0;
  return count;
}

void EmotionManager::playEmotion(std::int32_t emotionIndex, const Ref<DisplayObject>& target, std::int32_t posType,
                                 const std::string& playerName) {
  if (!parent || !target) return;
  for (const Ref<Emotion>& emotion : emotions) {
    // The pool grows only when every widget is busy. Requests that come while a build is still
    // running each start a build of their own.
    if (!emotion->used) return show(emotion, emotionIndex, target, posType, playerName);
  }
  Engine::setupLayout("_Stamp", bind([this, emotionIndex, target, posType, playerName](const Ref<BuiltLayout>& built) {
                        // The owner may have disposed of the manager while the layout was being
                        // built.
                        if (!parent) return;
                        const auto emotion = make<Emotion>(built->root());
                        emotions.push_back(emotion);
                        show(emotion, emotionIndex, target, posType, playerName);
                      }));
}

void EmotionManager::show(const Ref<Emotion>& emotion, std::int32_t emotionIndex, const Ref<DisplayObject>& target,
                          std::int32_t posType, const std::string& playerName) {
  const auto clip = DisplayTreeUtil::find<MovieClip>(*emotion->displaySprite, "stamp" + std::to_string(emotionIndex));
  // An index without a clip leaves the widget unused and outside the parent, so it stays free for
  // the next stamp.
  if (!clip) return;
  parent->addChild(emotion->displaySprite);
  emotion->used = true;
  emotion->movieClip = clip;

  if (emotion->nameSprite) {
    if (!playerName.empty() && emotion->nameField) {
      // "Ann3" shows "Ann" and starts the animation "player3". A last character that is no digit
      // is cut off as well and counts as position 0.
      const char last = playerName.back();
      const int position = last >= '0' && last <= '9' ? last - '0' : 0;
      emotion->nameField->setText(plainText(playerName.substr(0, playerName.size() - 1)));
      TweenAnimator::startItself(emotion->nameField, "player" + std::to_string(position));
    }
    // A widget used before still carries its last name, so a stamp without a name must hide it.
    emotion->nameSprite->setAlpha(playerName.empty() ? 0 : 1);
  }

  const Point origin = Engine::getCoordGlobal(*target);
  const Point place = posType == EMO_POS_UNDER ? Point{origin.x, Engine::sceneHeight - UNDER_OFFSET} : origin;
  emotion->displaySprite->setPosition(place);

  Juggler::global().add(clip);
  // A clip used before was paused wherever its last stamp ended, so it is wound back first.
  clip->setCurrentFrame(0);
  clip->play();
  TweenAnimator::startItself(clip, "show");
  SoundManager::playEffect("message_stamp");
  // The timer does not keep the widget alive, and it acts only if the widget still shows the clip
  // the timer was set for.
  Juggler::global().delayCall(bindStatic([weak = Weak<Emotion>(emotion), clip] {
                                const Ref<Emotion> held = weak.lock();
                                if (held && held->movieClip == clip) held->hide();
                              }),
                              HOLD_TIME);
}

void EmotionManager::onDispose() {
  // Each widget takes its running clip off the global juggler. With the parent gone, later
  // requests and builds that end late do nothing.
  for (const Ref<Emotion>& emotion : emotions) emotion->dispose();
  emotions.clear();
  parent = nullptr;
  Object::onDispose();
}

}  // namespace vyx
