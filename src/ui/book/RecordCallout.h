#pragma once

#include "protocol/Record.h"
#include "ui/book/CalloutUI.h"

namespace vyx {

/// A balloon for one record at a time: asked again for the record it shows, it closes instead.
class RecordCallout : public CalloutUI {
protected:
  using CalloutUI::CalloutUI;

  /// No record, the one shown, or a base that is off the stage closes the balloon and answers false. Else the record is
  /// the one shown from now on: fill the content, then `open` the balloon.
  bool take(const Ref<Record>& record, const Ref<DisplayObject>& base);
  void forget() override { record_ = nullptr; }

private:
  Ref<Record> record_;
};

}  // namespace vyx
