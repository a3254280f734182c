/*
 * Finds signs that a question gives away its answer, and measures how alike two questions or
 * answers are. The comparisons of words rest on FoldedWords, which decodes UTF-8, cuts the text at
 * spaces and punctuation and lowers each letter, so case and punctuation do not matter. EchoedWord
 * looks for question words repeated by the right answer alone, LoneGloss for a single bracketed
 * answer. FactWords and WordOverlap together compare the wording of two questions. The functions
 * keep no state apart from a fixed list of small English words.
 */
#include "tools/content/GiveawayChecks.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace content {
namespace {

// Decodes one code point at `i` and moves past it; invalid bytes come out as themselves.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  // A sequence cut off by the end of the text is taken as a single byte. This keeps the reads
  // below inside the text, and since `i` moves on in every case, the caller's loop ends.
  if (length == 1 || i + length > text.size()) return static_cast<uint8_t>(text[i++]);
  // The shift leaves the payload bits of the lead byte. For "é", bytes C3 A9, the mask is 0x1F and
  // gives 3; adding the low six bits of A9 gives 0xE9.
  uint32_t value = lead & (0x7Fu >> length);
  for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3Fu);
  i += length;
  return value;
}

// The reverse of NextCodePoint for well-formed text: 0xE9 becomes C3 A9 again.
void Append(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Spaces and punctuation of the scripts the lists are written in; everything else is part of a word.
bool Separates(uint32_t c) {
  // In ASCII everything but letters and digits separates, so "don't" becomes "don" and "t".
  if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  return (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || c == 0xFF1F || c == 0x060C ||
         c == 0x061B || c == 0x061F || c == 0x0964 || c == 0x0965;
}

// Lowers by fixed distances within Latin, Greek and Cyrillic blocks: "É" 0xC9 becomes 0xE9 and "Ё"
// 0x401 becomes 0x451. Characters outside these ranges come back unchanged.
uint32_t Lower(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) {
    return c + 0x20;
  }
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  // Latin Extended-A pairs capital and small letters; the pairing flips parity at 0x139 and 0x179.
  const bool evenCapital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenCapital && c % 2 == 0) || (oddCapital && c % 2 == 1)) return c + 1;
  return c;
}

// Counts the bytes that begin a character, so "été" is 3 letters although it takes 5 bytes.
size_t Letters(const std::string& word) {
  return static_cast<size_t>(std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One word holds the other at its start or end, and the shorter is long enough to be telling.
bool Repeats(const std::string& a, const std::string& b) {
  // Ordered by bytes, which is what the prefix and suffix comparisons need; the minimum length is
  // then tested in letters.
  const std::string& shorter = a.size() < b.size() ? a : b;
  const std::string& longer = a.size() < b.size() ? b : a;
  if (Letters(shorter) < kEchoWordLength) return false;
  return longer.rfind(shorter, 0) == 0 || EndsWith(longer, shorter);
}

// Folds the answer itself but expects `word` to be folded already.
bool RepeatsAny(const std::string& word, std::string_view answer) {
  const auto words = FoldedWords(answer);
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return Repeats(w, word); });
}

// The words that carry no fact of their own in an English question.
const std::set<std::string>& SmallWords() {
  // Kept in lower case because they are looked up with folded words. Built once, on first use.
  static const std::set<std::string> words = {
      "a",    "an",  "the",  "of",    "in",   "on",   "at",    "to",    "is",   "are",  "was", "were",
      "which", "what", "who", "whom", "whose", "how", "many",  "much",  "does", "do",   "did", "by",
      "for",  "from", "with", "and",  "or",   "as",   "its",   "it",    "this", "that", "be",  "called",
      "name", "named"};
  return words;
}

}  // namespace

std::vector<std::string> FoldedWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < text.size();) {
    const uint32_t c = NextCodePoint(text, i);
    if (Separates(c)) {
      // The clear below puts the moved-from string back into a known empty state before the next
      // word.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      Append(word, Lower(c));
    }
  }
  // A word that runs to the end of the text has no separator to close it.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Takes answers[0] as the right one and returns the first telling word in its folded form. If
// "forest" is long enough and the right answer is "Black Forest", it is returned, unless a wrong
// answer such as "Rain Forest" repeats it too and so hides the hint.
std::optional<std::string> EchoedWord(std::string_view question, const Answers& answers) {
  for (const std::string& word : FoldedWords(question)) {
    if (Letters(word) < kEchoWordLength || !RepeatsAny(word, answers[0])) continue;
    const bool shared = std::any_of(answers.begin() + 1, answers.end(),
                                    [&](std::string_view wrong) { return RepeatsAny(word, wrong); });
    if (!shared) return word;
  }
  return std::nullopt;
}

bool LoneGloss(const Answers& answers) {
  const auto glossed = std::count_if(answers.begin(), answers.end(), [](std::string_view a) {
    return a.find('(') != std::string_view::npos || a.find("\xEF\xBC\x88") != std::string_view::npos ||
           a.find('[') != std::string_view::npos;
  });
  // Exactly one, whether right or wrong: none or several glossed answers do not make one stand
  // out.
  return glossed == 1;
}

WordSet FactWords(std::string_view question) {
  WordSet words;
  for (std::string& w : FoldedWords(question)) {
    if (!SmallWords().count(w)) words.insert(std::move(w));
  }
  return words;
}

// Shared words divided by all distinct words of both sets: {capital, france} and {capital, spain}
// share 1 of 3, giving about 0.33. Two empty sets return 0 early, which avoids dividing by zero.
double WordOverlap(const WordSet& left, const WordSet& right) {
  if (left.empty() && right.empty()) return 0;
  size_t shared = 0;
  for (const std::string& w : left) shared += right.count(w);
  return static_cast<double>(shared) / static_cast<double>(left.size() + right.size() - shared);
}

// Word order and small words count here: "New-York" equals "new york", but "The Nile" differs from
// "Nile".
bool SameAnswer(std::string_view a, std::string_view b) { return FoldedWords(a) == FoldedWords(b); }

}  // namespace content
