#pragma once

namespace vyx {

class Hub;
class Value;

/// Applies one piece of the news that rides along with an answer. An unknown one is passed over; a known one of the
/// wrong shape throws.
void handleExtraResponse(Hub& hub, const Value& extra);

}  // namespace vyx
