/*
 * Shows one skeleton and plays its animations, loading it by name or taking it ready-made. own_ is
 * the model's own skeleton and current_ the one on show; they differ only while changeSkeleton()
 * has put a substitute in its place. Playing, tinting and skins go to current_, and most calls do
 * nothing while it is null. The properties of a layout are therefore also kept in fields, from
 * which installForLayout() brings the skeleton up to date once it has loaded. show() puts the
 * skeleton on the clock, and hide() and finish() take it off.
 */
#include "effects/skeleton/SkeletonModel.h"

#include "platform/display/animation/Juggler.h"
#include "platform/display/input/TouchEvent.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

// The name alone decides: "idle_loop" repeats, "idle" plays once.
bool loops(std::string_view animation) {
  return animation.find("loop") != std::string_view::npos;
}

}  // namespace

const PropertyList& SkeletonModel::classProperties() {
  static const PropertyList list(
      Sprite::classProperties(),
      {
          property<&SkeletonModel::state, &SkeletonModel::setState>("state"),
          property<&SkeletonModel::color, &SkeletonModel::setColor>("color"),
          property<&SkeletonModel::skin, &SkeletonModel::setSkin>("skin"),
          property<&SkeletonModel::resourceName, &SkeletonModel::setResourceName>("resourceName"),
      });
  return list;
}

SkeletonModel::SkeletonModel() {
  Sprite::setTouchable(SorvGlobal::isBuilderMode());
}

SkeletonModel::~SkeletonModel() {
  // The clock would play on for a model that was dropped without being disposed.
  if (current_) Juggler::global().remove(current_);
}

void SkeletonModel::preload(const std::string& name, SkeletonCallback callback) {
  SkeletonUtil::loadSkeletonAnimation(name, std::move(callback));
}

SkeletonCallback SkeletonModel::beginLoad(SkeletonCallback loaded, Action done) {
  // Each load takes a number, and its answer counts only while that number is the latest. If "a"
  // gets 1 and "b" then gets 2, a late "a" is dropped. done() runs even then, or for a model that
  // has gone, so that whoever waits, such as the task queue, can go on.
  return bindStatic([model = Weak(this), load = ++loads_, loaded = std::move(loaded),
                     done = std::move(done)](const SkeletonResource& resource) {
    if (model && model->loads_ == load) loaded(resource);
    done();
  });
}

void SkeletonModel::load(const std::string& name, Action callback) {
  resourceName_ = name;
  preload(name, beginLoad(bind(&SkeletonModel::install), std::move(callback)));
}

void SkeletonModel::setup(const std::string& name, const SkeletonResource& param) {
  resourceName_ = name;
  // Raising the count makes any load still under way outdated, so it cannot replace this skeleton
  // later.
  ++loads_;
  install(param);
}

void SkeletonModel::setResourceName(std::string name) {
  if (name == resourceName_) return;
  resourceName_ = std::move(name);
  ++loads_;
  if (resourceName_.empty()) return finish();
  // The old skeleton goes at once, not when the new one arrives. In builder mode the name is then
  // kept, but nothing is loaded.
  onRemove();
  if (SorvGlobal::isBuilderMode()) return;
  const Ref<TaskQueue> queue = SorvGlobal::getTaskQueue();
  // The number is taken now and not when the task runs, so a name set while the task still queues
  // already outdates it.
  const SkeletonCallback loaded = beginLoad(bind(&SkeletonModel::installForLayout), queue->doneCallback());
  queue->addTask(bindStatic([name = resourceName_, loaded] { preload(name, loaded); }));
}

void SkeletonModel::install(const SkeletonResource& resource) {
  auto skeleton = make<SkeletonAnimation>(resource.skeleton, resource.state);
  release();
  current_ = own_ = skeleton;
  stateData_ = resource.state;
  addChild(own_);
}

