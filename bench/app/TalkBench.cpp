#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "platform/display/render/GpuImage.h"
#include "protocol/ValueJson.h"
#include "scene/talk/TalkScene.h"
#include "sorv/text/TypingTextField.h"
#include "support/app/Game.h"
#include "support/base/ThreadClock.h"

namespace vyx {
namespace {

constexpr int SENTENCES = 400;
constexpr Point ON_THE_STAGE(320, 500);

/// Two speakers who take turns, each with a voice and a moving mouth, so that every new line moves the name plate,
/// dims the other, starts a voice and switches the lip sync.
Ref<TalkDef> longTalk() {
  std::string sentences;
  for (int i = 0; i < SENTENCES; ++i) {
    if (i > 0) sentences += ",";
    sentences += R"({"speaker": )" + std::to_string(i % 2 == 0 ? 2 : 3) + R"(, "voiceId": )" +
                 std::to_string(i % 3 + 1) + R"(, "event": -1, "words": "Line )" + std::to_string(i % 10) +
                 R"(: the margins of my books are going grey, and nobody knows why."})";
  }
  return recordFromJson<TalkDef>(Json::parse(R"({"speakerLeftId": 6, "speakerRightId": 5, "background": 1,
    "music": 8, "paragraph": {"sentences": [)" +
                                             sentences + "]}}"));
}

/// From the tap that ends a typed-out line to the frame that shows the first character of the next: the CPU time of
/// those frames, on a talk whose glyphs and voices are loaded.
void TalkSentence(benchmark::State& state) {
  Game game;
  game.waitFor("TitleScene");
  TalkScene::show(longTalk(), bindStatic([](const Ref<BaseScene>& scene) { Engine::popScene(scene); }));
  game.waitUntil("the first line", [&] {
    const auto talk = game.find("TalkScene").as<TalkScene>();
    return talk && talk->isTalking();
  });
  const Ref<TalkScene> talk = game.find("TalkScene").as<TalkScene>();
  const auto typedOut = [&] { return !talk->textField().getTyping() && game.find("TalkScene/arrow"); };

  double millis = 0;
  int frames = 0;
  std::uint64_t uploads = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    state.PauseTiming();
    talk->textField().startText(TypingTextField::SHOW_ALL);
    game.waitUntil("the line typed out", typedOut);
    const Ref<TalkSentenceParam> last = talk->currentSentence();
    const std::uint64_t uploadsBefore = GpuImage::uploadCount();
    state.ResumeTiming();

    const double began = threadCpuMillis();
    game.tap(ON_THE_STAGE);
    ++frames;
    // Until the first character of the new line is on show, so that its text is laid out too.
    while (talk->currentSentence() == last || talk->textField().getTypingWord().value_or("").empty()) {
      game.stepMillis(16);
      ++frames;
    }
    millis += threadCpuMillis() - began;
    uploads += GpuImage::uploadCount() - uploadsBefore;
  }
  state.counters["cpuMillis"] = benchmark::Counter(millis, benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["textureUploads"] =
      benchmark::Counter(static_cast<double>(uploads), benchmark::Counter::kAvgIterations);
  game.allowAnyWarning();
}
BENCHMARK(TalkSentence)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyx
