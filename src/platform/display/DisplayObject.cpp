/*
 * Places objects in the tree, converts between their spaces, and handles their masks and requests
 * for redrawing. Setters change plain fields and mark the matrix stale; it is rebuilt when next
 * asked for, and combined with the leader's if the object follows one. Conversions, bounds and hit
 * tests all build on that matrix. Changes climb the parents to find out whether they can be seen,
 * and only then ask the display for a frame.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/filter/FragmentFilter.h"

namespace vyx {
namespace {

// In radians. Rounding makes the two axis angles of a plain rotation differ slightly, which must
// not be taken for skew.
constexpr double SKEW_TOLERANCE = 1e-6;

// Climbs from `second` until it reaches something that is or holds `first`. Null if `second` is
// null or the two lie in separate trees.
const DisplayObject* commonAncestor(const DisplayObject* first, const DisplayObject* second) {
  while (second && !first->isWithin(second)) second = second->parent();
  return second;
}

// Leaves out the ancestor's own matrix. With a null ancestor the walk goes through the root and
// includes the root's matrix.
Matrix matrixUpTo(const DisplayObject* object, const DisplayObject* ancestor) {
  Matrix matrix;
  for (; object != ancestor; object = object->parent()) matrix = matrix.then(object->transformationMatrix());
  return matrix;
}

/// The scale that gives `size` to what measures `natural`; a mirrored object stays mirrored.
double scaleFor(double size, double natural, double oldScale) {
  // Something without extent cannot be scaled to a size, and dividing by it would give an infinite
  // scale.
  if (natural == 0) return 1;
  // For a natural width of 50 and a wanted 100 the scale is 2, or -2 if the old scale was
  // negative.
  return oldScale < 0 && size > 0 ? -size / natural : size / natural;
}

}  // namespace

// Weak links let the leader go away while it is followed. `leaderMatrix` keeps its last measured
// place, and `combined` is stored because `transformationMatrix` returns a reference.
struct DisplayObject::Following {
  Weak<DisplayObject> leader;
  Weak<DisplayObject> space;
  Matrix leaderMatrix;
  Matrix combined;
  bool measuring = false;
};

const PropertyList& DisplayObject::classProperties() {
  using D = DisplayObject;
  // Built once, on the first call, on top of the list of `Element`. Entries that name a field
  // instead of a getter and setter ask for no redraw when written.
  static const PropertyList list(Element::classProperties(),
                                 {
                                     property<&D::name, &D::setName>("name"),
                                     property<&D::x, &D::setX>("x"),
                                     property<&D::y, &D::setY>("y"),
                                     property<&D::pivotX, &D::setPivotX>("pivotX"),
                                     property<&D::pivotY, &D::setPivotY>("pivotY"),
                                     property<&D::scaleX, &D::setScaleX>("scaleX"),
                                     property<&D::scaleY, &D::setScaleY>("scaleY"),
                                     property<&D::scale, &D::setScale>("scale"),
                                     property<&D::skewX, &D::setSkewX>("skewX"),
                                     property<&D::skewY, &D::setSkewY>("skewY"),
                                     property<&D::rotation, &D::setRotation>("rotation"),
                                     property<&D::width, &D::setWidth>("width"),
                                     property<&D::height, &D::setHeight>("height"),
                                     property<&D::alpha, &D::setAlpha>("alpha"),
                                     property<&D::visible, &D::setVisible>("visible"),
                                     property<&D::touchable, &D::setTouchable>("touchable"),
                                     property<&D::useHandCursor_>("useHandCursor"),
                                     property<&D::blendMode, &D::setBlendMode>("blendMode"),
                                     property<&D::mask, &D::setMask>("mask"),
                                     property<&D::maskInverted, &D::setMaskInverted>("maskInverted"),
                                     property<&D::filter, &D::setFilter>("filter"),
                                     property<&D::dynamic_>("dynamic"),
                                     property<&D::followPosition_>("followPosition"),
                                     property<&D::userObject_>("userObject"),
                                 });
  return list;
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The mask may outlive this object and must not keep a pointer to it.
  releaseMask();
}

DisplayObject* DisplayObject::hitTest(Point localPoint) {
  // Tests the bounding rectangle only, so an empty corner of a round shape counts as hit.
  return acceptsTouchAt(localPoint) && getBounds(this).contains(localPoint) ? this : nullptr;
}

bool DisplayObject::acceptsTouchAt(Point localPoint) const {
  if (!visible_ || !touchable_ || isDisposed()) return false;
  if (!mask_) return true;
  // `maskMatrix` leads from the mask to this object, so its inverse takes the point into the mask.
  // The mask's own `hitTest` decides, so an untouchable mask counts as missed everywhere.
  const bool onMask = mask_->hitTest(maskMatrix().inverted().apply(localPoint)) != nullptr;
  return onMask != maskInverted_;
}

Rect DisplayObject::bounds() const {
  return getBounds(parent_);
}

const Matrix& DisplayObject::transformationMatrix() const {
  if (std::exchange(matrixStale_, false)) matrix_ = ownMatrix();
  return following_ ? followedMatrix() : matrix_;
}

// Scales first, then skews, rotates and moves.
Matrix DisplayObject::ownMatrix() const {
  Matrix matrix = Matrix::scaling(scaleX_, scaleY_);
  if (skewX_ != 0 || skewY_ != 0) {
    matrix = matrix.then({std::cos(skewY_), std::sin(skewY_), -std::sin(skewX_), std::cos(skewX_), 0, 0});
  }
  if (rotation_ != 0) matrix = matrix.then(Matrix::rotation(rotation_));
  // The pivot is what lands on x and y: with scale 2, pivot x 10 and x 100, the pivot moves to 20
  // and `tx` becomes 80.
  const Point pivot = matrix.apply(Point(pivotX_, pivotY_));
  matrix.tx = x_ - pivot.x;
  matrix.ty = y_ - pivot.y;
  return matrix;
}

// Relies on `matrix_` being fresh, which `transformationMatrix` sees to first. If the leader is
// gone or shares no tree with the space, the last measured `leaderMatrix` is used again.
const Matrix& DisplayObject::followedMatrix() const {
  Following& following = *following_;
  const DisplayObject* leader = following.leader.get();
  const DisplayObject* space = following.space ? following.space.get() : parent_;
  // Two objects that follow each other would measure for ever.
  if (leader && !following.measuring && (!space || commonAncestor(leader, space))) {
    following.measuring = true;
    following.leaderMatrix = leader->getTransformationMatrix(space);
    following.measuring = false;
  }
  following.combined = matrix_.then(following.leaderMatrix);
  return following.combined;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
  // A negative determinant means the matrix mirrors, and the mirroring is put into `scaleY`. For a
  // = 1 and d = -1 both angles come out as 0, with scales 1 and -1.
  const double sign = matrix.determinant() < 0 ? -1 : 1;
  const double acrossAngle = std::atan2(matrix.b, matrix.a);
  const double downAngle = std::atan2(-matrix.c * sign, matrix.d * sign);
  const bool isSkewed = std::abs(acrossAngle - downAngle) > SKEW_TOLERANCE;
  setPivotX(0);
  setPivotY(0);
  setPosition(matrix.tx, matrix.ty);
  setScaleX(std::hypot(matrix.a, matrix.b));
  setScaleY(std::hypot(matrix.c, matrix.d) * sign);
  setRotation(isSkewed ? 0 : acrossAngle);
  setSkewX(isSkewed ? downAngle : 0);
  setSkewY(isSkewed ? acrossAngle : 0);
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* space) const {
  if (space == this) return {};
  if (space == parent_) return transformationMatrix();
  // Goes up to the nearest shared ancestor, then down to the space through an inverse. For a null
  // space the ancestor is null as well, and the way up is the whole answer.
  const DisplayObject* ancestor = commonAncestor(this, space);
  const Matrix up = matrixUpTo(this, ancestor);
  return ancestor == space ? up : up.then(matrixUpTo(space, ancestor).inverted());
}

Point DisplayObject::localToGlobal(Point localPoint) const {
  return getTransformationMatrix(nullptr).apply(localPoint);
}

Point DisplayObject::globalToLocal(Point globalPoint) const {
  return getTransformationMatrix(nullptr).inverted().apply(globalPoint);
}

void DisplayObject::setTransformationParent(DisplayObject* leader, DisplayObject* space) {
  following_ = leader ? std::make_unique<Following>(Following{leader, space}) : nullptr;
  setRequiresRedraw();
}

DisplayObject* DisplayObject::transformationParent() const {
  return following_ ? following_->leader.get() : nullptr;
}

Matrix DisplayObject::placementMatrix(const DisplayObject* space) const {
  const Matrix up = parent_ ? parent_->getTransformationMatrix(space) : Matrix{};
  if (!following_) return up;
  // Called only to bring `leaderMatrix` up to date; the result is not needed, since it includes
  // the object's own placement.
  transformationMatrix();
  return following_->leaderMatrix.then(up);
}

// The setters of position, pivot, scale, skew and rotation come through here. Writing a field
// directly would leave the old matrix in use.
void DisplayObject::place(double& field, double value) {
  if (field == value) return;
  field = value;
  matrixStale_ = true;
  setRequiresRedraw();
}

void DisplayObject::setScale(double value) {
  setScaleX(value);
  setScaleY(value);
}

void DisplayObject::setRotation(double radians) {
  constexpr double PI = std::numbers::pi;
  // Angles beyond half a turn are wrapped: 1.5 pi becomes -0.5 pi.
  place(rotation_, std::abs(radians) <= PI ? radians : std::remainder(radians, 2 * PI));
}

void DisplayObject::setAlpha(double value) {
  // Written so that NaN, which is not greater than 0, becomes 0.
  const double alpha = value > 0 ? std::min(value, 1.0) : 0;
  if (std::exchange(alpha_, alpha) != alpha) setRequiresRedraw();
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setWidth(double value) {
  const double oldScale = scaleX_;
  // The bounds are measured at scale 1 to get the natural width. `place` is used so that an
  // override of `setScaleX` sees only the final value.
  place(scaleX_, 1);
  setScaleX(scaleFor(value, bounds().width, oldScale));
}

void DisplayObject::setHeight(double value) {
  const double oldScale = scaleY_;
  place(scaleY_, 1);
  setScaleY(scaleFor(value, bounds().height, oldScale));
}

// Position stays as it is, so changing the pivot shifts the picture in the parent.
void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
  const Rect own = getBounds(this);
  setPivotX(own.x + own.width * shareBefore(horizontal));
  setPivotY(own.y + own.height * shareBefore(vertical));
}

void DisplayObject::setVisible(bool value) {
  if (visible_ == value) return;
  // `setRequiresRedraw` stops climbing at an invisible object, so hiding one would go unnoticed
  // unless it counts as visible during the call.
  visible_ = true;
  setRequiresRedraw();
  visible_ = value;
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (std::exchange(blendMode_, mode) != mode) setRequiresRedraw();
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
  // Follows the masks of the mask too. If b is already masked by a, then masking a by b is
  // refused, as drawing or hit testing them would never end.
  for (const DisplayObject* link = mask.get(); link; link = link->mask_.get()) {
    if (isWithin(link)) throwError("an object cannot be masked by itself or by what holds it");
  }
  releaseMask();
  mask_ = mask;
  if (mask_) mask_->maskee_ = this;
  setRequiresRedraw();
}

void DisplayObject::releaseMask() {
  // Another object may have taken over the same mask since, and its claim must stand.
  if (mask_ && mask_.get()->maskee_ == this) mask_.get()->maskee_ = nullptr;
}

void DisplayObject::setMaskInverted(bool value) {
  if (std::exchange(maskInverted_, value) != value) setRequiresRedraw();
}

Matrix DisplayObject::maskMatrix() const {
  // Without a parent, the mask's own matrix already leads into this object's space.
  return mask_->parent_ ? mask_->getTransformationMatrix(this) : mask_->transformationMatrix();
}

void DisplayObject::setFilter(const Ref<FragmentFilter>& filter) {
  filter_ = filter;
  setRequiresRedraw();
}

Stage* DisplayObject::stage() const {
  Stage& stage = Display::stage();
  return isWithin(&stage) ? &stage : nullptr;
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
  const DisplayObject* link = this;
  while (link && link != ancestor) link = link->parent_;
  return link != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) parent_->removeChild(this);
  if (dispose) this->dispose();
}

void DisplayObject::setRequiresRedraw() const {
  // Once a frame is asked for, further changes skip the climb.
  if (Display::requiresRedraw()) return;
  const DisplayObject* link = this;
  while (link->visible_ && link->parent_ && !link->maskee_) link = link->parent_;
  // A mask need not be in the tree itself, but changes what its object shows, so the climb ends
  // there with a request. Ending at an invisible object or at a root other than the stage asks for
  // nothing.
  if (link->maskee_ || link == &Display::stage()) Display::setRequiresRedraw();
}

EventDispatcher* DisplayObject::eventParent() const {
  return parent_;
}

void DisplayObject::onChannelOpened(std::string_view type) {
  if (type == Event::ENTER_FRAME) countFrameChannels(1);
}

void DisplayObject::countFrameChannels(std::ptrdiff_t added) {
  // Each ancestor carries the total of its subtree, so `mayListenWithin` can answer without a
  // walk.
  for (DisplayObject* object = this; object; object = object->parent_) object->frameChannels_ += added;
}

void DisplayObject::onDispose() {
  // Lets go of the mask, so it can be drawn as an ordinary object again, and asks for the redraw
  // that also covers the dropped filter.
  setMask(nullptr);
  filter_ = nullptr;
  Element::onDispose();
}

}  // namespace vyx
