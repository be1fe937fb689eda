#pragma once

#include "protocol/Value.h"

namespace vyx {

/// The kind of value that a field expects.
struct Shape {
  /// `NO_TAG` where any kind will do.
  int tag = TypeTags::NO_TAG;
  /// Of the elements of an object array and the values of a map.
  const Shape* element = nullptr;
};

inline constexpr Shape ANY_SHAPE{};
inline constexpr Shape SHORTS_SHAPE{TypeTags::ID_SHORT_ARRAY};

template <class T>
inline constexpr Shape SHAPE_OF = ANY_SHAPE;
template <>
inline constexpr Shape SHAPE_OF<std::string>{TypeTags::ID_String};
template <>
inline constexpr Shape SHAPE_OF<IntList>{TypeTags::ID_INT_ARRAY};
template <>
inline constexpr Shape SHAPE_OF<FloatList>{TypeTags::ID_FLOAT_ARRAY};
template <>
inline constexpr Shape SHAPE_OF<ByteList>{TypeTags::ID_ByteArray};
template <class T>
inline constexpr Shape SHAPE_OF<Ref<T>>{T::CLASS_ID};
template <class T>
inline constexpr Shape SHAPE_OF<WireList<T>>{TypeTags::ID_OBJECT_ARRAY, &SHAPE_OF<T>};
template <class V>
inline constexpr Shape SHAPE_OF<IntMap<V>>{TypeTags::ID_INTHASHMAP, &SHAPE_OF<V>};
template <class V>
inline constexpr Shape SHAPE_OF<TextMap<V>>{TypeTags::ID_HASHMAP, &SHAPE_OF<V>};

}  // namespace vyx
