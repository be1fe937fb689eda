/*
 * Arranges the enemies in their slots and runs the rotations, the placements and the countdown to
 * the next rotation. An enemy keeps its index, while its rank, counted from the front index, picks
 * its slot, size and status row. Rotations and placements tween the same sprites, so they take
 * turns: a rotation is flagged while it animates, the up and down placements and the target choice
 * hold a counted lock, and a step that must wait tries again on the scene clock. Views are built
 * first, then given models, shown and started.
 */
#include "scene/quest/ui/EnemyGroupUI.h"

#include <cmath>
#include <stdexcept>

#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Tween.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/RotationCounter.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx {

EnemyGroupUI::EnemyGroupUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const DisplayObject& root = *displaySprite;
  enemiesSprite = DisplayTreeUtil::get<Sprite>(root, "enemiesSprite");
  const Ref<Sprite> frontest = DisplayTreeUtil::get<Sprite>(root, "frontestSprite");
  for (int i = 0; i < NUM_SLOTS; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    sprites[slot] = DisplayTreeUtil::get<Sprite>(root, "enemy" + std::to_string(i));
    enemies.push_back(make<EnemyUI>(sprites[slot], control, i));
    frontest->addChild(enemies.back()->getStatusSprite());
  }
  // The layout places the front enemy's sprite in the middle, the next at the right and the last at the left.
  for (std::size_t rank = 0; rank < slots.size(); ++rank) {
    // Read before anything moves: rotations later change these sprites, and the places recorded
    // here are what every layout goes back to.
    const Ref<Sprite>& sprite = sprites[rank];
    slots[rank] = {sprite->x(), sprite->y()};
    anchorRows[rank] = enemies[rank]->getStatusAnchor()->y();
  }
  rotationSprite = DisplayTreeUtil::get<Sprite>(root, "rotationSprite");
  rotationUI = make<QuestUIBase>(rotationSprite, control);
  rotationUI->setVisible(false);
  displaySprite->setVisible(false);
}

void EnemyGroupUI::setupRotationCounter() {
  // Built once; a second call changes nothing. Until then `counter` is null, which is why each use
  // of it is checked.
  if (counter) return;
  counter = make<RotationCounter>();
  DisplayTreeUtil::get<Sprite>(*rotationSprite, "counterLayout")->addChild(counter);
}

void EnemyGroupUI::startCountdown(std::int32_t seconds) {
  // Only one countdown may run, or two would write the remaining seconds in turn.
  stopTimer();
  if (seconds <= 0 || !control) {
    remainingTime = -1;
    return;
  }
  // The arrow's quick turn stops its slow one, which starts again once the quick one is over.
  TweenAnimator::startItself(rotationSprite, "rotate", false,
                             bind([this] { TweenAnimator::startItselfWithoutFinish(rotationSprite, {}, false); }));
  // Shown at once rather than at the next mode, unless the mode has taken the indicator away.
  if (rotationUIMode != -1) {
    rotationUI->moveIn();
    if (counter) counter->setVisible(true);
  }
  remainingTime = seconds;
  if (counter) counter->updateCounter(seconds);
  JugglerEx& clock = control->getSceneJuggler();
  const double start = clock.elapsedTime();
  // From the clock's time, not the number of calls, so that a late call shows the right second.
  countdown = clock.repeatCall(
      bind([this, seconds, start] {
        // From 5 seconds, a third call that comes 3.6 s after the start rounds to 4 passed and
        // shows 1, not 2.
        const auto passed = static_cast<std::int32_t>(std::lround(control->getSceneJuggler().elapsedTime() - start));
        remainingTime = std::max(0, seconds - passed);
        if (counter) counter->updateCounter(remainingTime);
        if (remainingTime == 0) stopTimer();
      }),
      1, seconds);
}

void EnemyGroupUI::setRotationUIMode(std::int32_t mode) {
  rotationUIMode = mode;
  if (mode == -1) {
    rotationUI->moveOut();
    // The countdown itself runs on unseen, so that a later mode can bring it back with the right
    // second.
    if (counter) counter->setVisible(false);
  } else if (remainingTime > 0) {
    rotationUI->moveIn();
    if (counter) counter->setVisible(true);
  }
}

