#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "base/Xml.h"
#include "resources/FileVerdict.h"

namespace vyx {

class Bitmap;

/// What a file is wanted as. A game setting is master data on its way to becoming the local copy.
enum class LoadType { BITMAP, BYTEARRAY, XML, DOWNLOAD, LAYOUTDATA, GAME_SETTING };

/// The result of a load: its type says which field is set.
struct LoadContent {
  Ref<Bitmap> bitmap;
  Bytes bytes;
  Xml xml;
  std::string file;
  Json layout;
  /// For a file that its reader decodes later.
  FileVerdict verdict;

  /// Throws for bytes that are not of the type. Nothing is made of a download's bytes.
  static LoadContent convert(LoadType type, Bytes bytes);
};

}  // namespace vyx
