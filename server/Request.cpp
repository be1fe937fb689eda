/*
 * Builds a refusal's answer body: one signed byte of code, then the text for one code alone.
 */
#include "server/Request.h"

#include "base/ByteWriter.h"
#include "protocol/VyxServletConstants.h"

namespace vyx::server {

Bytes Refusal::body() const {
  ByteWriter writer;
  writer.writeI8(code_);
  if (code_ == VyxServletConstants::RESPONSE_REJECT_WITH_MESSAGE) writer.writeUtf(what());
  return writer.take();
}

}  // namespace vyx::server