void EnemyGroupUI::stopTimer() {
  // `remainingTime` is left alone, so a stopped countdown still counts as having seconds left when
  // the mode changes.
  if (countdown && control) control->getSceneJuggler().remove(countdown);
  countdown = nullptr;
}

void EnemyGroupUI::initEnemies(const std::vector<Ref<EnemyModel>>& models, const Action& callback) {
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (i < models.size()) {
      enemies[i]->initEnemy(models[i], callback);
    } else {
      sprites[i]->setVisible(false);
      enemies[i]->dispose();
    }
  }
  // Shrunk only after the loop, which needs the spare views to dispose of them. With two models,
  // indices 0 and 1 remain and the third slot stays empty, though `sprites` keeps its entry.
  if (models.size() < enemies.size()) enemies.resize(models.size());
}

void EnemyGroupUI::showEnemies(double delay) {
  frontEnemyIndex = 0;
  // Placed before the delay, while the area is still hidden, so that the enemies appear already in
  // their slots.
  layOut(false, FRONT_SCALE);
  if (!control) return;
  control->getSceneJuggler().delayCall(bind([this, delay] {
                                         displaySprite->setVisible(true);
                                         const auto alive = std::ranges::count_if(
                                             enemies, [](const Ref<EnemyUI>& enemy) { return enemy->isAlive(); });
                                         for (std::size_t i = 0; i < enemies.size(); ++i) {
                                           enemies[i]->showEnemy(static_cast<double>(i) * EnemyUI::APPEAR_INTERVAL);
                                           const Ref<EnemyModel>& model = enemies[i]->getModel();
                                           const std::int32_t timer = model ? model->getEnemyInfo()->rotationTimer : 0;
                                           // With fewer than two enemies alive there is nothing to
                                           // rotate, so no countdown starts.
                                           if (timer <= 0 || alive < 2) continue;
                                           // The time already spent on the delay is taken off:
                                           // 10000 ms after a delay of 1.5 s starts at 8, since
                                           // the fraction is cut.
                                           startCountdown(static_cast<std::int32_t>(timer / 1000.0 - delay));
                                           // The countdown is started and then stopped, so that
                                           // its first number shows but does not run while the
                                           // quiz is awaited.
                                           if (control->isWaitingForCollaboQuiz()) stopTimer();
                                         }
                                         for (const Ref<EnemyUI>& enemy : enemies) {
                                           const Ref<EnemyModel>& model = enemy->getModel();
                                           if (!model || !model->getEnemyParam()->layerFrontest) continue;
                                           // From here on rotations leave the drawing order alone.
                                           // If several enemies ask for the top, the last one in
                                           // index order gets it.
                                           fixedLayer = true;
                                           DisplayTreeUtil::moveChildToFront(*enemy->getDisplaySprite());
                                         }
                                         if (!fixedLayer) bringFrontEnemyToTop();
                                       }),
                                       delay);
}

void EnemyGroupUI::startBattle(double delay) {
  displaySprite->setVisible(true);
  for (const Ref<EnemyUI>& enemy : enemies) {
    if (enemy->isAlive()) enemy->startBattle(delay);
  }
}

void EnemyGroupUI::removeEnterFrame() {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->removeEnterFrame();
}

void EnemyGroupUI::setEnabledSuspendAttackTimer(bool enabled) {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->setEnabledSuspendAttackTimer(enabled);
}

void EnemyGroupUI::chargeAttackTimer(std::int32_t percent) {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->chargeAttackTimer(percent);
}

void EnemyGroupUI::startEnemyBlockTimer(std::int32_t time) {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->startEnemyBlockTimer(time);
}

void EnemyGroupUI::startEnemySkillTimer(std::int32_t index) {
  if (index != -1) {
    // An index out of range gives null and is ignored.
    if (const Ref<EnemyUI> enemy = getEnemyUI(index)) enemy->startSkillTimer();
    return;
  }
  for (const Ref<EnemyUI>& enemy : enemies) enemy->startSkillTimer();
}

