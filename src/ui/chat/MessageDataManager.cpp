/*
 * Pages chat history newest first out of three sources: newer messages from the server, those of
 * the cache file, then older ones from the server. getMessages() runs collect(), which repeats
 * step() until enough messages are gathered or a page comes back empty; step() is a state machine
 * over the MessageMode of one conversation. Pushed packets take another way, through a check for
 * repeats and a queue that stores the newest sequence number before the listener hears the
 * message. startLogin() raises generation_, and both ways compare it to drop what was begun before
 * that login.
 */
#include "ui/chat/MessageDataManager.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Logger.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "net/WebSocketRequestor.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/Packet.h"
#include "protocol/VyxServletConstants.h"
#include "resources/archive/Arfs.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

/// A stale cache is worse than none; what cannot be deleted is read back as damaged and skipped.
void removeQuietly(const std::string& path) {
  try {
    Files::remove(path);
  } catch (const IOError& error) {
    Logger::warn("{}", error.what());
  }
}

// Null, an empty int value and the integer 0 are falsy; a value of another kind is not.
// sendMessage() reads a falsy first answer value as success.
bool isFalsy(const Value& value) {
  if (value.isNull()) return true;
  if (value.isInts()) return value.size() == 0 || value.integer() == 0;
  return false;
}

// A null list goes out as a null value, not as an empty short array, so a request can say that no
// number is known.
Value seqValue(const IntList& seq) {
  return seq.isNull() ? Value() : Value::ofShorts(seq);
}

// Items that are not messages are skipped, and an answer of another shape gives an empty list,
// which the paging steps take as the end of what they asked for.
MessageList messagesOf(const Value& answer) {
  MessageList messages;
  if (!answer.isObjectArray()) return messages;
  for (const Value& item : answer.items())
    if (const auto record = item.as<MessageData>()) messages.push_back(make<LocalMessageData>(*record));
  return messages;
}

}  // namespace

MessageDataManager::MessageDataManager()
    : announce(bindStatic([](const std::string& text) {
        MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE_CHECK, text);
      })) {
  readUid();
}

void MessageDataManager::onDispose() {
  close();
  clearMessageListener();
  closeArchive();
}

int MessageDataManager::compareSeq(const IntList& first, const IntList& second) {
  return DisplayTreeUtil::compareSeq(std::span<const std::int32_t>(first.begin(), first.end()),
                                     std::span<const std::int32_t>(second.begin(), second.end()));
}

// Until user data with a positive uid exists the ids stay as they are, so a uid_ of -1 means not
// yet known, and paging and push handling call this again. The archive waits for the uid because
// its file name contains it.
void MessageDataManager::readUid() {
  const Ref<UserData>& data = UserDataWrapper::data();
  if (!data || data->uid <= 0) return;
  uid_ = data->uid;
  encodedUid_ = data->encodedUid;
  if (!archive_) openArchive(std::make_shared<int>(0));
}

void MessageDataManager::startLogin() {
  // Raised even when the same player returns: collect() then drops pages requested before this
  // login, and a pushed message still waiting for the archive is not passed on.
  ++generation_;
  heard_.clear();
  const Ref<UserData>& data = UserDataWrapper::data();
  // The same player again goes on paging where each conversation stood.
  if (data && data->uid == uid_) return;
  friendModes_.clear();
  roomModes_.clear();
  guildMode_ = {};
  normalMode_ = {};
  // It may point into one of the maps just cleared, so it has to go with them.
  currentMessageMode = nullptr;
  if (!data) return;
  // Another player: nothing of the first one may reach him.
  closeArchive();
  close();
  // readUid() opens an archive only when none is held, so the old one must be closed before this
  // point. If the new data has no positive uid, -1 stays and a later call tries again.
  uid_ = -1;
  encodedUid_ = 0;
  readUid();
}

// The archive

