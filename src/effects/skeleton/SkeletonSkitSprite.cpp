/*
 * Drives several models as one character by passing each state on to the members that have such an
 * animation. Models become members when they are added as children, and are held in a list apart
 * from the display list. Each "finished" event finishes its sender and strikes it off that list;
 * when the list is empty, the group finishes and then calls back.
 */
#include "effects/skeleton/SkeletonSkitSprite.h"

#include "effects/skeleton/SkeletonSkitModel.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {

const PropertyList& SkeletonSkitSprite::classProperties() {
  static const PropertyList list(Sprite::classProperties(),
                                 {property<&SkeletonSkitSprite::state, &SkeletonSkitSprite::setState>("state")});
  return list;
}

void SkeletonSkitSprite::addChildAt(const Ref<DisplayObject>& child, int index) {
  const auto model = child.as<SkeletonModel>();
  if (model && std::ranges::find(members_, model) == members_.end()) members_.push_back(model);
  // Having this listener keeps a skit model from finishing by itself, so `onMemberFinished` must
  // do it.
  if (model) model->addEventListener(SkeletonSkitModel::FINISHED_EVENT, bind(&SkeletonSkitSprite::onMemberFinished));
  Sprite::addChildAt(child, index);
}

Ref<DisplayObject> SkeletonSkitSprite::removeChildAt(int index, bool dispose) {
  // Has to precede the base call, after which the index no longer means this child.
  if (SorvGlobal::isBuilderMode()) std::erase(members_, getChildAt(index).as<SkeletonModel>());
  return Sprite::removeChildAt(index, dispose);
}

void SkeletonSkitSprite::onMemberFinished(Event& event) {
  // Holds the member while the parent and `members_` let go of it.
  const Ref member = dynamic_cast<SkeletonModel*>(event.currentTarget());
  member->finish();
  std::erase(members_, member);
  if (!members_.empty()) return;
  finish();
  finishedCallback();
}

void SkeletonSkitSprite::show() {
  shown_ = true;
  for (const Ref<SkeletonModel>& member : members_) {
    if (member->containsAnimation(state_)) member->show();
  }
  // The copy keeps the view valid if `state_` is assigned again during the calls.
  changeAnimation(std::string(state_), true);
}

void SkeletonSkitSprite::setState(std::string name) {
  if (name == state_) return;
  if (shown_) return changeAnimation(name, true);
  state_ = std::move(name);
}

// If only one of two members has "walk", that one plays and the other hides. If none has it, all
// hide, and the name is recorded all the same.
void SkeletonSkitSprite::changeAnimation(std::string_view state, bool setup, const Action& callback) {
  state_ = state;
  for (const Ref<SkeletonModel>& member : std::vector(members_)) {
    if (!member->containsAnimation(state)) {
      member->hide();
      continue;
    }
    if (!member->isShown()) member->show();
    member->changeAnimation(state, setup, callback);
  }
}

void SkeletonSkitSprite::appendAnimation(std::string_view state, int trackIndex, double delay, const Action& callback) {
  for (const Ref<SkeletonModel>& member : members_) {
    // Unlike in `changeAnimation`, a member without the animation is left as it is, and `state_`
    // keeps its value.
    if (!member->containsAnimation(state)) continue;
    if (!member->isShown()) member->show();
    member->appendAnimation(state, trackIndex, delay, callback);
  }
}

void SkeletonSkitSprite::finish(bool childFinish) {
  for (const Ref<DisplayObject>& child : std::vector(children().rbegin(), children().rend())) {
    // Applies to skit models only; a plain `SkeletonModel` is not finished here.
    if (const auto model = child.as<SkeletonSkitModel>(); model && childFinish) model->finish();
  }
  shown_ = false;
  if (!SorvGlobal::isBuilderMode()) removeFromParent(true);
}

void SkeletonSkitSprite::onDispose() {
  if (!SorvGlobal::isBuilderMode()) members_.clear();
  Sprite::onDispose();
}

}  // namespace vyx
