/*
 * Looks up scaled numbers by index and names the record fields of the tables to a visitor. Both
 * lookups subtract indexOffset in 64 bits, so extreme indexes cannot overflow, then multiply by
 * rate and add offset.
 */
#include "protocol/records/ValueTables.h"

#include <algorithm>

#include "protocol/FieldVisitor.h"

namespace vyx {

double SequenceTable::valueAt(std::int32_t index) const {
  return values.getClamped(std::int64_t{index} - indexOffset) * rate + offset;
}

void SequenceTable::visitFields(FieldVisitor& v) {
  v.f32("offset", offset);
  v.f32("rate", rate);
  v.i32("indexOffset", indexOffset);
  v.value("values", values);
}

double LinearTable::valueAt(std::int32_t index) const {
  const std::int64_t x = std::int64_t{index} - indexOffset;
  const auto reached = std::partition_point(indexes.begin(), indexes.end(), [x](std::int32_t at) { return at <= x; });
  // left is the last breakpoint at or below x, held back so that it has a right neighbour. Indexes
  // 0, 10, 20 with values 0, 100, 300 and x = 25 give left 1, slope 20 and 100 + 15 * 20 = 400.
  const int left = std::max(0, std::min(static_cast<int>(reached - indexes.begin()) - 1, values.size() - 2));
  const int right = std::min(left + 1, values.size() - 1);
  const double width = static_cast<double>(indexes[right]) - indexes[left];
  // A single breakpoint makes left and right both 0; the zero slope then yields its value.
  const double slope = width == 0 ? 0 : (values[right] - values[left]) / width;
  return (values[left] + static_cast<double>(x - indexes[left]) * slope) * rate + offset;
}

void LinearTable::visitFields(FieldVisitor& v) {
  v.f32("offset", offset);
  v.f32("rate", rate);
  v.i32("indexOffset", indexOffset);
  v.value("indexes", indexes);
  v.value("values", values);
}

void ExpTableDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.value("points", points);
}

void PlayerRankDef::visitFields(FieldVisitor& v) {
  v.i32("maxRank", maxRank);
  v.value("points", points);
}

}  // namespace vyx
