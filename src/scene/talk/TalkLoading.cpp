// What a talk fetches: at set-up everything that its sentences would wait for, and then what each sentence brings in.
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/skeleton/ScriptResourceName.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "engine/Engine.h"
#include "platform/host/Files.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"
#include "scene/talk/TalkCast.h"
#include "scene/talk/TalkScene.h"
#include "sorv/text/ApplicationContext.h"
#include "sound/SoundManager.h"

namespace vyx {

// Builds one level of the sentence tree and queues what it needs; the fetching itself waits until
// the queue is started. `ids` holds who stands in each slot at this point of the script, indexed
// by the slot value. It is passed by value, so a change of cast inside one answer's branch touches
// neither the other branch nor the sentences after the choice.
void TalkScene::loadParagraph(TalkSentenceLevel& level, const Ref<TalkParagraphParam>& paragraph,
                              std::array<std::int32_t, 5> ids) {
  level.index = 0;
  if (!paragraph) return;
  for (const Ref<TalkSentenceParam>& sentence : paragraph->sentences) {
    if (!sentence) continue;
    const std::int32_t slot = sentence->speaker;
    // Guards the indexing of `ids` below: a speaker outside FRONT to CENTER has no cast entry, so
    // its changes and voices are passed over here.
    const bool character = slot >= TalkDef::FRONT && slot <= TalkDef::CENTER;
    // The recursion below fills the levels of the answers, not this one, so the reference stays
    // good until the next sentence is added.
    TalkSentenceEntry& entry = level.paragraph.emplace_back();
    entry.sentence = sentence;
    switch (sentence->event) {
      case TalkDef::EVENT_CHANGE:
        // Voices belong to a character, so the cast is followed along the script. If id 7 stands
        // in front and a change brings 9, a later front sentence with voiceId 3 preloads voice 3
        // of 9, not of 7.
        if (character) ids[slot] = sentence->paramInt;
        break;
      case TalkDef::EVENT_EMOTION:
        if (slot != TalkDef::NONE) preloadEmotion(TalkParams(sentence->paramStr).get("name"));
        break;
      case TalkDef::EVENT_CHOICES:
        if (sentence->paragraphYes) {
          entry.mapYes = std::make_unique<TalkSentenceLevel>();
          loadParagraph(*entry.mapYes, sentence->paragraphYes, ids);
        }
        if (sentence->paragraphNo) {
          entry.mapNo = std::make_unique<TalkSentenceLevel>();
          loadParagraph(*entry.mapNo, sentence->paragraphNo, ids);
        }
        break;
      case TalkDef::EVENT_MOVIE: preloadMovie(entry); break;
      default: break;
    }
    // Comes after the switch so that a change which speaks itself fetches the voice of the
    // newcomer.
    if (sentence->voiceId >= 0 && character) preloadVoice(ids[slot], sentence->voiceId);
  }
}

// Keeps the skeleton under its resolved name in skeletonDataMap_. Each path through the task ends
// in taskDone, with an empty name or a failed load too, because start() waits for this queue to
// reach its end.
void TalkScene::preloadEmotion(const std::string& name) {
  queue->addTask(bind([this, name = scriptResourceName(name)] {
    if (name.empty()) return queue->taskDone();
    SkeletonModel::preload(name, bind([this, name](const SkeletonResource& data) {
                             if (data.skeleton) skeletonDataMap_[name] = data;
                             queue->taskDone();
                           }));
  }));
}

void TalkScene::preloadVoice(std::int32_t id, std::int32_t voiceId) {
  const std::int32_t rsrc = talkCastResource(id);
  // A cast id without a voice resource queues nothing.
  if (rsrc < 0) return;
  const std::string path = makePathFromVoiceName(rsrc, voiceId);
  queue->addTask(bind([this, path] {
    SoundManager::loadVoice(SoundManager::getVoiceId(path), path, bind([this] { queue->taskDone(); }));
  }));
}

// The player goes into the entry and into movieList_ before the name is checked. So loadSentence
// finds a player for a movie sentence whose name resolves to nothing, and onDispose reaches it as
// well.
void TalkScene::preloadMovie(TalkSentenceEntry& entry) {
  const std::string name = scriptResourceName("movie-" + entry.sentence->paramStr);
  auto movie = make<MoviePlayer>();
  entry.movie = movie;
  movieList_.push_back(movie);
  if (name.empty()) return;
  queue->addTask(bind([this, movie, name] {
    // Shared by both ways below, a file already present and a finished download, so that each of
    // them sets the player up and ends the task once.
    const Action prepare = bind([this, movie, name] {
      movie->setFinishedCallback(bind([movie] { movie->removeFromParent(true); }));
      movie->setup(name);
      queue->taskDone();
    });
    const std::string small = makePathFromName(name + "_s", ".mp4");
    const std::string full = makePathFromName(name, ".mp4");
    RsrcManager& resources = RsrcManager::getInstance();
    // The "_s" variant is preferred, then the plain name. The download asks for the plain one, and
    // is reached when neither path leads to an existing file.
    for (const std::string& path : {small, full}) {
      const std::optional<std::string> file = resources.getPackageFile(path);
      if (file && Files::exists(*file)) return prepare();
    }
    resources.download(full, bind([prepare](const std::string&) { prepare(); }));
  }));
}

// Fetches what one sentence needs in a queue of its own, then hands the results to setupSentence.
// The callbacks run after this method has returned, so they share `loaded` by pointer and hold the
// sentence by reference count. A failed load leaves its field unset and still ends its task: the
// talk goes on without the picture rather than stopping.
void TalkScene::loadSentence(TalkSentenceEntry* entry) {
  const Ref<TalkSentenceParam> sentence = entry->sentence;
  const Ref<TaskQueue> loading = make<TaskQueue>();
  auto loaded = std::make_shared<Loaded>();
  const std::int32_t slot = sentence->speaker;
  const TalkParams params(sentence->paramStr);
  switch (sentence->event) {
    case TalkDef::EVENT_BACKGROUND: {
      const std::string image = params.has("image") ? params.get("image") : talkBackgroundName(sentence->paramInt);
      loading->addTask(bind([this, loaded, loading, name = scriptResourceName(image)] {
        if (name.empty()) return loading->taskDone();
        TextureCollector::loadTextureRsrc(name, bind([loaded, loading](const Ref<Texture>& texture) {
                                            loaded->texture = texture;
                                            loading->taskDone();
                                          }));
      }));
      break;
    }
    case TalkDef::EVENT_CHANGE: {
      // Nothing is fetched when the wanted id already stands in the slot. The break still leads to
      // the queue below, so the sentence is set up like the others.
      if (slot < TalkDef::FRONT || slot > TalkDef::CENTER || sentence->paramInt == currentId(slot)) break;
      const std::int32_t id = sentence->paramInt == TalkDef::EXTRA ? getExtraRewardId() : sentence->paramInt;
      if (!GameSetting::existsCharaOrBook(id)) break;
      // The front speaker is a bust skeleton, delivered as plain data. The opponents get a
      // complete new skit instead, built further down.
      if (slot == TalkDef::FRONT) {
        loading->addTask(bind([this, loaded, loading, id] {
          SkeletonModel::preload(VyxUtil::getCharaOrBookBustupSkeletonName(id),
                                 bind([loaded, loading](const SkeletonResource& data) {
                                   if (data.skeleton) loaded->skeleton = data;
                                   loading->taskDone();
                                 }));
        }));
        break;
      }
      Slot& opponent = *slotOf(slot);
      // makeSkit puts a fresh model into the slot at once, while the new sprite travels in
      // `loaded`; until that is applied, the slot's `skit` is still the previous one.
      const Ref<SkeletonSkitSprite> skit = makeSkit(opponent);
      loading->addTask(bind([this, loaded, loading, skit, &opponent, id] {
        const std::string name = VyxUtil::getCharaOrBookSkeletonName(id);
        const Ref<SkeletonSkitModel> model = opponent.model;
        SkeletonModel::preload(name, bind([this, loaded, loading, skit, model, name](const SkeletonResource& data) {
                                 if (!data.skeleton) return loading->taskDone();
                                 model->setup(name, data);
                                 // Setting the model up does not mean that it can be shown yet, so
                                 // the sprite is delivered once its models report that they are
                                 // loaded.
                                 waitForSkit(skit, bind([loaded, loading, skit] {
                                               loaded->skit = skit;
                                               loading->taskDone();
                                             }));
                               }));
      }));
      break;
    }
    case TalkDef::EVENT_PICTURE_IMAGE: {
      const std::string name = scriptResourceName(ApplicationContext::replaceText(params.get("name")));
      if (name.empty()) break;
      // The name decides the kind: "efx-a" is acquired as an effect player, while "forest" is
      // loaded as the texture "image-forest".
      if (name.find("efx-") != std::string::npos || name.find("efx_skel-") != std::string::npos) {
        loading->addTask(bind([loaded, loading, name] {
          EffectPlayerManager::acquireEffectPlayer(name, false,
                                                   bindStatic([loaded, loading](const Ref<EffectPlayer>& effect) {
                                                     loaded->effect = effect;
                                                     loading->taskDone();
                                                   }));
        }));
      } else {
        loading->addTask(bind([loaded, loading, name] {
          TextureCollector::loadTextureRsrc("image-" + name, bindStatic([loaded, loading](const Ref<Texture>& texture) {
                                              loaded->texture = texture;
                                              loading->taskDone();
                                            }));
        }));
      }
      break;
    }
    // Prepared by preloadMovie at set-up, so there is nothing to wait for.
    case TalkDef::EVENT_MOVIE: loaded->movie = entry->movie; break;
    case TalkDef::EVENT_BACKGROUND_SKELETON:
      loading->addTask(bind([loaded, loading, name = scriptResourceName(sentence->paramStr)] {
        if (name.empty()) return loading->taskDone();
        SkeletonModel::preload(name, bindStatic([loaded, loading](const SkeletonResource& data) {
                                 if (data.skeleton) loaded->skeleton = data;
                                 loading->taskDone();
                               }));
      }));
      break;
    default: break;
  }
  // Added last, and for each sentence, so that one which fetches nothing still has a task to run
  // and comes to its end.
  loading->addTask(loading->doneCallback());
  // Registered before the start, since tasks that finish at once may bring the progress to 1
  // within startTask.
  loading->registerOnProgress(bind([this, sentence, loaded](double ratio) {
    if (ratio < 1) return;
    if (loaded->any()) Engine::hideLoading();
    setupSentence(sentence, *loaded);
  }));
  loading->startTask();
}

}  // namespace vyx
