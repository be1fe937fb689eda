#pragma once

namespace vyx {

/// Registers what a phone of `System`'s platform brings along: the device extension and the remote-notification service
/// on iOS, the push extension and the sound pool on Android, the install-attribution service on both. Their ids and the
/// push token are made up once and kept in a local store.
void installPhoneServices();

}  // namespace vyx
