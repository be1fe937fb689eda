/*
 * Reads one animation from a binary stream, with its targets given as indices into the lists of
 * `data_`. `read` takes the sections in a fixed order; nothing in the stream marks where one ends,
 * so each step must consume exactly its own bytes or all that follows is misread. Every timeline
 * passes through `readKeys`, which reads its times and curves, leaves the values to a callback and
 * stores the result in `animation_`.
 */
#include "platform/skeleton/AnimationReader.h"

#include "base/Checked.h"
#include "platform/skeleton/SkeletonBinary.h"

namespace vyx {

template <class Read>
void AnimationReader::forEachTarget(std::size_t size, Read read) {
  for (std::size_t left = input_.readCount(); left > 0; --left) read(input_.readIndex(size));
}

// Each target brings its own count: one target, index 3, count 2 calls `read(3)` twice.
template <class Read>
void AnimationReader::forEachTimeline(std::size_t size, Read read) {
  forEachTarget(size, [&](int target) {
    for (std::size_t left = input_.readCount(); left > 0; --left) read(target);
  });
}

template <class ReadKey>
void AnimationReader::readKeys(std::unique_ptr<Timeline> timeline, int target, bool curved, ReadKey readKey) {
  Keyframes& keys = timeline->keys;
  for (std::size_t left = input_.readCount(); left > 0; --left) {
    keys.times.push_back(input_.readFloat());
    readKey();
    // A curve leads from its key to the next, so the last key has none: 3 keys, 2 curves.
    if (curved && left > 1) keys.curves.push_back(readCurve());
  }
  if (keys.times.empty()) return;
  // Takes the last key as the latest, which holds while the times ascend.
  animation_.duration = std::max(animation_.duration, keys.times.back());
  timeline->target = target;
  animation_.timelines.push_back(std::move(timeline));
}

Animation AnimationReader::read() {
  animation_.name = input_.readText();
  forEachTimeline(data_.slots.size(), [this](int slot) { readSlotTimeline(slot); });
  forEachTimeline(data_.bones.size(), [this](int bone) { readBoneTimeline(bone); });
  forEachTarget(data_.ikConstraints.size(), [this](int i) { readValues(ValueTimeline::IK, i); });
  forEachTarget(data_.transformConstraints.size(), [this](int i) { readValues(ValueTimeline::TRANSFORM, i); });
  forEachTimeline(data_.pathConstraints.size(), [this](int i) { readPathTimeline(i); });
  forEachTarget(data_.skins.size(), [this](int skin) {
    forEachTimeline(data_.slots.size(), [&](int slot) { readDeform(data_.skins[skin], slot); });
  });
  readDrawOrders();
  readEvents();
  // Moves the result out, so a reader serves for one call.
  return std::move(animation_);
}

void AnimationReader::readSlotTimeline(int slot) {
  const int type = input_.readI8();
  if (type == SkeletonBinary::SLOT_COLOR) return readValues(ValueTimeline::COLOR, slot);
  // The stream gives no length by which to skip an unknown kind, so reading cannot go on.
  if (type != SkeletonBinary::SLOT_ATTACHMENT) throwError("unknown slot timeline type");
  auto timeline = std::make_unique<AttachmentTimeline>();
  // Taken before the pointer is moved away. The timeline itself stays where it is in memory, so
  // the callback can fill it through this reference; if there are no keys, the timeline is
  // dropped, but the callback never runs either.
  auto& keys = timeline->attachmentKeys;
  readKeys(std::move(timeline), slot, false, [&] { keys.push_back(input_.readText()); });
}

void AnimationReader::readBoneTimeline(int bone) {
  switch (input_.readI8()) {
    case SkeletonBinary::BONE_ROTATE: return readValues(ValueTimeline::ROTATE, bone);
    case SkeletonBinary::BONE_TRANSLATE: return readValues(ValueTimeline::TRANSLATE, bone, true);
    case SkeletonBinary::BONE_SCALE: return readValues(ValueTimeline::SCALE, bone);
    case SkeletonBinary::BONE_SHEAR: return readValues(ValueTimeline::SHEAR, bone);
    default: throwError("unknown bone timeline type");
  }
}

void AnimationReader::readPathTimeline(int constraint) {
  const PathConstraintData& path = data_.pathConstraints[constraint];
  // Only lengths are read as scaled; a position or spacing given as a share of the path must stay
  // as it is.
  const bool positionIsLength = path.positionMode == PathConstraintData::POSITION_FIXED;
  const bool spacingIsLength = path.spacingMode != PathConstraintData::SPACING_PERCENT;
  switch (input_.readI8()) {
    case SkeletonBinary::PATH_POSITION: return readValues(ValueTimeline::PATH_POSITION, constraint, positionIsLength);
    case SkeletonBinary::PATH_SPACING: return readValues(ValueTimeline::PATH_SPACING, constraint, spacingIsLength);
    case SkeletonBinary::PATH_MIX: return readValues(ValueTimeline::PATH_MIX, constraint);
    default: throwError("unknown path timeline type");
  }
}

void AnimationReader::readValues(ValueTimeline::Property property, int target, bool scaled) {
  auto timeline = std::make_unique<ValueTimeline>(property);
  auto& values = timeline->values;
  const std::size_t count = timeline->valuesPerKey();
  readKeys(std::move(timeline), target, true, [&] {
    if (property == ValueTimeline::COLOR) {
      const Tint color = input_.readColor();
      values.insert(values.end(), {color.red, color.green, color.blue, color.alpha});
    } else if (property == ValueTimeline::IK) {
      // The braces fix the order of the two reads from left to right, as the stream has them;
      // plain function arguments would not promise that.
      values.insert(values.end(), {input_.readFloat(), static_cast<float>(input_.readI8())});
    } else {
      for (std::size_t i = 0; i < count; ++i) values.push_back(input_.readLength(scaled));
    }
  });
}

void AnimationReader::readDeform(const Skin& skin, int slot) {
  const std::string key = input_.readText();
  // Null both when the attachment is missing and when it is of a kind without vertices.
  auto* attachment = dynamic_cast<VertexAttachment*>(skin.findAttachment(slot, key));
  if (!attachment) throw Error("no vertex attachment to deform: " + key);
  auto timeline = std::make_unique<DeformTimeline>();
  timeline->attachment = attachment;
  auto& frames = timeline->frames;
  readKeys(std::move(timeline), slot, true, [&] { frames.push_back(readDeformFrame(attachment->vertices)); });
}

// The stream holds only a run of offsets: a start of 4 with a count of 2 changes entries 4 and 5.
// Without weights they are added to the attachment's own vertices, giving final positions; with
// weights they are added to zeros and remain offsets. An unweighted frame without changes comes
// back empty.
std::vector<float> AnimationReader::readDeformFrame(const Vertices& vertices) {
  const std::size_t count = input_.readCount();
  if (count == 0 && !vertices.isWeighted()) return {};
  input_.expand(vertices.deformLength());
  std::vector<float> frame = vertices.isWeighted() ? std::vector<float>(vertices.deformLength()) : vertices.values;
  const std::int64_t start = count > 0 ? input_.readIntAdvance(true) : 0;
  for (std::size_t i = 0; i < count; ++i) at(frame, start + std::int64_t(i)) += input_.readLength();
  return frame;
}

void AnimationReader::readDrawOrders() {
  auto timeline = std::make_unique<DrawOrderTimeline>();
  auto& orders = timeline->orders;
  readKeys(std::move(timeline), 0, false, [&] { orders.push_back(readDrawOrder()); });
}

/// The slots that are named take their new places, and the others fill the gaps in their old order.
std::vector<int> AnimationReader::readDrawOrder() {
  constexpr int FREE = -1;
  input_.expand(data_.slots.size());
  std::vector<int> order(data_.slots.size(), FREE);
  std::vector<bool> placed(order.size());
  forEachTarget(order.size(), [&](int slot) {
    // The stored number is the distance from the slot's own index. With 4 slots, slot 0 moved by 2
    // takes place 2, and the others fill in around it: 1, 2, 0, 3.
    int& place = at(order, std::int64_t{slot} + input_.readIntAdvance(true));
    // Without repeats there are as many free places as slots left over, which keeps the search for
    // `next` below from running past the end.
    if (place != FREE || placed[slot]) throwError("the draw order names a slot or a place twice");
    place = slot;
    placed[slot] = true;
  });

  int next = 0;
  for (int& place : order) {
    if (place != FREE) continue;
    while (placed[next]) ++next;
    place = next++;
  }
  return order;
}

void AnimationReader::readEvents() {
  for (std::size_t left = input_.readCount(); left > 0; --left) {
    const float time = input_.readFloat();
    // Starts as a copy of the event's definition; the key then sets time and numbers, but replaces
    // the text only if it brings one.
    SkeletonEvent& event = animation_.events.emplace_back(data_.events[input_.readIndex(data_.events.size())]);
    input_.expand(event.name.size() + (event.text ? event.text->size() : 0));
    event.time = time;
    event.intValue = input_.readIntAdvance(false);
    event.floatValue = input_.readFloat();
    if (input_.readBool()) event.text = input_.readString();
    if (left == 1) animation_.duration = std::max(animation_.duration, time);
  }
}

KeyCurve AnimationReader::readCurve() {
  switch (input_.readI8()) {
    case SkeletonBinary::CURVE_STEPPED: return {KeyCurve::STEPPED};
    case SkeletonBinary::CURVE_BEZIER:
      // Braces again keep the four reads in the stream's order.
      return {KeyCurve::BEZIER, input_.readFloat(), input_.readFloat(), input_.readFloat(), input_.readFloat()};
    default: return {};
  }
}

}  // namespace vyx
