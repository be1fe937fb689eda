#pragma once

#include "protocol/Record.h"
#include "ui/UIBase.h"

namespace vyx {

class Callout;

/// A widget shown in a balloon above a base, for one record at a time. The balloon is made once and kept, with its
/// content, across closes; asked again for the record it shows, it closes instead.
class RecordCallout : public UIBase {
public:
  void close();
  bool isShown() const;

protected:
  explicit RecordCallout(Ref<Sprite> sprite);

  /// No record, the one shown, or a base that is off the stage closes the balloon and answers false. Else the record is
  /// the one shown from now on: fill the content, then `open`.
  bool take(const Ref<Record>& record, const Ref<DisplayObject>& base);
  void open(const Ref<DisplayObject>& base);

  void onDispose() override;

private:
  Ref<Record> record_;
  Ref<Callout> callout_;
};

}  // namespace vyx
