#pragma once

namespace vyx {

class DisplayObject;

/// The object's parent or grandparent if that is the moving content of a scroller, and else null.
DisplayObject* scrolledContentAround(const DisplayObject& object);

}  // namespace vyx