void MessageDataManager::openArchive(std::shared_ptr<int> failures) {
  // The failure count is shared by the retries, which reopen the same file name. With
  // MAX_ARCHIVE_ATTEMPTS at 4, the first three failures lead to another try and the fourth sets
  // archive_ to null; from then on sequence numbers are not stored.
  archive_ = make<Arfs>("newest_seq_" + std::to_string(uid_) + ".arfs", "newestMessageSeq", false);
  const Ref<Arfs> archive = archive_;
  archive->openAsync(bind([this, archive, failures](bool opened) {
    // A different archive_ means that this one was closed or replaced while it was opening, for
    // instance by another player's login, and its late result must not disturb the new one.
    if (opened || archive != archive_) return;
    // The file can go only once the archive has closed, which answers what waited for it first.
    archive->close(bind([this, archive, failures] {
                     if (archive != archive_) return;
                     archive->dispose();
                     if (++*failures >= MAX_ARCHIVE_ATTEMPTS) {
                       Logger::warn("the newest sequence archive cannot be opened");
                       archive_ = nullptr;
                       return;
                     }
                     openArchive(failures);
                   }),
                   true);
  }));
}

void MessageDataManager::closeArchive() {
  if (archive_) archive_->close();
  archive_ = nullptr;
}

std::string MessageDataManager::archiveEntry(int type, int target) {
  switch (type) {
    case MessageData::TYPE_FRIEND: return "friend_" + std::to_string(target);
    case MessageData::TYPE_CHANNEL_MEMBERS: return "channel_" + std::to_string(target);
    case MessageData::TYPE_GUILD_MEMBERS: return "guild";
    // Other types are filed by the sign of the target: 7 gives "friend_7", the same entry as a
    // one-to-one partner 7, while 0 gives "others_0" and -1 gives "others_-1".
    default: return (target > 0 ? "friend_" : "others_") + std::to_string(target);
  }
}

// Offers a number to the archive and then runs the given step, whether or not anything was stored.
// With an empty number or no archive the step runs before this returns, so callers must be ready
// for that.
void MessageDataManager::keepNewestMessageSeq(int type, int target, const IntList& seq, Action then) {
  if (seq.empty() || !archive_) {
    if (then) then();
    return;
  }
  keeps_.push_back({archiveEntry(type, target), seq, std::move(then)});
  if (!keeping_) keepNext();
}

// Handles one queued number by loading the stored one, comparing and perhaps writing, then calls
// itself again through finish. keeping_ stays true until the queue is empty or the archive is
// gone, which stops keepNewestMessageSeq() from starting a second chain.
void MessageDataManager::keepNext() {
  if (keeps_.empty() || !archive_) {
    keeping_ = false;
    // Without an archive the waiting steps finish at once.
    while (!keeps_.empty()) {
      // The entry leaves the queue before its step runs, because the step may call back into this
      // manager.
      const Action then = std::move(keeps_.front().then);
      keeps_.pop_front();
      if (then) then();
    }
    return;
  }
  keeping_ = true;
  const Ref<Arfs> archive = archive_;
  const auto finish = [this](const Action& then) {
    if (then) then();
    keepNext();
  };
  Keep keep = std::move(keeps_.front());
  keeps_.pop_front();
  archive->load(keep.entry, bind([this, archive, keep, finish](std::optional<Bytes>& bytes) {
                  if (bytes) {
                    IntList stored;
                    try {
                      stored = CompatibleDataIO::decode(*bytes).ints();
                    } catch (const std::exception&) {
                      stored = nullptr;  // a damaged entry is written again
                    }
                    // An equal or higher stored number stays, so the entry moves upward only: with
                    // {9} stored, a late {7} is not written.
                    if (compareSeq(stored, keep.seq) >= 0) return finish(keep.then);
                  }
                  // The result of the write is ignored, so a pushed message still reaches the
                  // listener when its number could not be stored.
                  archive->create(keep.entry,
                                  CompatibleDataIO::encode(Value::ofShorts(keep.seq), TypeTags::ID_SHORT_ARRAY),
                                  bind([keep, finish](bool) { finish(keep.then); }));
                }));
}

void MessageDataManager::getNewestMessageSeq(int type, int target, SeqCallback callback) {
  const MessageMode& mode = modeOf(type, target);
  // A number learned in this run goes before the archived one. The callback may run before this
  // returns, and it gets a null list when neither source knows a number.
  if (!mode.newestMessageSeq.isNull() || !archive_) {
    callback(mode.newestMessageSeq);
    return;
  }
  archive_->load(archiveEntry(type, target), bindStatic([callback](std::optional<Bytes>& bytes) {
                   IntList seq;
                   if (bytes) {
                     try {
                       seq = CompatibleDataIO::decode(*bytes).ints();
                     } catch (const std::exception&) {
                       seq = nullptr;
                     }
                   }
                   callback(seq);
                 }));
}

// The push channel

