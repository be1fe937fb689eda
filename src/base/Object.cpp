#include "base/Object.h"

namespace vyx {
namespace {

Object* firstRetired = nullptr;
std::size_t liveObjects = 0;

}  // namespace

Object::Object() {
  ++liveObjects;
}

Object::~Object() {
  if (lifeline_) lifeline_.get()->object = nullptr;
  --liveObjects;
}

void Object::dispose() {
  if (!std::exchange(disposed_, true)) onDispose();
}

const Ref<Lifeline>& Object::lifeline() const {
  if (!lifeline_) {
    lifeline_ = make<Lifeline>();
    lifeline_->object = const_cast<Object*>(this);
  }
  return lifeline_;
}

void Object::onUnreferenced() noexcept {
  if (!std::exchange(retired_, true)) nextRetired_ = std::exchange(firstRetired, this);
}

void Object::collect() {
  while (Object* object = firstRetired) {
    firstRetired = object->nextRetired_;
    object->retired_ = false;
    if (object->refCount() > 0) continue;
    // Held while it dies, so that a passing reference made by a destructor cannot retire it again.
    object->retain();
    if (object->lifeline_) object->lifeline_->object = nullptr;
    delete object;
  }
}

std::size_t Object::liveCount() {
  return liveObjects;
}

}  // namespace vyx
