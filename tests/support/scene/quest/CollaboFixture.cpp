/*
 * Builds a cooperative quiz scene in memory and drives it by hand. The constructor ties the fake
 * control, the layer and a judge made from inline JSON together and adds four players. Tests then
 * make layouts, definitions and packets with the helpers, pass packets straight to a phase's
 * handler, and move time with `advance`. Results are read back from the judge's display tree and
 * from the packets the control has kept.
 */
#include "support/scene/quest/CollaboFixture.h"

#include "effects/LayoutClasses.h"
#include "platform/display/Image.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/Phase.h"
#include "scene/quest/ui/JudgeUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/MaskedTextField.h"
#include "sorv/text/TypingTextField.h"
#include "support/platform/display/Named.h"

namespace vyx {
namespace {

// The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
std::string text(const std::string& name) {
  return R"({"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 200}, {"value": 40}], "params": {"name": ")" +
         name + R"("}})";
}

// Starts hidden, so a group that is visible later was shown by the code under test. `children` is
// JSON elements already joined by commas, and an empty string gives an empty array.
std::string group(const std::string& name, const std::string& children = "") {
  return R"({"cls": "Sprite", "params": {"name": ")" + name + R"(", "visible": false}, "children": [)" + children +
         "]}";
}

}  // namespace

// Keeps the order of sending and includes answered requests, since `answer` clears only the
// callback and leaves the entry in `sent`.
std::vector<IntList> CollaboControl::sentOf(std::int32_t type) const {
  std::vector<IntList> found;
  for (const Sent& request : sent)
    if (request.packet->type == type) found.push_back(request.packet->payloadInt);
  return found;
}

CollaboFixture::CollaboFixture() {
  // Both clocks start at the same value, and `advance` moves them together from here.
  clock = 10000;
  EngineCore::now = 10000;
  useMasterData(
      R"({"rule": {"difficultyBorders": [80, 50, 20, 0], "quizTextSpeed": 30, "normalQuizJudgeTime": 1500}})");
  // The control keeps a plain pointer, while the fixture's `layer` member holds the reference.
  control->layer = layer.get();
  registerLayoutClasses();
  const std::string effect =
      R"({"cls": "Sprite", "params": {"name": "effectSprite"}, "children": [)" + text("label") + "," + text("point") +
      "," + group("damageup") + "," + group("heal") + "," +
      R"({"cls": "Image", "constructorParams": [{"value": "no texture"}], "params": {"name": "status"}})" + "]}";
  judgeRoot = build(R"({"cls": "Sprite", "children": [)" + group("chain") + "," +
                    group("CorrectGroup", text("chainnum") + "," + effect) + "," + group("IncorrectGroup") + "," +
                    group("TimeupGroup") + "," + group("CollaboSuccess", group("playernumSprite", text("playernum"))) +
                    "," + group("CollaboFailure") + "]}")
                  ->root();
  layer->setJudgeUI(make<JudgeUI>(judgeRoot, control.get()));
  // The phases put their layouts into the phase container; taps reach them there.
  show(layer->getPhaseContainer());
  // Index and position agree for all four players, so the first one, index 0, is the control's own
  // player.
  for (std::int32_t i = 0; i < 4; ++i) {
    auto info = make<BattlePlayerInfo>();
    info->index = i;
    info->deckJob = i;
    info->status = make<StatusParam>();
    info->hp = 100;
    control->players.push_back(make<PlayerModel>(info));
  }
}