bool MessageDataManager::connect() {
  if (channel_ && channel_->isConnected()) return false;
  // A channel that the server or the network has closed stays closed by itself; the next login opens another, or
  // nothing would bring the lines of this session, the player's own among them, into the threads.
  close();
  channel_ = make<WebSocketRequestor>(MESSENGER_ENDPOINT);
  // The listener is in place before the channel opens, so that the first packet already finds it.
  channel_->setPacketListener(VyxServletConstants::GENERAL_PUSH_PACKET, bind(&MessageDataManager::onPushPacket));
  channel_->open();
  return true;
}

void MessageDataManager::close() {
  if (!channel_) return;
  channel_->removePacketListener();
  channel_->close();
  channel_ = nullptr;
}

std::int32_t MessageDataManager::targetOf(const LocalMessageData& message) const {
  if (message.type == MessageData::TYPE_CHANNEL_MEMBERS || message.type == MessageData::TYPE_GUILD_MEMBERS)
    return message.groupId;
  // Both directions of a one-to-one talk must give the same target. If the player is 5 and the
  // partner 9, a line from 5 to 9 gives its first receiver, 9, and a line from 9 gives its sender,
  // also 9. An own line without receivers gives 0.
  if (message.sender == encodedUid_) return message.receivers.getOr(0, 0);
  return message.sender;
}

void MessageDataManager::onPushPacket(const Ref<Packet>& packet) {
  if (uid_ < 0) readUid();
  if (packet->payloadInt.getOr(0, -1) != VyxServletConstants::GENERAL_SEND_MESSAGE) return;
  const Ref<MessageData> record = packet->payloadObj0.as<MessageData>();
  // The repeat check stands before the announcement branch, so an announcement that is brought
  // twice is shown once.
  if (!record || isRepeat(record->seq)) return;
  if (record->type == MessageData::TYPE_IMPORTANT_SOMEPEOPLE || record->type == MessageData::TYPE_IMPORTANT_BROADCAST) {
    if (announce) announce(record->message);
    return;
  }
  // Without a listener the number is not stored either, so the archive does not count a message as
  // known that was not passed on.
  if (!listener_) return;
  const auto message = make<LocalMessageData>(*record);
  // Storing the number may end after another login; the captured value then differs and the
  // message is not handed to the listener.
  const int generation = generation_;
  keepNewestMessageSeq(message->type, targetOf(*message), message->seq, bind([this, message, generation] {
                         if (generation == generation_ && listener_) listener_(message);
                       }));
}

// Also records the number, so asking twice about the same message answers true the second time. An
// empty number is neither compared nor recorded. With HEARD_KEPT at 64, the 65th number pushes out
// the first.
bool MessageDataManager::isRepeat(const IntList& seq) {
  if (seq.empty()) return false;
  // Exactly the same number only: a message held back on its way may come after a newer one, and is new.
  if (std::ranges::any_of(heard_, [&seq](const IntList& held) { return compareSeq(held, seq) == 0; })) return true;
  heard_.push_back(seq);
  if (heard_.size() > HEARD_KEPT) heard_.pop_front();
  return false;
}

// Sending

void MessageDataManager::sendMessage(const std::string& text, int type, const IntList& target,
                                     ResultCallback callback) {
  // The type comes first and the target's values follow: a target of {9} gives {type, 9}, and an
  // empty target gives the type alone.
  IntList payload{type};
  for (const std::int32_t value : target) payload.push_back(value);
  auto packet = make<ShortArrayPacket>();
  packet->type = VyxServletConstants::GENERAL_SEND_MESSAGE;
  packet->payloadInt = payload;
  packet->payloadObj0 = text;
  HttpConnector::main().sendRequest(packet, bindStatic([callback](const Value& answer) {
                                      if (callback) callback(isFalsy(answer.getOr(0)));
                                    }));
}

// Paging

MessageMode& MessageDataManager::modeOf(int type, int target) {
  // Looking up a new friend or room creates its mode in STATE_INITIAL. References stay valid while
  // other entries are added, since std::map does not move its elements; clearing the maps in
  // startLogin() ends them, which is why asynchronous callbacks look the mode up again.
  switch (type) {
    case MessageData::TYPE_FRIEND: return friendModes_[target];
    case MessageData::TYPE_CHANNEL_MEMBERS: return roomModes_[target];
    case MessageData::TYPE_GUILD_MEMBERS: return guildMode_;
    default: return normalMode_;
  }
}

