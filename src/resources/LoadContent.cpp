/*
 * Turns the raw bytes of a file into the one field of the result that its load type calls for.
 */
#include "resources/LoadContent.h"

#include "platform/host/Png.h"
#include "resources/RsrcManager.h"

namespace vyx {

LoadContent LoadContent::convert(LoadType type, Bytes bytes) {
  switch (type) {
    case LoadType::BITMAP: return {.bitmap = decodePng(bytes)};
    case LoadType::BYTEARRAY: return {.bytes = std::move(bytes)};
    case LoadType::XML: return {.xml = Xml::parse(asText(bytes))};
    case LoadType::LAYOUTDATA: return {.layout = Json::parse(asText(bytes))};
    case LoadType::GAME_SETTING: return {.bytes = RsrcManager::checkAndUncompress(bytes)};
    // The result stays empty here; LoadContext::convert fills in the file's path afterwards.
    case LoadType::DOWNLOAD: break;
  }
  return {};
}

}  // namespace vyx
