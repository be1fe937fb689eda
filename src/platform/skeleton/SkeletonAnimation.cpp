/*
 * Plays animations on a skeleton and draws the result. Advancing the clock updates the state,
 * poses the skeleton if anything changed, and only then delivers notices; rendering builds the
 * mesh from that pose and draws it piece by piece.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

// Indexed by SlotData::Blend, so both must keep the same order.
constexpr BlendMode BLEND_MODES[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};

}  // namespace

SkeletonAnimation::SkeletonAnimation(const Ref<SkeletonData>& data, const Ref<AnimationStateData>& stateData)
    : skeleton_(data), state_(stateData ? stateData : make<AnimationStateData>(data)) {
  if (stateData && stateData->skeletonData() != data) throwError("the state data is that of another skeleton");
}

Skeleton& SkeletonAnimation::editSkeleton() {
  edited_ = true;
  setRequiresRedraw();
  return skeleton_;
}

void SkeletonAnimation::advanceTime(double seconds) {
  const bool moved = state_.update(seconds);
  // The exchange stands first so that the flag is cleared even when the state has moved. An edit
  // made by a listener below sets it again and is posed on the next call.
  if (std::exchange(edited_, false) || moved) {
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
    setRequiresRedraw();
  }
  state_.deliverNotices();
}

void SkeletonAnimation::render(Painter& painter) {
  mesh_.build(skeleton_);
  for (const SkeletonMesh::Piece& piece : mesh_.pieces()) {
    const Painter::SavedState saved(painter);
    // A normal piece keeps whatever blend mode the painter already has.
    if (piece.blend != SlotData::NORMAL) painter.state().blendMode = BLEND_MODES[piece.blend];
    painter.drawTriangles(mesh_.verticesOf(piece), piece.indices, {piece.texture});
  }
}

Rect SkeletonAnimation::getBounds(const DisplayObject* space) const {
  return getTransformationMatrix(space).apply(skeleton_.bounds());
}

void SkeletonAnimation::onDispose() {
  state_.clearTracks();
  DisplayObject::onDispose();
}

}  // namespace vyx