void MessageDataManager::reset(int type, int target) {
  MessageMode& mode = modeOf(type, target);
  // Assigned in place, so pointers to the mode stay valid. Messages gathered for the cache but not
  // yet saved are dropped, while the cache file stays and is read by the next step.
  mode = {};
  currentMessageMode = &mode;
}

// The first list must be the newer one: nothing is sorted here and no duplicates are removed.
MessageList MessageDataManager::joined(const MessageList& first, const MessageList& second) {
  MessageList list = first;
  list.insert(list.end(), second.begin(), second.end());
  return list;
}

void MessageDataManager::getMessages(int type, MessagesCallback callback, int target, int count) {
  if (uid_ < 0) readUid();
  currentMessageMode = &modeOf(type, target);
  collect(type, target, count, std::make_shared<MessageList>(), std::move(callback));
}

void MessageDataManager::collect(int type, int target, int wanted, std::shared_ptr<MessageList> result,
                                 MessagesCallback callback) {
  // Answers that arrive after another login are dropped without calling back, so the caller hears
  // nothing of that round.
  const int generation = generation_;
  step(type, target, wanted, bind([=, this](const MessageList& messages) {
         if (generation != generation_) return;
         result->insert(result->end(), messages.begin(), messages.end());
         const int still = wanted - static_cast<int>(messages.size());
         // An empty page has to end the round even when messages are still wanted, or an exhausted
         // conversation would be asked forever. The total can exceed the wish: with 50 wanted, 20
         // newer ones leave 30 to get, the cache then hands over its 50 whole, and the caller
         // receives 70.
         if (!messages.empty() && still > 0) {
           collect(type, target, still, result, callback);
           return;
         }
         if (callback) callback(*result);
       }));
}

void MessageDataManager::step(int type, int target, int wanted, MessagesCallback done) {
  MessageMode& mode = modeOf(type, target);
  // What is left once the newer pages are done: the cached messages, then nothing more of the newer side.
  const auto newerDone = [this, type, target, done] {
    MessageMode& current = modeOf(type, target);
    if (current.localKeptMessages.empty()) {
      current.state = MessageMode::STATE_EXHAUSTED;
      done({});
      return;
    }
    // Moving on to STATE_OLDER here makes sure that the cached messages are handed over once.
    current.state = MessageMode::STATE_OLDER;
    done(current.localKeptMessages);
  };
  switch (mode.state) {
    case MessageMode::STATE_INITIAL:
      // The cache is read first because its newest number is where getNewMessages() starts. The
      // load's result is not looked at: without a cache the request simply goes out with no
      // starting number.
      loadLocalMessageData(type, bind([this, type, target, wanted, done, newerDone](bool) {
                             getNewMessages(
                                 type, bind([this, type, target, wanted, done, newerDone](const MessageList& page) {
                                   MessageMode& current = modeOf(type, target);
                                   // Stored so that checkNewReceivedMessages() has a starting
                                   // number in a later run, before the conversation has been
                                   // paged.
                                   keepNewestMessageSeq(type, target, current.newestMessageSeq, {});
                                   if (page.empty()) return newerDone();
                                   // A full page leaves open whether more messages lie between it
                                   // and the cached ones; a short page shows that the gap is
                                   // closed. With 50 wanted, 50 messages lead to
                                   // STATE_NEWER_REMAIN, while 49 lead to STATE_NEWER_DONE and a
                                   // save.
                                   if (static_cast<int>(page.size()) >= wanted) {
                                     current.state = MessageMode::STATE_NEWER_REMAIN;
                                   } else {
                                     current.state = MessageMode::STATE_NEWER_DONE;
                                     saveCache(type, target);
                                   }
                                   done(page);
                                 }),
                                 target, wanted);
                           }),
                           target);
      return;
    case MessageMode::STATE_NEWER_REMAIN:
      if (mode.newlyArrived.empty()) return newerDone();
      getRemainNewMessages(type, bind([this, type, target, wanted, done, newerDone](const MessageList& page) {
                             MessageMode& current = modeOf(type, target);
                             if (page.empty()) return newerDone();
                             if (static_cast<int>(page.size()) >= wanted) {
                               // Enough new messages to fill the cache file replace its contents
                               // even though the gap is still open. The kept messages are left
                               // out, as joining them now would hide the missing stretch between
                               // the two.
                               if (current.newlyArrived.size() >= MAX_NUM_SAVE) {
                                 current.localCachedMessages = current.newlyArrived;
                                 saveCache(type, target);
                               }
                             } else {
                               current.state = MessageMode::STATE_NEWER_DONE;
                               saveCache(type, target);
                             }
                             done(page);
                           }),
                           target, wanted);
      return;
    case MessageMode::STATE_NEWER_DONE: return newerDone();
    case MessageMode::STATE_OLDER:
      getMoreOldMessages(type, bind([this, type, target, done](const MessageList& page) {
                           // An empty page marks the oldest end; further calls then get an empty
                           // list without a request.
                           if (page.empty()) modeOf(type, target).state = MessageMode::STATE_EXHAUSTED;
                           done(page);
                         }),
                         target, wanted);
      return;
    // STATE_EXHAUSTED lands here and still has to call done, or collect() would not report back.
    default: done({});
  }
}

