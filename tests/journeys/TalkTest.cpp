#include "base/BuiltFolder.h"
#include "engine/Engine.h"
#include "platform/host/Files.h"
#include "protocol/ValueJson.h"
#include "scene/talk/TalkScene.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundManager.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

constexpr Point ON_THE_STAGE(320, 500);

/// A story talk of the sample game, as the server hands it out.
Ref<TalkDef> storyTalk(const std::string& name) {
  const Bytes script = Files::read(builtFolder("static") + "/talk/" + name + ".json");
  return recordFromJson<TalkDef>(Json::parse(asText(script)));
}

[[maybe_unused]] Ref<TalkDef> talkOf(const std::string& json) {
  return recordFromJson<TalkDef>(Json::parse(json));
}

/// Until a screen opens talks, the journeys push them over the title, and pop them at their end.
struct TalkJourney {
  Game game;
  int ends = 0;

  void open(const Ref<TalkDef>& talk, bool cannotSkip = false) {
    game.waitFor("TitleScene");
    talk->cannotSkip = talk->cannotSkip || cannotSkip;
    TalkScene::show(talk, bindStatic([this](const Ref<BaseScene>& scene) {
      ++ends;
      Engine::popScene(scene);
    }));
    game.waitUntil("the first sentence", [this] { return scene() && scene()->currentSentence(); });
  }

  Ref<TalkScene> scene() const { return game.find("TalkScene").as<TalkScene>(); }

  std::string words() const {
    const Ref<TalkScene> talk = scene();
    if (!talk || !talk->currentSentence()) return {};
    return std::string(talk->textField().text());
  }

  bool arrowShows() const {
    const auto arrow = game.find("TalkScene/arrow");
    return arrow && arrow->visible();
  }

  bool choicesShow() const {
    const auto yes = game.find("TalkScene/button_yes");
    return yes && yes->visible();
  }

  /// Until the words of a sentence are typed out and it may be tapped on.
  void waitForLine(SourcePlace at = SourcePlace::current()) {
    game.waitUntil(
        "a line typed out", [this] { return !scene() || arrowShows() || choicesShow(); }, at);
  }

  /// Taps through the talk; the answers are taken in turn, "yes" or "no". Gives the words of each line.
  std::vector<std::string> readToTheEnd(std::vector<std::string> answers = {}) {
    std::vector<std::string> lines;
    while (scene()) {
      waitForLine();
      if (!scene()) break;
      if (game.find("TalkReward/ok")) {
        game.tap("ok");
        continue;
      }
      lines.push_back(words());
      if (choicesShow()) {
        const std::string answer = answers.empty() ? "yes" : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        game.tap("TalkScene/button_" + answer);
      } else {
        game.tap(ON_THE_STAGE);
      }
      game.wait(0.1);
    }
    return lines;
  }
};

TEST(Talk, TheFirstStoryIsReadToItsEndByTaps) {
  TalkJourney journey;
  journey.open(storyTalk("story-first"));
  journey.waitForLine();
  journey.game.shot("talk-narration");
  journey.game.tap(ON_THE_STAGE);
  journey.waitForLine();
  journey.game.shot("talk-front");
  const std::vector<std::string> lines = journey.readToTheEnd();
  EXPECT_EQ(journey.ends, 1);
  EXPECT_GE(lines.size(), 6u);
  journey.game.waitFor("TitleScene");
}

}  // namespace
}  // namespace vyx