void SkeletonModel::installForLayout(const SkeletonResource& resource) {
  install(resource);
  changeSkin(skin_);
  // The stored state is applied without looping, and the step of 0 seconds poses the model though
  // it may not be on the clock.
  if (!state_.empty() && own_->state().setAnimation(0, state_, false)) own_->advanceTime(0);
  changeColor(color_);
  // A show() that came before the skeleton is made good here.
  if (std::exchange(showWhenLoaded_, false)) show();
}

void SkeletonModel::release() {
  // The substitute goes first, as this puts current_ back to own_; the rest then deals with one
  // skeleton only.
  dropSubstitute();
  if (own_) own_->removeFromParent(true);
  current_ = own_ = nullptr;
  stateData_ = nullptr;
}

void SkeletonModel::dropSubstitute() {
  if (current_ == own_) return;
  Juggler::global().remove(current_);
  removeChild(std::exchange(current_, own_));
}

void SkeletonModel::onDispose() {
  release();
  Sprite::onDispose();
}

void SkeletonModel::addTouchEvent(EventListener callback) {
  setTouchable(true);
  addEventListener(TouchEvent::TOUCH, bind(&SkeletonModel::onTouch));
  addEventListener(Event::TRIGGERED, std::move(callback));
}

void SkeletonModel::onTouch(Event& event) {
  const Touch* touch = event.as<TouchEvent>().getTouch(*this, TouchPhase::Began);
  // The trigger comes when a touch begins, not when it ends.
  if (touch && !touch->cancelled) dispatchEventWith(Event::TRIGGERED, true);
}

void SkeletonModel::show() {
  // Without a skeleton only the wish is noted; a later hide() takes it back.
  showWhenLoaded_ = !current_;
  if (!current_) return;
  Juggler::global().add(current_);
  if (SorvGlobal::isBuilderMode()) addChild(current_);
}

void SkeletonModel::hide(int /*trackIndex*/) {
  Juggler::global().remove(current_);
  setVisible(false);
  shown_ = showWhenLoaded_ = false;
}

void SkeletonModel::finish(bool cache) {
  onRemove(cache);
  setVisible(false);
  shown_ = false;
}

void SkeletonModel::onRemove(bool cache) {
  if (!current_) return;
  Juggler::global().remove(current_);
  // With cache the skeleton stays installed and only its clock stops, so a later show() needs no
  // loading.
  if (cache) return;
  release();
  showWhenLoaded_ = false;
}

void SkeletonModel::changeSkeleton(const Ref<SkeletonAnimation>& skeleton) {
  setRequiresRedraw();
  // Null means back to the model's own skeleton, so with no substitute there is nothing to undo.
  if (!skeleton && current_ == own_) return;
  dropSubstitute();
  // The own skeleton is hidden but stays a child. With null it becomes visible again and, as
  // current_, returns to the clock below.
  if (own_) own_->setVisible(!skeleton);
  if (skeleton) {
    Juggler::global().remove(own_);
    current_ = skeleton;
    addChild(skeleton);
  }
  Juggler::global().add(current_);
}

void SkeletonModel::changeAnimation(std::string_view state, bool setup, Action completeCallback) {
  if (state.empty() || !current_) return;
  const Ref<TrackEntry> entry = current_->state().setAnimation(0, state, loops(state));
  if (!entry) return lacks(state, std::move(completeCallback));
  // Without this, bones and slots that the new animation does not move would keep the pose of the
  // last one.
  if (setup) current_->editSkeleton().setToSetupPose();
  // The handlers must be in place before the step below, or events at time 0 would go unheard.
  announce(*entry, std::move(completeCallback));
  // Last, because the events at 0 may already hide or release the model.
  current_->advanceTime(0);
}

void SkeletonModel::appendAnimation(std::string_view state, int trackIndex, double delay, Action completeCallback) {
  if (state.empty() || !current_) return;
  const Ref<TrackEntry> entry = current_->state().addAnimation(trackIndex, state, loops(state), delay);
  if (!entry) return lacks(state, std::move(completeCallback));
  // The name becomes the model's state at once, even while the animation still waits its turn on
  // the track.
  announce(*entry, std::move(completeCallback));
}

