#include <benchmark/benchmark.h>

#include "base/Utf.h"
#include "platform/host/Glyphs.h"
#include "sorv/text/ColorTextField.h"
#include "support/base/AllocationCount.h"
#include "support/sorv/text/TextTest.h"

namespace vyx {
namespace {

constexpr int QUESTION_LENGTH = 100;

/// Of the kanji that the font has, each once.
class Questions {
public:
  Questions() {
    for (char32_t code = 0x4E00; code < 0xA000; ++code) {
      if (Glyphs::measure({}, code).width > 0) kanji_ += code;
    }
  }

  std::string next() {
    std::string text;
    for (int i = 0; i < QUESTION_LENGTH; ++i) utf::append(text, kanji_[used_++ % kanji_.size()]);
    return text;
  }

private:
  std::u32string kanji_;
  std::size_t used_ = 0;
};

/// The first pass through the kanji draws every glyph from its outline, so the runs are kept shorter than that.
void TextFieldNewQuestion(benchmark::State& state) {
  TestText display;
  Questions questions;
  const auto field = make<ColorTextField>(600, 400, "", "Verdana", 30);
  field->setOutline(state.range(0) != 0);
  // Glyphs are cached by their weight too.
  field->setBasefont(field->outline() ? "std" : "std_thin");
  for ([[maybe_unused]] const auto& iteration : state) {
    field->setText(questions.next());
    if (TestText::glyphCount(*field) != QUESTION_LENGTH) state.SkipWithError("the question was cut");
    Object::collect();
  }
  field->dispose();
}

void TextFieldLayOutAgain(benchmark::State& state) {
  TestText display;
  const auto field = make<ColorTextField>(600, 400, "@[RED]" + Questions().next(), "Verdana", 30);
  field->validate();
  std::size_t allocations = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::size_t before = allocationCount();
    field->setColor(field->color() ^ 1);
    field->validate();
    allocations += allocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  field->dispose();
}

BENCHMARK(TextFieldNewQuestion)->ArgName("outline")->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(TextFieldLayOutAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyx
