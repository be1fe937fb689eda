#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "support/base/TempDir.h"

namespace vyx {

/// Speaks TLS on a free port, with a fresh self-signed certificate, and relays the plain bytes to another port.
class TlsFront : public Object {
public:
  /// The name is one such as "IP:127.0.0.1" or "DNS:localhost".
  TlsFront(int plainPort, const std::string& certifiedName);
  ~TlsFront() override;

  std::string url(const std::string& scheme) const;
  std::string certificateFile() const { return folder_ / "certificate.pem"; }

private:
  struct Listener;

  TempDir folder_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace vyx