void MessageDataManager::requestPage(int type, int target, int command, int count, const Value& from, const Value& to,
                                     MessagesCallback done) {
  IntList payload{type, command, count};
  // The target is sent for one-to-one talks, even when it is -1, and for rooms with a positive
  // number. Other conversations send three numbers.
  if (type == MessageData::TYPE_FRIEND || (type == MessageData::TYPE_CHANNEL_MEMBERS && target > 0))
    payload.push_back(target);
  auto packet = make<ShortArrayPacket>();
  packet->type = VyxServletConstants::GENERAL_GET_MESSAGES;
  packet->payloadInt = payload;
  packet->payloadObj0 = from;
  packet->payloadObj1 = to;
  HttpConnector::main().sendRequest(packet, bind([done](const Value& answer) { done(messagesOf(answer)); }));
}

void MessageDataManager::getNewMessages(int type, MessagesCallback callback, int target, int count) {
  // Newer messages left from an earlier round are dropped, since this request starts again from
  // the newest known number.
  modeOf(type, target).newlyArrived.clear();
  requestPage(type, target, CMD_GET_NEW, count, seqValue(modeOf(type, target).newestMessageSeq), {},
              bind([this, type, target, count, callback](const MessageList& page) {
                MessageMode& mode = modeOf(type, target);
                if (!page.empty()) {
                  // Pages are newest first, so the front is the new upper mark and the back is
                  // where the next request for remaining ones continues. A page from {140} down to
                  // {91} sets these two numbers.
                  mode.newestMessageSeq = page.front()->seq;
                  mode.halfwayMessageSeq = page.back()->seq;
                  // A short page touches the cached messages, so the two can be joined without a
                  // hole; a full one waits in newlyArrived until the gap is closed.
                  if (static_cast<int>(page.size()) < count)
                    mode.localCachedMessages = joined(page, mode.localKeptMessages);
                  else
                    mode.newlyArrived = page;
                  mode.localUpdated = true;
                  // Without a cache nothing marks the old end yet, so paging backwards starts
                  // below this page.
                  if (mode.eldestKeptMessageSeq.isNull()) mode.eldestKeptMessageSeq = page.back()->seq;
                }
                callback(page);
              }));
}

void MessageDataManager::getRemainNewMessages(int type, MessagesCallback callback, int target, int count) {
  const MessageMode& mode = modeOf(type, target);
  // Asks for the gap between the cache and the newer messages already fetched: with {40} as the
  // newest kept number and {91} as the halfway mark, the request names these two as its bounds.
  requestPage(type, target, CMD_GET_REMAIN_NEW, count, seqValue(mode.newestKeptMessageSeq),
              seqValue(mode.halfwayMessageSeq), bind([this, type, target, count, callback](const MessageList& page) {
                MessageMode& current = modeOf(type, target);
                // Nothing is left in the gap, so the newer messages and the kept ones now form one
                // unbroken list.
                if (page.empty()) {
                  current.localCachedMessages = joined(current.newlyArrived, current.localKeptMessages);
                  current.newlyArrived.clear();
                } else {
                  current.halfwayMessageSeq = page.back()->seq;
                  current.newlyArrived = joined(current.newlyArrived, page);
                  if (static_cast<int>(page.size()) < count) {
                    current.localCachedMessages = joined(current.newlyArrived, current.localKeptMessages);
                    current.newlyArrived.clear();
                  }
                  // With nothing cached, these pages run down past the eldest mark, which has to
                  // follow so that getMoreOldMessages() does not fetch them again. With a cache
                  // they stay above it and the mark does not move.
                  if (compareSeq(page.back()->seq, current.eldestKeptMessageSeq) < 0)
                    current.eldestKeptMessageSeq = page.back()->seq;
                }
                callback(page);
              }));
}

