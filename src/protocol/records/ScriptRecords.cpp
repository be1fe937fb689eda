/*
 * Presents the records of talks, comics, battle tutorials and guides to a FieldVisitor, and parses
 * the parameter text of talk and comic steps. Talks and comics nest: a definition leads to
 * paragraphs and a paragraph to sentences, while each visitFields lists just its own level. A
 * member added to a struct stays unseen by visitors until it gets a line here.
 */
#include "protocol/records/ScriptRecords.h"

#include "base/StringUtil.h"
#include "protocol/FieldVisitor.h"

namespace vyx {
namespace {

// Spaces go first, even those inside a value; then commas part the pairs and colons part key from
// value. "a:1, b:x y, a:" leaves just b with "xy", because the last pair removes a again.
TextMap<std::string> parseParameters(std::string_view text) {
  TextMap<std::string> parameters;
  for (const std::string& pair : StringUtil::split(StringUtil::removeAll(text, " "), ",")) {
    const std::vector<std::string> pieces = StringUtil::split(pair, ":");
    // Pieces after the second are ignored, so a value can't hold a colon: "k:1:2" stores 1.
    if (pieces.size() > 1 && !pieces[1].empty()) {
      parameters.set(pieces[0], pieces[1]);
    } else if (!pieces.empty()) {
      parameters.erase(pieces[0]);
    }
  }
  return parameters;
}

}  // namespace

// Parses `paramStr` anew on every call, so keep the result when reading several keys.
TextMap<std::string> TalkSentenceParam::parameters() const {
  return parseParameters(paramStr);
}

void TalkSentenceParam::visitFields(FieldVisitor& v) {
  v.i8("speaker", speaker);
  v.i32("voiceId", voiceId);
  v.utf("words", words);
  v.i8("event", event);
  v.i32("paramInt", paramInt);
  v.utf("paramStr", paramStr);
  v.f32("waitTime", waitTime);
  v.f32("forceTime", forceTime);
  v.boolean("nextWordsConnect", nextWordsConnect);
  v.utf("anime", anime);
  v.utf("speakerName", speakerName);
  // A branch is itself a paragraph with sentences, so choices can nest to further levels.
  v.value("paragraphYes", paragraphYes);
  v.value("paragraphNo", paragraphNo);
}

void TalkParagraphParam::visitFields(FieldVisitor& v) {
  v.value("sentences", sentences);
}

void TalkDef::visitFields(FieldVisitor& v) {
  v.i32("speakerFrontId", speakerFrontId);
  v.i32("speakerLeftId", speakerLeftId);
  v.i32("speakerRightId", speakerRightId);
  v.i32("speakerCenterId", speakerCenterId);
  v.value("useSoundEffectId", useSoundEffectId);
  v.value("paragraph", paragraph);
  v.i32("background", background);
  v.i32("music", music);
  v.f32("volume", volume);
  v.i32("conditionZone", conditionZone);
  v.i32("priorityDate", priorityDate);
  v.i32("showCharaId", showCharaId);
  v.boolean("cannotSkip", cannotSkip);
}

TextMap<std::string> ComicSentenceParam::parameters() const {
  return parseParameters(paramStr);
}

void ComicSentenceParam::visitFields(FieldVisitor& v) {
  v.i32("voiceId", voiceId);
  v.i8("event", event);
  v.i32("paramInt", paramInt);
  v.utf("paramStr", paramStr);
  v.f32("forceTime", forceTime);
}

void ComicParagraphParam::visitFields(FieldVisitor& v) {
  v.value("sentences", sentences);
}

void ComicDef::visitFields(FieldVisitor& v) {
  v.utf("name", name);
  v.value("paragraph", paragraph);
  v.i32("music", music);
}

void ProxySentenceParam::visitFields(FieldVisitor& v) {
  v.i8("panel", panel);
  v.i32("speaker", speaker);
  v.i8("layout", layout);
  v.utf("words", words);
  v.i32("voiceId", voiceId);
  // Whole milliseconds, unlike the f32 seconds of talk and comic steps: 1.5 seconds is 1500 here.
  v.i16("forceTime", forceTime);
  v.i8("event", event);
  v.value("paramInt", paramInt);
  v.utf("paramStr", paramStr);
}

void ProxyParagraphParam::visitFields(FieldVisitor& v) {
  v.i32("type", type);
  v.i8("quadType", quadType);
  v.value("sentences", sentences);
}

void GuideDef::visitFields(FieldVisitor& v) {
  v.i8("type", type);
  v.i16("id", id);
  v.shorts("rsrcIds", rsrcIds);
  v.value("text", text);
  v.value("calloutTexts", calloutTexts);
  v.i32("talkId", talkId);
  v.boolean("disableInfo", disableInfo);
  v.i32("guideCount", guideCount);
}

}  // namespace vyx
