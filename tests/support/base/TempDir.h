#pragma once

#include <string>

#include "base/Bytes.h"

namespace vyx {

/// A fresh folder that is deleted with this object.
class TempDir {
public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  /// Makes the folders on the way.
  void write(std::string_view name, ByteView content) const;
  void write(std::string_view name, std::string_view content) const { write(name, asBytes(content)); }
  Bytes read(std::string_view name) const;
  bool has(std::string_view name) const;

private:
  std::string path_;
};

}  // namespace vyx