void MessageDataManager::getMoreOldMessages(int type, MessagesCallback callback, int target, int count) {
  requestPage(type, target, CMD_GET_MORE_OLD, count, seqValue(modeOf(type, target).eldestKeptMessageSeq), {},
              bind([this, type, target, callback](const MessageList& page) {
                // The mark moves down with each page, so the next request continues below it.
                // These older messages are not added to the cached list.
                if (!page.empty()) modeOf(type, target).eldestKeptMessageSeq = page.back()->seq;
                callback(page);
              }));
}

void MessageDataManager::checkNewReceivedMessages(int type, int target, Callback<void(int)> callback) {
  if (uid_ < 0) readUid();
  getNewestMessageSeq(type, target, bind([type, target, callback](const IntList& seq) {
                        auto packet = make<ShortArrayPacket>();
                        packet->type = VyxServletConstants::GENERAL_GET_MESSAGES;
                        // Here the target is the third number and is sent for each type;
                        // requestPage() has a count in that place.
                        packet->payloadInt = IntList{type, CMD_GET_COUNT_NEW, target};
                        packet->payloadObj0 = seqValue(seq);
                        HttpConnector::main().sendRequest(packet, bindStatic([callback](const Value& answer) {
                                                            if (callback) callback(answer.getOr(0).integerOr(0));
                                                          }));
                      }));
}

// The cache files

std::string MessageDataManager::cacheFile(int type, int target) const {
  // The uid in the name keeps the players of one device apart. For uid 12, room 7 gives
  // "12_7_c_messages.bin" and a room target of 0 gives "12_c_messages.bin".
  const std::string prefix = Folders::storage() + "/" + std::to_string(uid_) + "_";
  switch (type) {
    // Saving and loading return early for this type, so they do not use the empty path.
    case MessageData::TYPE_FRIEND: return {};
    case MessageData::TYPE_CHANNEL_MEMBERS:
      return (target > 0 ? prefix + std::to_string(target) + "_" : prefix) + FILENAME_NEWLY_CHANNEL_MESSAGE;
    case MessageData::TYPE_GUILD_MEMBERS: return prefix + FILENAME_NEWLY_GUILD_MESSAGE;
    default: return prefix + FILENAME_NEWLY_NORMAL_MESSAGE;
  }
}

void MessageDataManager::saveCache(int type, int target) {
  saveLocalMessageData(type, bindStatic([](bool saved) { Logger::debug("chat cache saved: {}", saved); }), target);
}

void MessageDataManager::saveLocalMessageData(int type, ResultCallback callback, int target) {
  // Holds the callback by reference, which works because it is called before this method returns;
  // the asynchronous write below takes a copy instead.
  const auto finish = [&callback](bool saved) {
    if (callback) callback(saved);
  };
  if (type == MessageData::TYPE_FRIEND || uid_ <= 0) return finish(false);
  MessageMode& mode = modeOf(type, target);
  currentMessageMode = &mode;
  // localUpdated is cleared by the first save, so later pages of the same round do not write the
  // file again.
  if (!mode.localUpdated || mode.localCachedMessages.empty()) {
    Logger::info("not needs to save");
    return finish(false);
  }
  // Lists are newest first, so the cut drops the oldest: of 70 messages the first 50 are written.
  const std::size_t count = std::min<std::size_t>(mode.localCachedMessages.size(), MAX_NUM_SAVE);
  ByteWriter body;
  // The body holds the count, the uid and then the messages, and loadLocalMessageData() must read
  // them in this order.
  body.writeI32(static_cast<std::int64_t>(count));
  body.writeI32(uid_);
  for (std::size_t i = 0; i < count; ++i) mode.localCachedMessages[i]->write(body);
  mode.localCachedMessages.clear();
  mode.localUpdated = false;

  const std::string path = cacheFile(type, target);
  if (Files::freeSpace(Folders::storage()) <= body.size()) {
    removeQuietly(path);
    Engine::traceLog(Error("saveLocalMessageData: Disk full !"));
    return finish(false);
  }
  ByteWriter file;
  // The body's length goes in front, so that the loader can cut out exactly that many bytes.
  file.writeI32(static_cast<std::int64_t>(body.size()));
  file.writeBytes(body.bytes());
  try {
    Files::excludeFromBackup(path);
  } catch (const IOError& error) {
    Logger::warn("{}", error.what());
  }
  Logger::warn("saveLocalMessageData : {} - {}", path, body.size());
  Files::writeAsync(
      path, file.take(), bindStatic([path, callback](bool written) {
        if (written) {
          Logger::warn("saveLocalMessageData: onComplete");
          Logger::warn("saveLocalMessageData: onClosed");
        } else {
          Logger::warn("saveLocalMessageData: onIOError");
          // What a failed write left behind must not be read as a cache at the next load.
          removeQuietly(path);
        }
        if (callback) callback(written);
      }),
      bindStatic([](std::size_t pending) { Logger::info("saveLocalMessageData onProgress pending {}", pending); }));
}