void EnemyGroupUI::setMode(std::int32_t mode, EnemyUI::TouchCallback triggered) {
  // Only idling without a handler of its own gets the tap that shows an enemy's strength; in other
  // modes an empty handler is passed on as it is.
  if (mode == EnemyUI::MODE_IDLING && !triggered) triggered = bind(&EnemyGroupUI::showEnemyInfo);
  for (const Ref<EnemyUI>& enemy : enemies) enemy->setMode(mode, triggered);
  setRotationUIMode(mode);
}

void EnemyGroupUI::startFingerClip() {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->startFingerMovie();
}

void EnemyGroupUI::finishFingerClip() {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->finishFingerMovie();
}

void EnemyGroupUI::startSkillTargetMode() {
  setSkillTargetMode(true, "move");
}

void EnemyGroupUI::finishSkillTargetMode() {
  setSkillTargetMode(false, "return");
}

void EnemyGroupUI::setSkillTargetMode(bool on, std::string_view tween) {
  // The retry keeps only a view of the tween's name, so the text must outlive this call; both
  // callers pass literals.
  if (rotationAnimating && control) {
    control->getSceneJuggler().delayCall(bind([this, on, tween] { setSkillTargetMode(on, tween); }), RETRY_TIME);
    return;
  }
  // Set only once the change really happens, because the size of a rotated front enemy depends on
  // it.
  skillTargetMode = on;
  if (!on) {
    finishFingerClip();
    showTargetMark(-1);
  }
  TweenAnimator::startItselfWithoutFinish(enemiesSprite, tween, true);
  // The front enemy stands as small as the others while one is chosen.
  if (const Ref<EnemyUI> front = getFrontEnemyUI()) {
    TweenAnimator::startItself(front->getDisplaySprite(), on ? "scaledown" : "scaleup", true);
  }
  if (!control) return;
  // Taken only with a scene clock, since the delayed call below is what releases it. The lock is a
  // count, so overlapping placements each give back their own.
  lockRotation();
  control->getSceneJuggler().delayCall(bind(&EnemyGroupUI::unlockRotation), PLACEMENT_TIME);
}

void EnemyGroupUI::showEnemyInfo(std::int32_t enemyIndex) {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy) return;
  if (enemy->isStatusInfoShown()) {
    enemy->hideStatusInfo();
  } else {
    enemy->showStatusInfo();
  }
  // Set after either branch, so the next touch hides every block and then clears this trigger.
  if (control) control->getUILayer().setTouchableTrigger(bind(&EnemyGroupUI::hideEnemyInfo));
}

void EnemyGroupUI::hideEnemyInfo() {
  for (const Ref<EnemyUI>& enemy : enemies) enemy->hideStatusInfo();
  if (control) control->getUILayer().setTouchableTrigger({});
}

Ref<EnemyUI> EnemyGroupUI::getEnemyUI(std::int32_t enemyIndex) const {
  return enemyIndex >= 0 && enemyIndex < getEnemyCount() ? enemies[static_cast<std::size_t>(enemyIndex)] : nullptr;
}

// With three enemies and index 2 in front, enemy 2 has rank 0, enemy 0 rank 1 and enemy 1 rank 2.
std::int32_t EnemyGroupUI::getEnemyPosition(std::int32_t enemyIndex) const {
  const std::int32_t count = getEnemyCount();
  // Counting forward from the front never takes more steps than there are enemies.
  for (std::int32_t rank = 0, index = frontEnemyIndex; rank < count; ++rank, index = (index + 1) % count) {
    if (index == enemyIndex) return rank;
  }
  throw std::out_of_range("no enemy " + std::to_string(enemyIndex));
}

bool EnemyGroupUI::isBusy() const {
  const Ref<EnemyUI> front = getFrontEnemyUI();
  // A dying front enemy holds a rotation back too, until it has left that state.
  return rotationAnimating || isRotationLocked() || (front && front->getState() == EnemyUI::STATE_DYING);
}

