#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "base/Utf.h"
#include "platform/display/Image.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Glyphs.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/QuizOptionUI.h"
#include "scene/quest/ui/QuizQuestionUI.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sorv/text/TypingTextField.h"
#include "support/base/AllocationCount.h"
#include "support/base/ThreadClock.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/platform/display/Named.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

/// Questions of 60 kanji and options of 6, each new to the font that the last question used.
class Quizzes {
public:
  Quizzes() {
    for (char32_t code = 0x4E00; code < 0xA000; ++code) {
      if (Glyphs::measure({}, code).width > 0) kanji_ += code;
    }
  }

  Ref<QuizData> next() {
    auto quiz = make<QuizData>();
    quiz->question = take(60) + "？";
    for (int i = 0; i < 4; ++i) quiz->options.push_back(take(6));
    quiz->correctPercent = 50;
    return quiz;
  }

private:
  std::string take(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) utf::append(text, kanji_[used_++ % kanji_.size()]);
    return text;
  }

  std::u32string kanji_;
  std::size_t used_ = 0;
};

/// The quiz phase's panel and options, over a scene whose clocks each frame moves, with the shipped tween templates.
class QuizScreen : public LayoutFixture {
public:
  /// Without painting, the frames are laid out and batched but not drawn into the window.
  explicit QuizScreen(bool paints) {
    Display::setPaintsFrames(paints);
    useMasterData(R"({"rule": {"difficultyBorders": [80, 50, 20, 0], "quizTextSpeed": 30}})");
    control->layer = layer.get();
    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->hp = 100;
    control->players.push_back(make<PlayerModel>(info));
    const auto panel = make<Sprite>();
    panel->addChild(named(make<TypingTextField>(560, 200, "", "Verdana", 28), "questionText"));
    panel->addChild(named(make<ColorTextField>(200, 30, ""), "difficulty"));
    panel->addChild(named(make<ColorTextField>(100, 30, ""), "timer"));
    panel->addChild(named(make<Image>(Texture::fromColor(500, 10, 0x55B87A)), "timeGauge"));
    show(panel, {40, 200});
    question = make<QuizQuestionUI>(panel, control.get());
    for (std::int32_t i = 0; i < 4; ++i) {
      const auto sprite = make<Sprite>();
      const auto button = named(make<ContainerButton>(Texture::fromColor(270, 90, 0x3D3486)), "option");
      button->addChild(named(make<ColorTextField>(250, 80, "", "Verdana", 26), "optionText"));
      sprite->addChild(button);
      sprite->addChild(named(make<Image>(Texture::fromColor(40, 40, 0xE2604F)), "incorrect"));
      show(sprite, {20.0 + 300 * (i % 2), 600.0 + 110 * (i / 2)});
      options.push_back(make<QuizOptionUI>(sprite, control.get(), i, QuizOptionUI::Triggered{}));
    }
  }

  /// The frame of a new question: its text, the font of its characters, the options and the timer's start.
  void showQuestion(const Ref<QuizData>& quiz) {
    if (question->isTimerRunning()) question->stopTimer();
    question->releaseBitmapFont();
    question->setQuestion(*quiz);
    std::string chars = quiz->question;
    for (const std::string& option : quiz->options) chars += option;
    const Ref<PartialBitmapFont> font = question->createAndRegisterBitmaptFont(chars);
    for (std::size_t i = 0; i < options.size(); ++i) {
      options[i]->setSharedFont(font);
      options[i]->setText(quiz->options[i]);
      options[i]->buttonEnable();
    }
    // Without a delay, the timer and the typing start in this frame.
    question->start(20000, 120, -1, 0);
    frame();
  }

  void frame() {
    // As the scene moves both of its clocks.
    control->sceneJuggler->advanceTime(1.0 / 60);
    control->phaseJuggler->advanceTime(1.0 / 60);
    step();
    glFinish();
  }

  void TestBody() override {}

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<QuizQuestionUI> question;
  std::vector<Ref<QuizOptionUI>> options;
};

/// A new question with its four options, laid out, typed in from its first character and drawn; then the frames that
/// follow it, while the question types in and the timer runs. `ownCpuMs` and `drawCalls` are those of the question's
/// frame, `allocations` those of each frame after it.
void QuestionFrame(benchmark::State& state) {
  QuizScreen screen(state.range(0) != 2);
  Quizzes quizzes;
  const Ref<QuizData> first = quizzes.next();
  screen.showQuestion(first);
  std::size_t allocations = 0;
  std::size_t frames = 0;
  double ownMillis = 0;
  double drawCalls = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    // With a range of 1 the same question comes again, so that no glyph is drawn from its outline; 2 paints nothing.
    const Ref<QuizData> quiz = state.range(0) == 1 ? first : quizzes.next();
    const double started = threadCpuMillis();
    screen.showQuestion(quiz);
    ownMillis += threadCpuMillis() - started;
    state.PauseTiming();
    drawCalls += Display::painter().drawCount();
    for (int i = 0; i < 30; ++i) {
      const std::size_t before = allocationCount();
      screen.frame();
      allocations += allocationCount() - before;
      ++frames;
    }
    Object::collect();
    state.ResumeTiming();
  }
  const auto questions = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["ownCpuMs"] = ownMillis / questions;
  state.counters["drawCalls"] = drawCalls / questions;
  state.counters["allocations"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::size_t>(frames, 1));
}
BENCHMARK(QuestionFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace vyx
