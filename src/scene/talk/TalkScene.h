/*
 * Drives a scripted talk from one object that holds the display tree, the slots of the cast, the
 * cursor in the script and the timing of the running sentence. A sentence is taken from the
 * cursor, what it needs is gathered in a Loaded, and the event methods then apply it with the help
 * of the staging methods. Those find the part of the scene to act on from the sentence's speaker
 * code, largely by way of slotOf. Speaker focus and background position are remembered between
 * sentences, so the effect of a sentence depends on the ones played before it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/StringMap.h"
#include "effects/skeleton/SkeletonUtil.h"
#include "engine/BaseScene.h"
#include "layout/tween/TweenCallback.h"
#include "protocol/records/ScriptRecords.h"
#include "scene/talk/TalkParams.h"
#include "scene/talk/TalkSentenceMap.h"
#include "sound/SoundHandle.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class DelayedCall;
class DisplayObjectContainer;
class EffectPlayer;
class EmotionSkeletonModel;
class Image;
class MoviePlayer;
class Quad;
class SkeletonModel;
class SkeletonSkitModel;
class SkeletonSkitSprite;
class ArchiveGetSkitUI;
class TaskQueue;
class Texture;
class TypingTextField;
struct BuiltLayout;
struct GachaResult;

/// Plays one story talk: characters and books in fixed slots speak typed lines with voices over a background, with
/// music, emotions, pictures, movies and screen effects, and choices branch the script. When the script has run out or
/// was skipped, the callback gets the scene, once; the caller takes it away.
class TalkScene : public BaseScene {
public:
  using EndCallback = Callback<void(const Ref<BaseScene>&)>;

  static constexpr std::uint32_t ICON_ANIMATION_TIME = 300;
  static constexpr int CHOICES_PHASE_NONE = 0;
  static constexpr int CHOICES_PHASE_WAITING = 1;
  static constexpr int CHOICES_PHASE_DONE = 2;
  // TalkSentenceLevel::next compares a recorded answer with its own literal "yes", so this text
  // has to stay equal to that literal. An answer with other text, "no" included, takes the No
  // branch.
  static constexpr std::string_view CHOICES_YES = "yes";
  static constexpr std::string_view CHOICES_NO = "no";
  static constexpr double DEFAULT_BACK_GROUND_SCALING = 1.2;
  static constexpr double TYPING_SPEED = 20;
  static constexpr std::uint32_t FOCUS_HOLD = 300;
  static constexpr double ROOM_POLL_INTERVAL = 10;

  /// Covers the screen with a fade unless `disableStartEffect`, then calls `pushCallback` and pushes the talk. `extra`
  /// is what came with the talk: a draw's result names the reward book that the script leaves open.
  static void show(const Ref<TalkDef>& talkDef, EndCallback callback, Action pushCallback = {},
                   bool disableStartEffect = false, int transition = 1, bool useLoading = false, bool result = false,
                   const Ref<RefCounted>& extra = nullptr);
  /// Pushes at once.
  static void showTutorial(const Ref<TalkDef>& talkDef, EndCallback callback, int transition = 1,
                           bool useLoading = false);

  static std::optional<std::string> searchAnimation(const SkeletonModel* model, std::string_view animation);
  static std::optional<std::string> searchSpeakAnimation(const SkeletonModel& model, std::string_view animation);

  /// A scene that is not pushed leaves the reveal to whoever switches to it, and begins 1.3 s after its start.
  TalkScene(Ref<TalkDef> talkDef, EndCallback callback, bool isPushScene = false, int transition = 1,
            bool useLoading = false, bool result = false, Ref<RefCounted> extra = nullptr);
  ~TalkScene() override;

  /// Keeps the player's party room alive while a result talk plays.
  void checkRoomEntry();

  // What tests and benchmarks look at.
  const Ref<TalkSentenceParam>& currentSentence() const { return currentSentence_; }
  int choicesPhase() const { return choicesPhase_; }
  bool isTalking() const { return talking_; }
  // Takes a speaker code such as TalkDef::FRONT or TalkDef::LEFT, not an index. setForcusCharacter
  // looks up the cast record with the id it returns.
  std::int32_t currentId(std::int32_t slot) const;
  /// The window that the current sentence's words go to.
  TypingTextField& textField() const { return getTextField(); }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void onDispose() override;

private:
  /// What a sentence's event needs, fetched before it is applied.
  struct Loaded {
    // controlPicture copies the texture and the effect out of here, so a Loaded need not outlive
    // that call even if the picture appears later.
    Ref<Texture> texture;
    std::optional<SkeletonResource> skeleton;
    Ref<SkeletonSkitSprite> skit;
    Ref<EffectPlayer> effect;
    Ref<MoviePlayer> movie;

    // One member that is set is enough; a default-built Loaded gives false.
    bool any() const { return texture || skeleton || skit || effect || movie; }
  };

  // One of the three places on the stage. Fades, background pans and stacking act on the group,
  // while tint and head position belong to the model. The staging code allows for a null model but
  // uses the group unchecked, so the group has to exist before a sentence is staged.
  struct Slot {
    Ref<Sprite> group;
    Ref<SkeletonSkitSprite> skit;
    Ref<SkeletonSkitModel> model;
    std::int32_t id = 0;
  };

  // Set-up, the walk and loading.
  void bindLayout(const Ref<BuiltLayout>& layout);
  void loadInitialOccupants(const Ref<TaskQueue>& inner);
  void loadOpponent(const Ref<TaskQueue>& inner, Slot& slot, std::int32_t id);
  void waitForSkit(const Ref<SkeletonSkitSprite>& skit, Action ready);
  void loadParagraph(TalkSentenceLevel& level, const Ref<TalkParagraphParam>& paragraph,
                     std::array<std::int32_t, 5> ids);
  void preloadMovie(TalkSentenceEntry& entry);
  void start();
  void initTalk();
  void nextSentence();
  void initSentence();
  void loadSentence(TalkSentenceEntry* entry);
  void preloadEmotion(const std::string& name);
  void preloadVoice(std::int32_t id, std::int32_t voiceId);
  /// A new model for the slot, in a new skit that stands on the slot's pivot.
  Ref<SkeletonSkitSprite> makeSkit(Slot& slot);
  std::string charaOrBookAnimation(std::int32_t id, std::string_view animation,
                                   const TalkSentenceParam* sentence = nullptr) const;
  std::int32_t getExtraRewardId() const;
  Ref<GachaResult> extraResult() const;

  // Events.
  void setupSentence(const Ref<TalkSentenceParam>& sentence, const Loaded& param);
  void changeBackGround(const TalkSentenceParam& sentence, const Ref<Texture>& texture);
  void changeBackGroundImage(const TalkParams& params, const Ref<Texture>& texture);
  void relocation(const TalkParams& params);
  void resetBackGroundPosition();
  void changeBackGroundSkeleton(const TalkSentenceParam& sentence, const SkeletonResource& data,
                                const Ref<TaskQueue>& queue);
  void changeCharacter(const TalkSentenceParam& sentence, const Loaded& param, const Ref<TaskQueue>& queue);
  void switchFrontIcon(std::int32_t id, const SkeletonResource& data, const std::string& animation);
  void swapSkit(Slot& slot, const Ref<SkeletonSkitSprite>& skit, const TalkSentenceParam& sentence,
                const std::string& animation);
  void setFloatTween(const Slot& slot, const TalkParams& params);
  void changeAnimation(const Ref<DisplayObject>& target, std::string_view animation,
                       const TalkSentenceParam* sentence = nullptr);
  void disappear(const TalkSentenceParam& sentence, const Ref<TaskQueue>& queue);
  void startEmotion(const TalkSentenceParam& sentence);
  void moveOpponent(TalkSentenceParam& sentence);
  void playMovie(const Ref<MoviePlayer>& movie);

  // Staging.
  void music(const TalkSentenceParam& sentence);
  void soundEffect(const std::string& name);
  // The model is not reserved by this call. It has to be put to use before the next call, or that
  // call may return the same one.
  Ref<EmotionSkeletonModel> getEmotionSkeletonModel();
  void finishEmotions();
  void tween(const TalkSentenceParam& sentence);
  void finishTween(const Ref<DisplayObject>& target, bool useException = true);
  bool prepareTween(const TalkSentenceParam& sentence, const Ref<DisplayObject>& target, const std::string& name,
                    Json::Members& data);
  TweenCallback completionOf(const TalkSentenceParam& sentence, const std::string& name, const Json::Members& data);
  bool changeModelColor(const TalkSentenceParam& sentence, std::uint32_t color);
  Ref<DisplayObject> getTarget(const TalkSentenceParam& sentence) const;
  Ref<DisplayObjectContainer> getParent(const TalkSentenceParam& sentence) const;
  // Differs from getTargetSprite in two ways: a slot gives its model and not its skit, and the
  // front icon is returned even while currentFrontId_ is 0. A null sentence gives null.
  Ref<SkeletonModel> getTargetSkeletonModel(const TalkSentenceParam* sentence) const;
  Ref<DisplayObject> getTargetSprite(const TalkSentenceParam& sentence) const;
  std::int32_t getSpeakerId(const TalkSentenceParam& sentence) const;
  // Null for speakers without a slot, among them FRONT, whose icon and id are kept apart in
  // frontIcon_ and currentFrontId_.
  Slot* slotOf(std::int32_t speaker);
  const Slot* slotOf(std::int32_t speaker) const;
  Point getEmotionPoint(const TalkSentenceParam& sentence) const;
  // A null `content` means that pictures are only hidden; otherwise a new picture is made when
  // hidePicture calls back.
  void controlPicture(const TalkSentenceParam& sentence, const Loaded* content = nullptr);
  void hidePicture(const TalkParams& params, const Action& callback);
  void changePicture(const TalkParams& params, const Action& callback);
  void setPictureForefront();
  // Returns the cast record even when the focus stays where it is, and null for a speaker code
  // that has no cast. `words` matters only when the front speaker gives way: the animation time is
  // then waited for only if it is true.
  Ref<Record> setForcusCharacter(const TalkSentenceParam& sentence, bool words = false);
  void setSpeakerName(const TalkSentenceParam& sentence, const Ref<Record>& def);
  // The speaker must be LEFT, RIGHT or CENTER, because the slot found for it is used without a
  // null check. setForcusCharacter calls this from its branch for slots only.
  void raiseAndLight(int speaker);
  void lightAll();
  void moveBackgroundPos(const TalkSentenceParam& sentence);
  void screenEffect(const TalkSentenceParam& sentence);

  // Playback.
  void startSentence(const Ref<TalkSentenceParam>& sentence);
  void onEnterFrame();
  void showChoices();
  void onTouch(Event& event);
  void onYes();
  void onNo();
  void choose(std::string_view answer);
  void onTriggeredSkipButton();
  void finish();
  void startLipSync(const TalkSentenceParam& sentence);
  void endLipSync(bool skip = false);
  void stopLipSync();
  void restartLipSync();
  void switchLipSync();
  void setSentenceTime(std::uint32_t ms);
  void setWaitAnimationTime();
  void setVoiceVolumeForMusic(bool voiceOn);
  std::string getWordSoundEffect(const TalkSentenceParam& sentence) const;
  bool existsWords() const;
  TypingTextField& getTextField() const;
  bool canStartText() const;
  bool isWaiting() const;
  bool isPlayingMovie() const;
  void stopVoice();
  void clearSoundParam() { soundParam_ = {}; }
  void attachFrameStep();
  void detachFrameStep();
  void showGachaSkit();
  void finishGachaSkit();
  void disposeSentenceMap(TalkSentenceLevel& level);

  // The const members down to extraObject_ are fixed by the constructor, so another talk needs
  // another scene.
  const Ref<TalkDef> talkDef_;
  const EndCallback callback_;
  const bool isPushScene_;
  const int transition_;
  const bool resultTalk_;
  const Ref<RefCounted> extraObject_;

  // The display.
  Ref<Sprite> root_;
  Ref<Image> backgroundImage_;
  // The speaker BACKGROUND stands for two objects: getTarget resolves it to backgroundImage_, but
  // getTargetSkeletonModel and getTargetSprite resolve it to this skeleton.
  Ref<SkeletonModel> backgroundSkeleton_;
  // Child order matters here, as getTarget and changePicture both act on child 0. The whole group
  // moves up within root_ when a picture asks for the top view.
  Ref<Sprite> pictureGroup_;
  Ref<Quad> fillQuad_;
  // screenEffect adds its effects here, and a sentence for it with empty parameters removes and
  // disposes them.
  Ref<Sprite> screenEffectGroup_;
  Ref<Quad> shutterImage_;
  Ref<Sprite> emotionGroup_;
  Ref<Sprite> playerGroup_;
  Ref<SkeletonModel> frontIcon_;
  // The tween "lower" brings the plate in for the front speaker and "left" for a slot. Which
  // "hide_" tween takes it out again follows from prevSpeaker_, so the two must agree.
  Ref<Sprite> namePlate_;
  Ref<ColorTextField> speakerName_;
  Ref<Sprite> windowGroup_;
  Ref<ContainerButton> yesButton_;
  Ref<ContainerButton> noButton_;
  Ref<ColorTextField> yesText_;
  Ref<ColorTextField> noText_;
  Ref<TypingTextField> typingTextField_;
  Ref<TypingTextField> typingTextFieldFront_;
  Ref<DisplayObject> arrowIcon_;
  Ref<DisplayObject> voiceIcon_;
  Ref<DisplayObject> skipButton_;
  Ref<Quad> touchableField_;

  // The stage.
  std::int32_t currentFrontId_ = 0;
  // raiseAndLight and moveBackgroundPos tell the slots apart by the addresses of these three
  // members, so a slot has to be passed on as a pointer to the member, not to a copy.
  Slot left_;
  Slot right_;
  Slot center_;
  // The speaker whom the name plate shows, or NONE. FILL is stored as NONE, and speakers such as
  // WINDOW or SHUTTER leave the value alone, so a character who goes on after them needs no new
  // plate.
  int prevSpeaker_ = TalkDef::NONE;
  // The position the background was last sent to, stored as soon as the pan starts.
  // moveBackgroundPos derives each shift from the difference to it, so code that places the image
  // in another way has to keep this in step.
  int backgroundPosition_ = TalkDef::POS_CENTER;
  StringMap<SkeletonResource> skeletonDataMap_;
  // getEmotionSkeletonModel adds to this only when no idle model is left, so emotions that follow
  // one another share a model.
  std::vector<Ref<EmotionSkeletonModel>> emotionSkeletonModelCache_;
  std::vector<Ref<MoviePlayer>> movieList_;

  // The walk.
  TalkSentenceLevel sentenceMap_;
  Ref<TalkSentenceParam> currentSentence_;
  // A pending answer, in the form that TalkSentenceLevel::next takes by reference. It is moved
  // onto the first unanswered choice and emptied, so one answer cannot settle two choices.
  std::optional<std::string> choice_;

  // The sentence that plays.
  bool talking_ = false;
  bool requestSkip_ = false;
  bool finished_ = false;
  int choicesPhase_ = CHOICES_PHASE_NONE;
  std::uint32_t sentenceEndTime_ = 0;
  std::uint32_t sentenceForceTime_ = 0;
  std::uint32_t textDisplayTime_ = 0;
  bool textDisplay_ = false;
  bool connectWords_ = false;
  bool frameStepAttached_ = false;
  SoundHandle soundParam_;
  double lastMusicVolume_ = 0;
  Ref<DisplayObject> speakSprite_;
  std::string originAnimation_;
  bool speaking_ = false;
  std::string ignoreLipSyncWords_;
  Ref<DelayedCall> checkMatchingCall_;
  Ref<ArchiveGetSkitUI> reveal_;
  Ref<TaskQueue> revealQueue_;
  Ref<TaskQueue> revealLoads_;
};

}  // namespace vyx