void EnemyGroupUI::rotateEnemies(std::int32_t frontIndex, std::int32_t timer) {
  if (timer <= 0) rotationUI->moveOut();
  // An index of -1 marks a retry of the waiting request, not an enemy.
  const bool retry = frontIndex == -1;
  if (!retry && (frontIndex < 0 || frontIndex >= getEnemyCount())) return;
  // Cleared before the check below, so that a retry which finds the group still busy can book the
  // next one.
  if (retry) retrying = false;
  if (isBusy()) {
    // The newest request wins; one chain of retries carries it out once the group is free, and the retries count the
    // time of the first request down.
    if (!retry) {
      const bool pending = nextFrontIndex >= 0;
      nextFrontIndex = frontIndex;
      // A chain already exists for the earlier request, so this one only replaces its target and
      // time.
      if (pending) {
        nextRotateTimer = timer;
        return;
      }
    }
    if (!retrying && control) {
      retrying = true;
      // Each retry takes off the 100 ms it waits: 10000 becomes 9900, then 9800, never below zero.
      const std::int32_t later = std::max(0, timer - static_cast<std::int32_t>(RETRY_TIME * 1000));
      control->getSceneJuggler().delayCall(bind([this, later] { rotateEnemies(-1, later); }), RETRY_TIME);
    }
    return;
  }
  if (retry) {
    frontIndex = nextFrontIndex;
    // A later request's own time replaces the one counted down by the retries; -1 means that no
    // later request came.
    if (nextRotateTimer >= 0) timer = nextRotateTimer;
  }
  nextFrontIndex = -1;
  nextRotateTimer = -1;
  if (frontIndex < 0) return;
  startCountdown(timer / 1000);
  // The countdown has already restarted above, so a request for the enemy now in front renews the
  // time without moving anyone.
  if (frontIndex == frontEnemyIndex) return;
  frontEnemyIndex = frontIndex;
  layOut(true, rotatedFrontScale());
  if (!fixedLayer) bringFrontEnemyToTop();
  SoundManager::playEffect("enemy_rotation");
  // Without a scene clock nothing could clear the flag, and the group would stay busy for good.
  if (!control) return;
  rotationAnimating = true;
  control->getSceneJuggler().delayCall(bind([this] {
                                         rotationAnimating = false;
                                         for (const Ref<EnemyUI>& enemy : enemies) enemy->updateTargetMarkRot();
                                       }),
                                       ROTATION_TIME);
}

void EnemyGroupUI::unlockRotation() {
  // Stops at zero, so one release too many cannot cancel a later lock.
  if (rotationLockCount > 0) --rotationLockCount;
  // Without a scene clock no retry runs: the release carries out what waited.
  if (rotationLockCount == 0 && nextFrontIndex >= 0 && !retrying) rotateEnemies(-1, std::max(nextRotateTimer, 0));
}

void EnemyGroupUI::showTargetMark(std::int32_t index, bool showAll) {
  for (std::int32_t i = 0; i < getEnemyCount(); ++i) {
    const Ref<EnemyUI>& enemy = enemies[static_cast<std::size_t>(i)];
    // An index of -1 matches no enemy, which is how every ring gets hidden.
    if (showAll || i == index) {
      enemy->showTargetMark();
    } else {
      enemy->hideTargetMark();
    }
  }
}

