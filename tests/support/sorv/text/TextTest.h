#pragma once

#include <string>
#include <vector>

#include "platform/display/text/TextField.h"
#include "sorv/core/SorvServices.h"
#include "sorv/text/ApplicationContext.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {

/// Replaces "<ME>" by "Ada", leaves out what stands in a code "HIDE", and notes the sounds.
class TestTextControl : public ApplicationTextControl {
public:
  std::string replaceText(std::string text) override {
    const std::size_t place = text.find("<ME>");
    if (place != std::string::npos) text.replace(place, 4, "Ada");
    return text;
  }
  void initCode() override { hiding_ = false; }
  bool setCode(std::string_view code) override { return take(code, true); }
  bool unsetCode(std::string_view code) override { return take(code, false); }
  bool skipCharacter() override { return hiding_; }
  void playSound(const std::string& name) override { sounds.push_back(name); }

  std::vector<std::string> sounds;

private:
  bool take(std::string_view code, bool hiding) {
    if (code == "HIDE") hiding_ = hiding;
    return code == "HIDE";
  }

  bool hiding_ = false;
};

/// A display with the toolkit in application mode.
class TestText : public TestDisplay {
public:
  explicit TestText(int width = 640, int height = 1136) : TestDisplay(width, height) {
    SorvServices::install(&runLong<SorvServices>());
    ApplicationContext::setApplicationTextControl(hook);
  }

  /// The glyphs that the field draws now.
  static int glyphCount(TextField& field) {
    field.composeIfRequired();
    return field.getChildAt(0).as<MeshBatch>()->numVertices() / 4;
  }

  Ref<TestTextControl> hook = make<TestTextControl>();
};

class TextTest : public testing::Test, public TestText {};

}  // namespace vyx
