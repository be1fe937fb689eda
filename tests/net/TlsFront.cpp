/*
 * Accepts TLS connections on a loopback port and passes their decrypted bytes to a plain port on
 * the same machine, and the answers back. The constructor puts a newly signed certificate into the
 * listener's context, starts accepting, and registers a poller with FrameLoop; the handlers run
 * inside that poll, so a connection advances as the frame loop turns. Once its handshake succeeds,
 * a connection is served by two pumps, one for each direction, which share one Relay.
 */
#include "net/TlsFront.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// The certificate is its own issuer and is signed with its own key, so a client can trust it by
// taking the written PEM file as an authority. Its validity runs from an hour ago to an hour
// ahead.
void certify(SSL_CTX* tls, const std::string& name, const std::string& file) {
  constexpr long HOUR = 3600;
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -HOUR);
  X509_gmtime_adj(X509_getm_notAfter(certificate), HOUR);
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, asBytes("Vyx test").data(), -1, -1, 0);
  X509_set_issuer_name(certificate, subject);
  X509_set_pubkey(certificate, key);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str());
  X509_add_ext(certificate, names, -1);
  X509_sign(certificate, key, EVP_sha256());

  // The context takes its own references to the certificate and the key, so the frees below leave
  // it usable.
  SSL_CTX_use_certificate(tls, certificate);
  SSL_CTX_use_PrivateKey(tls, key);
  BIO* out = BIO_new_file(file.c_str(), "w");
  PEM_write_bio_X509(out, certificate);
  BIO_free(out);
  X509_EXTENSION_free(names);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

struct Relay {
  asio::ssl::stream<Tcp::socket> outer;
  Tcp::socket inner;
};

// Reads up to 4096 bytes and writes them all before it reads again, which keeps the order. The
// handlers hold the relay because from and to are references to its members.
template <class From, class To>
void pump(const std::shared_ptr<Relay>& relay, From& from, To& to) {
  const auto chunk = std::make_shared<std::array<char, 4096>>();
  from.async_read_some(asio::buffer(*chunk), [relay, chunk, &from, &to](ErrorCode readError, std::size_t size) {
    // The end of the stream arrives as an error too. Closing the other side makes the opposite
    // pump's read fail, so both directions end.
    if (readError) return to.lowest_layer().close();
    asio::async_write(to, asio::buffer(*chunk, size), [relay, chunk, &from, &to](ErrorCode writeError, std::size_t) {
      if (!writeError) pump(relay, from, to);
    });
  });
}

}  // namespace

struct TlsFront::Listener {
  void accept(int plainPort) {
    acceptor.async_accept([this, plainPort](ErrorCode, Tcp::socket socket) {
      socket.set_option(Tcp::no_delay(true));
      const auto relay = std::make_shared<Relay>(Relay{{std::move(socket), tls}, Tcp::socket(io)});
      relay->inner.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(plainPort)});
      relay->inner.set_option(Tcp::no_delay(true));
      relay->outer.async_handshake(asio::ssl::stream_base::server, [relay](ErrorCode error) {
        // Returning drops the last reference to the relay, which closes both sockets.
        if (error) return;
        pump(relay, relay->outer, relay->inner);
        pump(relay, relay->inner, relay->outer);
      });
      // Accepts the next connection; this pending work also keeps io from running out and
      // stopping, after which poll() would do nothing.
      accept(plainPort);
    });
  }

  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context io;
  // Port 0 lets the system pick a free one, which url() reads back. The acceptor is built from io
  // and so must be declared after it.
  Tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
};

TlsFront::TlsFront(int plainPort, const std::string& certifiedName) : listener_(std::make_unique<Listener>()) {
  certify(listener_->tls.native_handle(), certifiedName, certificateFile());
  listener_->accept(plainPort);
  FrameLoop::addPoller(bind([this] { listener_->io.poll(); }));
}

// Defined here, where Listener is complete, as the unique_ptr needs for deleting it.
TlsFront::~TlsFront() = default;

std::string TlsFront::url(const std::string& scheme) const {
  return scheme + "://127.0.0.1:" + std::to_string(listener_->acceptor.local_endpoint().port());
}

}  // namespace vyx
