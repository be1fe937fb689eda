#pragma once

#include "platform/host/web/WebPage.h"

namespace vyx {

/// Lays out HTML in UTF-8 for a view of that many page pixels. Scripts are not run.
/// Hostile input can crash this or keep it busy, so what a server sent is laid out in a `ChildTask`.
WebPage layOutPage(const std::string& html, const std::string& address, Point viewSize, const PageResources& resources);

}  // namespace vyx
