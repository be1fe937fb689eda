/*
 * Reads notes written as words into a timed list with frequencies. parse goes through the words
 * once, and the length so far is the start of the next word.
 */
#include "tools/content/Score.h"

#include <cmath>

#include "base/Error.h"
#include "base/Number.h"
#include "base/StringUtil.h"

namespace vyx::content {

namespace {

// The index of a letter is its distance from C in semitones, with spaces for the black keys: E is
// 4, F is 5.
constexpr std::string_view SEMITONES = "C D EF G A B";
constexpr double A4_HERTZ = 440;
constexpr double A4_SEMITONES = 4 * 12 + 9;

double hertzOf(const std::string& pitch) {
  const std::size_t letter = pitch.size() < 2 ? std::string_view::npos : SEMITONES.find(pitch[0]);
  if (letter == std::string_view::npos) throw Error("\"" + pitch + "\" is not a pitch");
  const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
  const auto octave = parseNumber(pitch.substr(accidental ? 2 : 1));
  if (!octave) throw Error("\"" + pitch + "\" has no octave");
  // Eb4 is 4 * 12 + 4 - 1 = 51, six semitones below A4 at 57, which gives about 311.1 hertz.
  return A4_HERTZ * std::exp2((*octave * 12 + static_cast<double>(letter) + accidental - A4_SEMITONES) / 12);
}

}  // namespace

Score Score::parse(std::string_view text) {
  Score score;
  double length = 1;
  for (const std::string& word : StringUtil::split(StringUtil::replaceAll(text, "\n", " "), " ")) {
    if (word.empty() || word == "|") continue;
    const auto parts = StringUtil::split(word, ":");
    // A length that is no number becomes 0 and is refused below.
    if (parts.size() > 1) length = parseNumber(parts[1]).value_or(0);
    if (length <= 0) throw Error("\"" + word + "\" has no length");
    if (parts[0] != "-")
      for (const std::string& pitch : StringUtil::split(parts[0], "+"))
        score.notes.push_back({score.length, length, hertzOf(pitch)});
    score.length += length;
  }
  return score;
}

}  // namespace vyx::content