// The runtime has logged the missing animation. The name is still recorded, and nobody may wait for an animation that
// cannot complete: its callback runs on the next frame, as the end of an empty animation would.
void SkeletonModel::lacks(std::string_view state, Action completeCallback) {
  state_ = state;
  if (completeCallback) Juggler::global().delayCall(std::move(completeCallback), 0);
}

void SkeletonModel::announce(TrackEntry& entry, Action completeCallback) {
  state_ = entry.animation().name;
  entry.onComplete = std::move(completeCallback);
  entry.onEvent = bind([this](const SkeletonEvent& event) {
    processUpdateEvent(event.name, SkeletonUtil::parsEventString(event.text));
  });
  setVisible(true);
  shown_ = true;
}

void SkeletonModel::changeSkin(std::string_view skin) {
  if (skin.empty() || !current_) return;
  Skeleton& skeleton = current_->editSkeleton();
  skeleton.setSkinByName(skin);
  // Slots keep the attachments of the former skin until they are set up anew.
  skeleton.setSlotsToSetupPose();
}

void SkeletonModel::changeColor(std::uint32_t color) {
  if (!current_) return;
  color_ = color;
  Tint& tint = current_->editSkeleton().color;
  // The shift turns 0xRRGGBB into RGBA: 0xFF8000 becomes 0xFF800000. Its alpha of 0 is not used;
  // the skeleton keeps its own.
  const Tint given = Tint::fromRgba(color << 8);
  tint = {given.red, given.green, given.blue, tint.alpha};
}

void SkeletonModel::changeTimeScale(double scale) {
  if (!state_.empty() && current_) current_->state().timeScale = scale;
}

void SkeletonModel::setMixAniamtion(std::string_view from, std::string_view to, double duration) {
  if (stateData_) stateData_->setMix(from, to, duration);
}

void SkeletonModel::changeTexture(const Ref<Texture>& texture, std::string_view slotName,
                                  std::string_view attachmentName, std::string_view skinName) {
  if (!current_) return;
  SkeletonUtil::changeSkeletonAttachmentTexture(current_->editSkeleton(), texture, slotName, attachmentName, skinName);
}

bool SkeletonModel::containsAnimation(std::string_view state) const {
  // The model's own skeleton is asked, even while a substitute plays; findBone() asks the one on
  // show.
  return own_ && own_->skeleton().data().findAnimation(state);
}

std::vector<std::string> SkeletonModel::getAniamtionStates() const {
  std::vector<std::string> names;
  if (!own_) return names;
  for (const Animation& animation : own_->skeleton().data().animations) names.push_back(animation.name);
  return names;
}

const Bone* SkeletonModel::findBone(std::string_view name) const {
  return current_ ? current_->skeleton().findBone(name) : nullptr;
}

Point SkeletonModel::getBonePositionAtName(std::string_view boneName) const {
  const Bone* bone = findBone(boneName);
  if (!bone) throw Error("the model has no bone " + std::string(boneName));
  // The result lies in the space of the model's parent, but counts only the model's position, not
  // its scale or rotation: a bone at (5, -40) in a model at (100, 200) gives (105, 160).
  return bone->worldPosition() + position();
}

void SkeletonModel::setState(std::string name) {
  state_ = std::move(name);
  // Outside builder mode the name is only stored, and installForLayout() applies it after loading.
  if (SorvGlobal::isBuilderMode()) changeAnimation(state_, true);
}

void SkeletonModel::setColor(std::uint32_t color) {
  // It is stored here as well, because changeColor() returns before storing when there is no
  // skeleton yet.
  color_ = color;
  changeColor(color);
}

void SkeletonModel::setSkin(std::string name) {
  skin_ = std::move(name);
  changeSkin(skin_);
  // In builder mode the step of 0 seconds brings the pose up to date with the new skin at once.
  if (current_ && SorvGlobal::isBuilderMode()) current_->advanceTime(0);
}

}  // namespace vyx
