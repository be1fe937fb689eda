#pragma once

#include <gmock/gmock.h>

#include "platform/skeleton/SkeletonBinary.h"
#include "tools/content/skeleton/SkeletonWriter.h"

namespace vyx {

/// Answers every picture name with a whole texture that is not there.
class AnyPictureLoader : public AttachmentLoader {
public:
  AnyPictureLoader() : AttachmentLoader(nullptr) {}

protected:
  AtlasRegion region(const std::string& /*path*/) const override { return {}; }
};

inline Ref<SkeletonData> readSkeleton(ByteView bytes) {
  return SkeletonBinary(make<AnyPictureLoader>()).readSkeletonData(bytes);
}

/// From its source, as docs/effects.md describes it.
inline Ref<SkeletonData> skeletonOf(std::string_view json) {
  return readSkeleton(content::writeSkeleton(Json::parse(json)));
}

inline testing::Matcher<Point> IsAt(double x, double y, double tolerance = 1e-3) {
  return testing::AllOf(testing::Field("x", &Point::x, testing::DoubleNear(x, tolerance)),
                        testing::Field("y", &Point::y, testing::DoubleNear(y, tolerance)));
}

}  // namespace vyx
