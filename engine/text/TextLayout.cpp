/*
 * Turns text with style tags into positioned lines of styled runs. Build flattens the parsed spans
 * into characters, cuts them at newlines and gives each paragraph to a ParagraphLayout, which
 * groups characters into items, wraps them by measured width and puts each line's runs in visual
 * order. Lines are stacked as they come and aligned in a last pass, once the widest is known.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Bidi.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TtfFonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// A logical range of one level, script, style span and font.
struct Item {
  size_t begin = 0;
  size_t end = 0;
  uint8_t level = 0;
  Script script = Script::Common;
  size_t span = 0;
  FontFace face;
};

bool IsBreakableSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

class ParagraphLayout {
 public:
  ParagraphLayout(const std::u32string& text, const std::vector<size_t>& spanOf, const std::vector<TextSpan>& spans,
                  int family, bool bold)
      : text_(text), spans_(spans) {
    const std::vector<Script> scripts = Scripts::Resolve(text);
    const std::vector<uint8_t> levels = Bidi::Levels(text);
    int lastFamily = family;
    // Digits and marks inside words of the Noto-drawn scripts take Noto's own digits, in the same
    // weight as those words, instead of the thin rounded Latin face's.
    const int sans = FontRegistry::FamilyIndex("GameUI-Sans");
    Script lastScript = Script::Latin;
    for (size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      const Script own = Scripts::Of(c);
      const bool common = own == Script::Common;
      const bool notoWords = lastScript == Script::Cyrillic || lastScript == Script::Arabic ||
                             lastScript == Script::Devanagari || lastScript == Script::Thai;
      // A Common character follows the font of the last character that had a script, so a digit
      // after a word in a fallback font stays in that font if it has the digit.
      const int preferred = !common ? family : notoWords && sans >= 0 && !IsBreakableSpace(c) ? sans : lastFamily;
      const int fam = FontRegistry::FamilyFor(preferred, c, bold);
      if (!common) {
        lastFamily = fam;
        lastScript = own;
      }
      const FontFace face{fam, bold, spans[spanOf[i]].size};
      if (!items_.empty()) {
        Item& last = items_.back();
        // Level, resolved script, span and face must all match, because a piece is measured with
        // one font, script and direction.
        if (last.level == levels[i] && last.script == scripts[i] && last.span == spanOf[i] && last.face == face) {
          last.end = i + 1;
          continue;
        }
      }
      items_.push_back({i, i + 1, levels[i], scripts[i], spanOf[i], face});
    }
  }

  /// Width of the logical range [a, b), as the sum of its shaped pieces.
  int Width(size_t a, size_t b) const {
    int total = 0;
    for (const Item& item : items_) {
      const size_t from = std::max(a, item.begin), to = std::min(b, item.end);
      if (from >= to) continue;
      total += PieceWidth(item, from, to);
    }
    return total;
  }

  /// Logical line ranges after wrapping to `wrapWidth` (0: one line); `brokeWord` is set when a
  /// word wider than the line had to be cut between its characters.
  std::vector<std::pair<size_t, size_t>> Wrap(int wrapWidth, bool& brokeWord) const {
    std::vector<std::pair<size_t, size_t>> lines;
    const size_t n = text_.size();
    // An empty paragraph gives the range (0, 0), so a blank line is still laid out.
    if (wrapWidth <= 0 || n == 0) {
      lines.emplace_back(0, n);
      return lines;
    }
    const std::vector<bool> breaks = LineBreaks::Opportunities(text_);
    std::vector<size_t> bounds{0};
    for (size_t i = 1; i < n; ++i) {
      if (breaks[i]) bounds.push_back(i);
    }
    bounds.push_back(n);

    size_t lineStart = 0, lineEnd = 0;
    int width = 0;
    for (size_t s = 0; s + 1 < bounds.size(); ++s) {
      const size_t a = bounds[s], b = bounds[s + 1];
      const int full = Width(a, b);
      // Spaces at the end may hang over the edge, so the test uses the trimmed width while the
      // line grows by the full one. At wrapWidth 100, a line of 65 including its space still takes
      // a word of 35, but not one of 40.
      const int trimmed = Width(a, TrimEnd(a, b));
      if (lineEnd > lineStart && width + trimmed > wrapWidth) {
        lines.emplace_back(lineStart, lineEnd);
        lineStart = lineEnd = a;
        width = 0;
      }
      if (lineEnd == lineStart && trimmed > wrapWidth) {
        // A word longer than the line: cut it between clusters.
        brokeWord = true;
        size_t from = a;
        for (size_t k = a + 1; k < b; ++k) {
          if (!Scripts::IsClusterStart(text_, k)) continue;
          // The cut falls before the cluster that would overflow, so a piece keeps at least one
          // cluster even if that alone is too wide. With a limit of 25 and five clusters of 10,
          // the cuts come before the third and the fifth.
          if (k > from && Width(from, NextClusterEnd(k)) > wrapWidth) {
            lines.emplace_back(from, k);
            from = k;
          }
        }
        // The remainder stays open as the current line, so the next word can still join it.
        lineStart = from;
        lineEnd = b;
        width = Width(from, b);
        continue;
      }
      width += full;
      lineEnd = b;
    }
    lines.emplace_back(lineStart, lineEnd);
    return lines;
  }

  /// Shaped runs of [a, b) in visual order, trailing spaces dropped.
  TextLine Line(size_t a, size_t b) const {
    TextLine line;
    b = TrimEnd(a, b);
    std::vector<GlyphRun> runs;
    std::vector<uint8_t> levels;
    for (const Item& item : items_) {
      const size_t from = std::max(a, item.begin), to = std::min(b, item.end);
      if (from >= to) continue;
      const TextSpan& span = spans_[item.span];
      GlyphRun run;
      run.text = Utf8::Encode(std::u32string_view(text_).substr(from, to - from));
      run.face = item.face;
      run.script = item.script;
      run.rtl = item.level % 2 == 1;
      run.width = PieceWidth(item, from, to);
      run.hasColor = span.hasColor;
      run.color = span.color;
      runs.push_back(std::move(run));
      levels.push_back(item.level);
    }
    int x = 0;
    // Levels 0, 1, 1, 0 give the order 0, 2, 1, 3. Each index occurs once, so its run can be moved
    // out.
    for (size_t index : Bidi::VisualOrder(levels)) {
      GlyphRun& run = runs[index];
      run.x = x;
      x += run.width;
      AddMetrics(line, run.face, run.script);
      line.runs.push_back(std::move(run));
    }
    line.width = x;
    return line;
  }

  // Raises the line to the tallest font in it; static so that Build can also size a line without
  // runs. A font that cannot be opened adds nothing.
  static void AddMetrics(TextLine& line, const FontFace& face, Script script) {
    if (TTF_Font* font = TtfFonts::Prepare(face, script, false)) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(font));
      line.height = std::max(line.height, TTF_FontLineSkip(font));
    }
  }

 private:
  size_t TrimEnd(size_t a, size_t b) const {
    while (b > a && IsBreakableSpace(text_[b - 1])) --b;
    return b;
  }
  size_t NextClusterEnd(size_t k) const {
    size_t e = k + 1;
    while (e < text_.size() && !Scripts::IsClusterStart(text_, e)) ++e;
    return e;
  }
  int PieceWidth(const Item& item, size_t from, size_t to) const {
    // One font object serves every size of a family and weight, so it is set again before each
    // measurement: the previous piece may have left another size, script or direction.
    TTF_Font* font = TtfFonts::Prepare(item.face, item.script, item.level % 2 == 1);
    if (!font) return 0;
    const std::string piece = Utf8::Encode(std::u32string_view(text_).substr(from, to - from));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  // Both references must outlive this object; `spanOf` is read only in the constructor.
  const std::u32string& text_;
  const std::vector<TextSpan>& spans_;
  std::vector<Item> items_;
};

}  // namespace

TextLayout TextLayout::Build(const TextLayoutRequest& request) {
  TextLayout layout;
  std::vector<TextSpan> spans = RichText::Parse(request.text, request.size, request.richText);
  if (spans.empty()) return layout;
  const int family = FontRegistry::FamilyIndex(request.font);

  // Flatten the spans into characters tagged with their span, then cut paragraphs at line breaks.
  std::u32string all;
  std::vector<size_t> spanOfAll;
  for (size_t s = 0; s < spans.size(); ++s) {
    layout.hasColorTags = layout.hasColorTags || spans[s].hasColor;
    for (char32_t c : Utf8::Decode(spans[s].text)) {
      if (c == '\r') continue;
      all.push_back(c);
      spanOfAll.push_back(s);
    }
  }
  size_t start = 0;
  int y = 0;
  // The `<=` gives a text ending in a newline its last, empty line: for an "a" and a newline, the
  // second pass starts at 2, the text's length.
  while (start <= all.size()) {
    size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    const std::u32string paragraph = all.substr(start, end - start);
    const std::vector<size_t> spanOf(spanOfAll.begin() + static_cast<long>(start),
                                     spanOfAll.begin() + static_cast<long>(end));
    ParagraphLayout para(paragraph, spanOf, spans, family, request.bold);
    for (const auto& [a, b] : para.Wrap(request.wrapWidth, layout.wordBroken)) {
      TextLine line = para.Line(a, b);
      if (line.runs.empty()) {
        // An empty line still takes the height of the text's own font.
        const size_t span = start < spanOfAll.size() ? spanOfAll[start] : spans.size() - 1;
        ParagraphLayout::AddMetrics(line, {family, request.bold, spans[span].size}, Script::Latin);
      }
      line.y = y;
      y += line.height;
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  layout.height = y;
  // Lines align against the widest line, not the wrap width: with a widest of 100, a line of 60
  // starts at 20 when centred and at 40 on the right.
  for (TextLine& line : layout.lines) {
    const int room = layout.width - line.width;
    line.x = request.align == TextAlign::Left ? 0 : request.align == TextAlign::Center ? room / 2 : room;
  }
  return layout;
}

// Tags count as literal text here, and newlines still split it, so the result is the widest line.
float TextLayout::MeasureLine(const std::string& font, int size, bool bold, std::string_view text) {
  TextLayoutRequest request;
  request.text = std::string(text);
  request.font = font;
  request.size = size;
  request.bold = bold;
  request.richText = false;
  float widest = 0;
  for (const TextLine& line : Build(request).lines) widest = std::max(widest, static_cast<float>(line.width));
  return widest;
}

}  // namespace engine