void EnemyGroupUI::layOut(bool animate, double frontScale) {
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const std::int32_t rank = getEnemyPosition(static_cast<std::int32_t>(i));
    // With index 1 in front of three, enemy 1 takes slot 0, enemy 2 slot 1 and enemy 0 slot 2.
    const Point& at = slots[static_cast<std::size_t>(rank)];
    const double scale = rank == 0 ? frontScale : BACK_SCALE;
    const Ref<Sprite>& sprite = sprites[i];
    // The status block goes with the enemy's place, not its index, so that it keeps clear of the log's line.
    const Ref<Sprite>& anchor = enemies[i]->getStatusAnchor();
    const double row = anchorRows[static_cast<std::size_t>(rank)];
    enemies[i]->placeStatusInfo(rank == 0);
    if (!animate) {
      sprite->setX(at.x);
      sprite->setY(at.y);
      sprite->setScaleX(scale);
      sprite->setScaleY(scale);
      anchor->setY(row);
      continue;
    }
    const Ref<Tween> tween = make<Tween>(*sprite, ROTATION_TIME, Transitions::EASE_IN_OUT_BACK);
    tween->moveTo(at.x, at.y);
    tween->scaleTo(scale);
    EngineCore::tweenJuggler().add(tween);
    // Same time and curve as the sprite's tween, so the status block keeps step with its enemy.
    // Its x is passed unchanged because only the row differs between slots.
    const Ref<Tween> follow = make<Tween>(*anchor, ROTATION_TIME, Transitions::EASE_IN_OUT_BACK);
    follow->moveTo(anchor->x(), row);
    EngineCore::tweenJuggler().add(follow);
  }
}

void EnemyGroupUI::bringFrontEnemyToTop() {
  if (const Ref<EnemyUI> front = getFrontEnemyUI()) DisplayTreeUtil::moveChildToFront(*front->getDisplaySprite());
}

void EnemyGroupUI::place(std::int32_t next, std::string_view tween, std::string_view scale) {
  // Recorded before the tweens, so a repeated call for the same state returns early and a waiting
  // rotation picks the size for the new place.
  movedUpEnemyUI = next;
  if (const Ref<EnemyUI> front = getFrontEnemyUI()) TweenAnimator::startItself(front->getDisplaySprite(), scale, true);
  TweenAnimator::startItselfWithoutFinish(enemiesSprite, tween, true);
  if (!control) return;
  // Released by the clock and not by the tween, which a later placement may cut short.
  lockRotation();
  control->getSceneJuggler().delayCall(bind(&EnemyGroupUI::unlockRotation), PLACEMENT_TIME);
}

void EnemyGroupUI::moveUpEnemyGroupUI() {
  if (movedUpEnemyUI == MOVE_STATE_UP) return;
  // A running rotation is still scaling the front enemy, so the placement waits for it to end. The
  // state stays unchanged meanwhile, and the retry passes the check above again.
  if (rotationAnimating && control) {
    control->getSceneJuggler().delayCall(bind(&EnemyGroupUI::moveUpEnemyGroupUI), RETRY_TIME);
    return;
  }
  // Up there a side enemy's strength would stand on the log's line; the opening's showing of it ends here.
  for (const Ref<EnemyUI>& enemy : enemies) enemy->hideStatusInfo();
  place(MOVE_STATE_UP, "move2", "scaledown");
}

void EnemyGroupUI::moveCenterEnemyGroupUI() {
  if (movedUpEnemyUI == MOVE_STATE_CENTER) return;
  // Coming from the question, the front enemy keeps its smaller size, which brings its block down towards the log.
  const bool shrunk = movedUpEnemyUI == MOVE_STATE_UP;
  // Must follow the read of the old state above. Only the group's sprite moves here, so this step
  // neither waits for a rotation nor takes the lock.
  movedUpEnemyUI = MOVE_STATE_CENTER;
  TweenAnimator::startItselfWithoutFinish(enemiesSprite, shrunk ? "move3shrunk" : "move3", true);
}

void EnemyGroupUI::moveDownEnemyGroupUI() {
  if (movedUpEnemyUI == MOVE_STATE_DOWN) return;
  if (rotationAnimating && control) {
    control->getSceneJuggler().delayCall(bind(&EnemyGroupUI::moveDownEnemyGroupUI), RETRY_TIME);
    return;
  }
  // Gives the front enemy its full size again after the upper placement had shrunk it.
  place(MOVE_STATE_DOWN, "return", "scaleup");
}

void EnemyGroupUI::onDispose() {
  // Taken off the scene clock first, so that no tick reaches the counter once it is disposed of.
  stopTimer();
  if (counter) counter->dispose();
  rotationUI->dispose();
  for (const Ref<EnemyUI>& enemy : enemies) enemy->dispose();
  QuestUIBase::onDispose();
}

}  // namespace vyx