// Assembles the tree in three stages: the question group, the options with their marks, then
// whatever `extra` adds. Only after that are the poses recorded, so later changes to the tree are
// not in the records.
Ref<BuiltLayout> CollaboFixture::quizLayout(int options, const std::function<void(Sprite&)>& extra) {
  const auto root = make<Sprite>();
  const auto question = named(make<Sprite>(), "QuestionGroup");
  question->addChild(named(make<TypingTextField>(560, 120, ""), "questionText"));
  question->addChild(named(make<MaskedTextField>(560, 120, ""), "questionMaskedText"));
  question->addChild(named(make<ColorTextField>(100, 30, ""), "timer"));
  root->addChild(question);
  // Each option sprite "optionN" holds a button named plain "option", with the text and the answer
  // picture inside it. The "incorrect" picture and the marks are the button's siblings.
  for (int i = 0; i < options; ++i) {
    const auto option = named(make<Sprite>(), "option" + std::to_string(i));
    const auto button = named(make<ContainerButton>(Texture::empty(560, 90)), "option");
    button->addChild(named(make<MaskedTextField>(400, 80, ""), "optionText"));
    button->addChild(named(make<Image>(Texture::empty(40, 40)), "answer"));
    option->addChild(button);
    option->addChild(named(make<Image>(Texture::empty(40, 40)), "incorrect"));
    // One hidden mark for each of the four party members, "ChoiceMark0" to "ChoiceMark3".
    for (int p = 0; p < 4; ++p) {
      const auto mark = named(make<Image>(Texture::empty(24, 24)), "ChoiceMark" + std::to_string(p));
      mark->setVisible(false);
      // The layouts' slide and shift, so that where the marks end can be seen.
      mark->setUserObject(Json::parse(R"({"tweenData": [
        {"twname": "show", "time": 0.5, "properties": {"x": 560}},
        {"twname": "shift", "time": 0.3, "delta": {"x": -27}}]})"));
      option->addChild(mark);
    }
    // Options are stacked 100 apart from y 300, so the fourth lies at 600.
    option->setY(300 + 100 * i);
    root->addChild(option);
  }
  // Runs before the recording below, so the elements it adds get their poses recorded too.
  if (extra) extra(*root);
  auto built = make<BuiltLayout>();
  built->object = root;
  // Every element with the place that the build gave it, parents first, as a layout build records them.
  const std::function<void(const Ref<DisplayObject>&)> record = [&](const Ref<DisplayObject>& element) {
    built->params.push_back({element, {}, BuiltLayout::poseOf(*element)});
    if (const auto container = element.as<DisplayObjectContainer>()) {
      for (const Ref<DisplayObject>& child : container->children()) record(child);
    }
  };
  record(root);
  return built;
}

// Takes the first `options` texts of the list, so the count must not exceed five.
Ref<QuizData> CollaboFixture::quiz(int options) const {
  auto data = make<QuizData>();
  data->question = "Which planet has the shortest day?";
  const TextList all{"Jupiter", "Mercury", "Mars", "Neptune", "Venus"};
  for (int i = 0; i < options; ++i) data->options.push_back(all[i]);
  return data;
}

// The time limit and the three delays are the same for every definition; only the type and the
// parameters vary.
Ref<CollaboQuizDef> CollaboFixture::def(std::int32_t type, IntList param) const {
  auto made = make<CollaboQuizDef>();
  made->type = type;
  made->quizLimitTime = 15000;
  made->successDelayTime = 3000;
  made->failureDelayTime = 3000;
  made->timeoverDelayTime = 3000;
  made->param = std::move(param);
  return made;
}

QuestSceneControl::PhaseArgs CollaboFixture::args(const Ref<CollaboQuizDef>& quizDef, std::any data) const {
  return {true, quizDef, make<SkillDef>(), std::int32_t{0}, std::move(data)};
}

Ref<Packet> CollaboFixture::packet(std::int32_t type, IntList ints, Value obj0) {
  // A defaulted or null list becomes an empty one, so the packet is always created with a real
  // list.
  if (ints.isNull()) ints = IntList::makeEmpty();
  return PacketUtil::createWithIntAndObject(type, std::move(ints), obj0);
}

bool CollaboFixture::banner(std::string_view name) const {
  return DisplayTreeUtil::get<DisplayObject>(*judgeRoot, name)->visible();
}

// Reads the "playernum" field inside the success banner, not the "chainnum" field of the correct
// group.
std::string CollaboFixture::bannerCount() const {
  return DisplayTreeUtil::get<ColorTextField>(*judgeRoot, "playernum")->text();
}

// Counts from the start of the test and never resets, so a later check has to allow for earlier
// requests.
int CollaboFixture::restores() const {
  return static_cast<int>(control->sentOf(VyxPacketConstants::QUEST_C_REQUEST_RESTORE_PHASE).size());
}

void CollaboFixture::advance(double seconds) {
  // The small tolerance keeps rounding in the sum from adding a frame: 0.5 seconds gives 30
  // frames.
  for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) {
    clock += 1000.0 / 60;
    // The engine gets whole numbers while `clock` keeps the fraction. After one frame `clock` is
    // about 10016.67 and `now` is 10016; after two, `now` is 10033. Adding to the truncated value
    // instead would lose time in each frame.
    EngineCore::now = static_cast<std::uint32_t>(clock);
    // The time is already the new frame's when the jugglers run. The phase goes before the scene,
    // and the host steps last.
    control->phaseJuggler->advanceTime(1.0 / 60);
    control->sceneJuggler->advanceTime(1.0 / 60);
    step();
  }
}

void CollaboFixture::deliver(Phase& phase, const Ref<Packet>& message) {
  const Phase::PacketHandler handler = phase.getPacketHandler(message->type);
  // A type without a handler fails the test and leaves only this function; the calling test body
  // goes on.
  ASSERT_TRUE(static_cast<bool>(handler)) << message->type;
  handler(message);
}

}  // namespace vyx
