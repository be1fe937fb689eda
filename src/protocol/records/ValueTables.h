#pragma once

#include "protocol/Value.h"

namespace vyx {

/// Steps, read at a clamped position, then scaled.
struct SequenceTable : RecordOf<TypeTags::ID_SequenceTable> {
  double offset = 0;
  double rate = 0;
  std::int32_t indexOffset = 0;
  FloatList values;

  /// Throws for a table without values.
  double valueAt(std::int32_t index) const;

  void visitFields(FieldVisitor& v) override;
};

/// Breakpoints joined by straight lines, which go on beyond both ends, then scaled.
struct LinearTable : RecordOf<TypeTags::ID_LinearTable> {
  double offset = 0;
  double rate = 0;
  std::int32_t indexOffset = 0;
  IntList indexes;  ///< ascending
  FloatList values;

  /// Throws for a table without values or with too few breakpoints.
  double valueAt(std::int32_t index) const;

  void visitFields(FieldVisitor& v) override;
};

/// The level steps of books.
struct ExpTableDef : RecordOf<TypeTags::ID_ExpTableDef> {
  std::int32_t id = 0;
  IntList points;  ///< by level: the experience that leads to the next

  void visitFields(FieldVisitor& v) override;
};

/// The rank steps of jobs.
struct PlayerRankDef : RecordOf<TypeTags::ID_PlayerRankDef> {
  std::int32_t maxRank = 0;
  IntList points;  ///< by rank: the points that lead to the next

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
