#pragma once

#include "platform/skeleton/DataInput.h"
#include "platform/skeleton/SkeletonData.h"

namespace vyx {

/// The part of `SkeletonBinary` that reads one animation.
class AnimationReader {
public:
  AnimationReader(DataInput& input, const SkeletonData& data) : input_(input), data_(data) {}

  Animation read();

private:
  /// A count, and for each an index below `size` followed by what `read` takes.
  template <class Read>
  void forEachTarget(std::size_t size, Read read);
  /// Likewise, but each index is followed by a count of records.
  template <class Read>
  void forEachTimeline(std::size_t size, Read read);
  /// Adds the timeline, with a time and what `readKey` takes for each of its keys.
  template <class ReadKey>
  void readKeys(std::unique_ptr<Timeline> timeline, int target, bool curved, ReadKey readKey);

  void readSlotTimeline(int slot);
  void readBoneTimeline(int bone);
  void readPathTimeline(int constraint);
  void readValues(ValueTimeline::Property property, int target, bool scaled = false);
  void readDeform(const Skin& skin, int slot);
  std::vector<float> readDeformFrame(const Vertices& vertices);
  void readDrawOrders();
  std::vector<int> readDrawOrder();
  void readEvents();
  KeyCurve readCurve();

  DataInput& input_;
  const SkeletonData& data_;
  Animation animation_;
};

}  // namespace vyx