void MessageDataManager::loadLocalMessageData(int type, ResultCallback callback, int target) {
  if (currentMessageMode) currentMessageMode->localUpdated = false;
  if (type == MessageData::TYPE_FRIEND || uid_ <= 0) {
    if (callback) callback(false);
    return;
  }
  MessageMode& mode = modeOf(type, target);
  currentMessageMode = &mode;
  const std::string path = cacheFile(type, target);
  if (!Files::exists(path)) {
    // Without a file the numbers must not outlive the lists they describe; once they are null,
    // getNewMessages() asks with no starting number.
    mode.localCachedMessages.clear();
    mode.localKeptMessages.clear();
    mode.newestKeptMessageSeq = nullptr;
    mode.eldestKeptMessageSeq = nullptr;
    mode.newestMessageSeq = nullptr;
    mode.halfwayMessageSeq = nullptr;
    if (callback) callback(false);
    return;
  }
  const int generation = generation_;
  Files::readAsync(path, bind([this, type, target, callback, generation](std::optional<Bytes>& bytes) {
                     // Without this check a file read for the previous player could fill a
                     // conversation of the next one. The callback is not called in that case.
                     if (generation != generation_) return;
                     MessageMode& current = modeOf(type, target);
                     // Messages gather here first, so a file that turns out damaged halfway leaves
                     // the mode's lists and numbers as they were.
                     MessageList kept;
                     bool hasBody = false;
                     try {
                       if (!bytes) throw IOError("unreadable");
                       ByteReader file(*bytes);
                       const std::int32_t length = file.readI32();
                       // Checked before the cast to size_t, which would turn -1 into a huge
                       // length.
                       if (length < 0) throw IOError("negative length");
                       Logger::info("loadLocalMessageData: onComplete len={}, available={}", length, file.available());
                       ByteReader body(file.readBytes(static_cast<std::size_t>(length)));
                       if (body.available() > 0) {
                         hasBody = true;
                         const std::int32_t count = body.readI32();
                         // Read to get past it, and used only in the log line.
                         const std::int32_t storedUid = body.readI32();
                         Logger::info("num {} gotUid {} uid {}", count, storedUid, uid_);
                         for (std::int32_t i = 0; i < count; ++i) {
                           auto message = make<LocalMessageData>();
                           message->read(body);
                           // The guild's cache is one file for every guild: lines of another guild are not this one's.
                           if (type == MessageData::TYPE_GUILD_MEMBERS && message->groupId != target) continue;
                           kept.push_back(message);
                         }
                       }
                     } catch (const std::exception&) {
                       Logger::warn("loadLocalMessageData: onIOError");
                       if (callback) callback(false);
                       return;
                     }
                     if (hasBody) {
                       current.localKeptMessages = kept;
                       if (!kept.empty()) {
                         current.newestKeptMessageSeq = kept.front()->seq;
                         current.eldestKeptMessageSeq = kept.back()->seq;
                         // The newest cached number becomes the newest known one, from which
                         // getNewMessages() then asks for what has arrived since.
                         current.newestMessageSeq = current.newestKeptMessageSeq;
                       } else {
                         current.newestKeptMessageSeq = nullptr;
                         current.eldestKeptMessageSeq = nullptr;
                         current.newestMessageSeq = nullptr;
                       }
                       current.halfwayMessageSeq = nullptr;
                     }
                     current.localCachedMessages = current.localKeptMessages;
                     if (callback) callback(true);
                   }));
}

}  // namespace vyx
