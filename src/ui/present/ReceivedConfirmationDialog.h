#pragma once

#include "engine/BaseScene.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// Before all presents are received: what they come to, summed by kind and item.
class ReceivedConfirmationDialog : public BaseScene {
public:
  /// 1 after the accept button, 0 after the cancel button, once the dialog has popped.
  using Answer = Callback<void(int)>;

  struct Line {
    std::int32_t kind = 0;
    std::string name;
    std::int64_t amount = 0;

    /// The name, "x" and the amount, grouped by thousands as the bars show money.
    std::string text() const;
  };

  static void show(const RecordList<SystemMailData>& items, Answer callback);
  /// The sums, by kind ascending; kinds that are not listed are left out.
  static std::vector<Line> aggregate(const RecordList<SystemMailData>& items);

  ReceivedConfirmationDialog(RecordList<SystemMailData> items, Answer callback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void close(int result);

  RecordList<SystemMailData> items_;
  Answer callback_;
  bool closing_ = false;
};

}  // namespace vyx
