/*
 * Plays a scene in which a skeleton figure appears with particles and a sound, and a touch then
 * leads on to the result. present stores the callback and pushes the scene, setupProgress builds
 * the layout, and transitionOpenFinished starts the show and arms the wait for a touch.
 * onSkitTouched fades across to showResult, and closeResult calls back and pops the scene. The
 * callback is taken out of its field when used, so closing and disposal together call it only
 * once.
 */
#include "ui/book/GrantPresentation.h"

#include "data/master/VyxUtil.h"
#include "effects/particle/Particle.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr double FADE_IN_SECONDS = 0.3;
constexpr double FADE_OUT_SECONDS = 0.4;

}  // namespace

GrantPresentation::GrantPresentation(std::string layoutName, std::string sound, bool kept)
    : BaseScene(TYPE_CAPTURED_COVER), layoutName_(std::move(layoutName)), sound_(std::move(sound)), kept_(kept) {}

void GrantPresentation::present(const Action& callback) {
  callback_ = callback;
  Engine::pushScene(this, TransitionEffect::TYPE_FADE, false);
}

void GrantPresentation::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, layoutName_, bind([this](const Ref<BuiltLayout>& layout) {
                               root_ = layout->root();
                               skit = layout->get<Sprite>("skit");
                               character_ = DisplayTreeUtil::get<SkeletonModel>(*skit, "character");
                               particle_ = DisplayTreeUtil::get<Particle>(*skit, "particle");
                               fadeQuad_ = layout->get("fadeQuad");
                               fadeQuad_->setAlpha(0);
                               fadeQuad_->setTouchable(false);
                               // Reads skeleton, which must be filled in before the layout is
                               // ready.
                               character_->setup(VyxUtil::getBookSkillSkeletonName(skeleton.id), skeleton.resource);
                               bindResult(*layout);
                               // Stays hidden until the queue reports a ratio of 1, so a partly
                               // loaded scene is not seen.
                               root_->setVisible(false);
                               addChild(root_);
                             }));
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio < 1) return;
    root_->setVisible(true);
    // setupProgressForPermanent reuses root_, skit and character_, so the scene is marked
    // permanent only once loading has finished.
    scenePermanent = kept_;
  }));
  queue->startTask(onProgress);
}

void GrantPresentation::setupProgressForPermanent(const ProgressCallback& onProgress) {
  root_->setVisible(true);
  // The animation made for a repeated showing belongs to this scene, so the previous one is
  // disposed before it is replaced, and the last one in onDispose.
  if (further_) further_->dispose();
  further_ = make<SkeletonAnimation>(skeleton.resource.skeleton, skeleton.resource.state);
  character_->changeSkeleton(further_);
  TweenAnimator::startItself(skit, "reset");
  // The layout is already built and nothing is queued, so completion is reported at once.
  onProgress(1);
}

void GrantPresentation::showFigure() {
  character_->changeAnimation("center", true);
  character_->show();
}

void GrantPresentation::transitionOpenFinished() {
  skit->setVisible(true);
  showFigure();
  particle_->show();
  TweenAnimator::startItself(skit, "start");
  // The handle arrives through a callback, so playing_ can still be empty when the fade ends; it
  // is checked there before the sound is stopped.
  SoundManager::playEffect(sound_, 0, 0, bind([this](const SoundHandle& handle) { playing_ = handle; }));
  waitForTouch(bind(&GrantPresentation::onSkitTouched));
}

/// Replaces a wait still armed, which would otherwise fire too.
void GrantPresentation::waitForTouch(const Action& then) {
  stopWaiting();
  afterTouch_ = then;
  touch_ = bind([this](const Touch& touch) {
    // Only a new press counts; moving or lifting a finger that is already down does not.
    if (touch.phase != TouchPhase::Began) return;
    stopWaiting();
    // Taken out before it runs, so that it can arm another wait without its new action being wiped
    // afterwards.
    const Action next = std::exchange(afterTouch_, nullptr);
    next();
  });
  Engine::addTouchStageCallback(touch_);
}

void GrantPresentation::stopWaiting() {
  if (touch_) Engine::removeTouchStageCallback(touch_);
  touch_ = nullptr;
}

// Hides the change behind fadeQuad_: the quad fades in for 0.3 seconds, the figure and particles
// are removed while it covers them, and it fades out for 0.4 seconds. The result therefore comes
// about 0.7 seconds after the touch.
void GrantPresentation::onSkitTouched() {
  fadeQuad_->setAlpha(0);
  TweenAnimator::startTween(fadeQuad_, "FADEIN_VARIABLE_ALPHA", {{"time", FADE_IN_SECONDS}}, bind([this] {
                              character_->hide();
                              particle_->hide();
                              character_->changeSkeleton();
                              skit->setVisible(false);
                              fadeQuad_->setAlpha(1);
                              TweenAnimator::startTween(fadeQuad_, "FADEOUT_VARIABLE_ALPHA",
                                                        {{"time", FADE_OUT_SECONDS}}, bind([this] {
                                                          if (playing_) SoundManager::stopEffect(playing_);
                                                          playing_ = {};
                                                          showResult();
                                                        }));
                            }));
}

void GrantPresentation::closeResult() {
  // Emptied before the call and the pop, so that onDispose finds no callback left to call. The
  // caller is told while this scene has not yet been popped.
  const Action callback = std::exchange(callback_, nullptr);
  callback();
  Engine::popScene(this);
}

/// A presentation taken away before its end still lets its caller go on.
void GrantPresentation::onDispose() {
  // The touch callback captures this object, so it must be removed before the scene goes away.
  stopWaiting();
  if (further_) further_->dispose();
  if (const Action callback = std::exchange(callback_, nullptr)) callback();
  BaseScene::onDispose();
}

}  // namespace vyx
