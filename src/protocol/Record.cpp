/*
 * Keeps one constant table of the record classes, in the order of their ids, and makes records
 * from it. An id leads to its row by subtraction, a name by a search through the rows. A record
 * finds its own row again through the virtual classId, which is how className works. Reading and
 * writing need no table: they hand the record to a ValueReader or ValueWriter, which works from
 * the fields that visitFields lists.
 */
#include "protocol/Record.h"

#include <algorithm>
#include <array>

#include "protocol/Records.h"
#include "protocol/ValueReader.h"
#include "protocol/ValueWriter.h"

namespace vyx {
namespace {

// A row of the table. The factory is a plain function pointer and the name a view of a literal, so
// the whole table can be built at compile time.
struct RecordClass {
  int id;
  std::string_view name;
  Ref<Record> (*create)();
};

// The id is taken from the class itself, while the name is typed by hand. The assertion below
// checks ids only, so a misspelt name still compiles and changes what className gives and what the
// lookup by name finds. The lambda captures nothing, which is what lets it convert to the function
// pointer.
template <class T>
constexpr RecordClass entry(std::string_view name) {
  return {T::CLASS_ID, name, []() -> Ref<Record> { return make<T>(); }};
}

// The size follows from the first and last id, so a row too many does not compile. A new class
// goes where its id puts it: Packet is the third row, so its id is FIRST_CLASS_ID + 2.
constexpr std::array<RecordClass, TypeTags::LAST_CLASS_ID - TypeTags::FIRST_CLASS_ID + 1> CLASSES{
    entry<CommonConstants>("CommonConstants"),
    entry<VyxConstants>("VyxConstants"),
    entry<Packet>("Packet"),
    entry<VyxPacketConstants>("VyxPacketConstants"),
    entry<VyxServletConstants>("VyxServletConstants"),
    entry<FileInfoDef>("FileInfoDef"),
    entry<RefreshCacheDef>("RefreshCacheDef"),
    entry<ScreeningDef>("ScreeningDef"),
    entry<GameDef>("GameDef"),
    entry<DictDef>("DictDef"),
    entry<RuleDef>("RuleDef"),
    entry<BookDef>("BookDef"),
    entry<CharaDef>("CharaDef"),
    entry<SkillDef>("SkillDef"),
    entry<CollaboQuizDef>("CollaboQuizDef"),
    entry<ZoneGroupDef>("ZoneGroupDef"),
    entry<ZoneDef>("ZoneDef"),
    entry<TimeAttackParam>("TimeAttackParam"),
    entry<StoryGroupDef>("StoryGroupDef"),
    entry<StoryDef>("StoryDef"),
    entry<QuestDef>("QuestDef"),
    entry<QuestData>("QuestData"),
    entry<QuestResult>("QuestResult"),
    entry<QuizGenreDef>("QuizGenreDef"),
    entry<MissionDef>("MissionDef"),
    entry<MissionParam>("MissionParam"),
    entry<MissionConstants>("MissionConstants"),
    entry<ExpTableDef>("ExpTableDef"),
    entry<ShopGachaDef>("ShopGachaDef"),
    entry<ShopGachaPriceDef>("ShopGachaPriceDef"),
    entry<LoginPresentDef>("LoginPresentDef"),
    entry<LoginPresentItemDef>("LoginPresentItemDef"),
    entry<PlayerRankDef>("PlayerRankDef"),
    entry<TalkDef>("TalkDef"),
    entry<TalkParagraphParam>("TalkParagraphParam"),
    entry<TalkSentenceParam>("TalkSentenceParam"),
    entry<FriendAbilityDef>("FriendAbilityDef"),
    entry<BattleItemDef>("BattleItemDef"),
    entry<GuideDef>("GuideDef"),
    entry<EventPreset>("EventPreset"),
    entry<FirstLoginInfo>("FirstLoginInfo"),
    entry<ItemParam>("ItemParam"),
    entry<StatusParam>("StatusParam"),
    entry<StatusEffectParam>("StatusEffectParam"),
    entry<AppendixParam>("AppendixParam"),
    entry<BookEnemyParam>("BookEnemyParam"),
    entry<SequenceTable>("SequenceTable"),
    entry<LinearTable>("LinearTable"),
    entry<UserData>("UserData"),
    entry<JobData>("JobData"),
    entry<BookData>("BookData"),
    entry<UnlockParam>("UnlockParam"),
    entry<AbilityParam>("AbilityParam"),
    entry<CollectLettersData>("CollectLettersData"),
    entry<FillLettersData>("FillLettersData"),
    entry<ScatteredStringParam>("ScatteredStringParam"),
    entry<NoticeFlagData>("NoticeFlagData"),
    entry<QuizData>("QuizData"),
    entry<ChanceQuizParam>("ChanceQuizParam"),
    entry<QuestMatchingResult>("QuestMatchingResult"),
    entry<QuestSetupInfo>("QuestSetupInfo"),
    entry<BattleSetupInfo>("BattleSetupInfo"),
    entry<BattlePlayerInfo>("BattlePlayerInfo"),
    entry<BattleEnemyInfo>("BattleEnemyInfo"),
    entry<UserProfileData>("UserProfileData"),
    entry<GachaResult>("GachaResult"),
    entry<LoginPresentRewardData>("LoginPresentRewardData"),
    entry<DeckFormationResult>("DeckFormationResult"),
    entry<SystemMailData>("SystemMailData"),
    entry<PrivateMailData>("PrivateMailData"),
    entry<MatchingRoomInfo>("MatchingRoomInfo"),
    entry<RankingRecord>("RankingRecord"),
    entry<ShopGachaData>("ShopGachaData"),
    entry<QuestResultData>("QuestResultData"),
    entry<BattleEntrantRecord>("BattleEntrantRecord"),
    entry<PlayerQuizRecord>("PlayerQuizRecord"),
    entry<ContributeQuizPostData>("ContributeQuizPostData"),
    entry<ContributeQuizStatus>("ContributeQuizStatus"),
    entry<MaterialDef>("MaterialDef"),
    entry<UnlockPointMaterialData>("UnlockPointMaterialData"),
    entry<MaterialAmountData>("MaterialAmountData"),
    entry<TriggerDef>("TriggerDef"),
    entry<RankingDef>("RankingDef"),
    entry<RankingInfo>("RankingInfo"),
    entry<MessageData>("MessageData"),
    entry<RentalData>("RentalData"),
    entry<AbilityInfo>("AbilityInfo"),
    entry<MissionData>("MissionData"),
    entry<GuildData>("GuildData"),
    entry<UserGachaData>("UserGachaData"),
    entry<JacketDef>("JacketDef"),
    entry<UnsealerDef>("UnsealerDef"),
    entry<JacketData>("JacketData"),
    entry<UnsealerData>("UnsealerData"),
    entry<ProxyDef>("ProxyDef"),
    entry<ProxyParagraphParam>("ProxyParagraphParam"),
    entry<ProxySentenceParam>("ProxySentenceParam"),
    entry<BoardData>("BoardData"),
    entry<GuildAbilityDef>("GuildAbilityDef"),
    entry<ReservedGroupDef>("ReservedGroupDef"),
    entry<ReservedEntryDef>("ReservedEntryDef"),
    entry<SkillAttackResult>("SkillAttackResult"),
    entry<ChatGuildInfo>("ChatGuildInfo"),
    entry<LoadingTipsDef>("LoadingTipsDef"),
    entry<PayItemParam>("PayItemParam"),
    entry<ComicDef>("ComicDef"),
    entry<ComicParagraphParam>("ComicParagraphParam"),
    entry<ComicSentenceParam>("ComicSentenceParam"),
    entry<EventBannerSettingDef>("EventBannerSettingDef"),
    entry<CharaMessageDef>("CharaMessageDef"),
    entry<CheckedMessageInfo>("CheckedMessageInfo"),
};

// Does not check the range, so the caller has to pass an id from the table. It returns a reference
// to the row itself, not a copy, because the assertion below compares addresses.
constexpr const RecordClass& classOf(int classId) {
  return CLASSES[classId - TypeTags::FIRST_CLASS_ID];
}

// Looks up each row by its own id and expects to land on that same row. If two neighbours were
// swapped, the id of the first would lead to the second, the addresses would differ and the build
// would stop.
static_assert(std::ranges::all_of(CLASSES, [](const RecordClass& known) { return &classOf(known.id) == &known; }),
              "the classes stand in the order of their ids, without a gap");

}  // namespace

// The range has to be tested before classOf, which would index outside the table for a foreign id.
// The null is part of the contract: createRecord in the JSON parser tests for it.
Ref<Record> Record::create(int classId) {
  if (classId < TypeTags::FIRST_CLASS_ID || classId > TypeTags::LAST_CLASS_ID) return nullptr;
  return classOf(classId).create();
}

// Compares the names exactly, upper and lower case included, row by row. Use the id where it is
// known, since that needs no search.
Ref<Record> Record::create(std::string_view className) {
  const auto* found = std::ranges::find(CLASSES, className, &RecordClass::name);
  return found == CLASSES.end() ? nullptr : found->create();
}

// The view points to a literal in the table, so it stays valid after the record is gone. Throwing
// code relies on this when it names a class through a temporary record.
std::string_view Record::className() const {
  return classOf(classId()).name;
}

// No tag is read, so the caller must already know the class and have made the record, for instance
// with create.
void Record::read(ByteReader& buffer) {
  ValueReader(buffer).readFields(*this);
}

// Not const, because visitFields hands out the fields by mutable reference: the same list serves
// reading.
void Record::write(ByteWriter& buffer) {
  ValueWriter(buffer, ValueWriter::Side::CLIENT).writeFields(*this);
}

}  // namespace vyx
