/*
 * Turns tagged text into a flat list of styled spans in three passes. The first collects
 * well-formed tags with their offsets, the second pairs closing tags with opening ones, and the
 * third walks the pairs with a stack of open styles and emits the text between them. Pairing has
 * to finish before anything is emitted, because an opening tag counts as a tag only if its closing
 * tag turns up later.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Color, Size };

struct Tag {
  size_t begin = 0;  // offset of '<'
  size_t end = 0;    // offset after '>'
  TagKind kind = TagKind::Color;
  bool closing = false;
  Color color;
  int size = 0;
  // Set on both tags of a pair; a tag without it is emitted as text.
  bool matched = false;
};

std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  unsigned value = 0;
  const auto* first = v.data() + 1;
  const auto* last = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(first, last, value, 16);
  // Requiring ptr to reach the end rejects values such as "#12345g", where parsing stops early.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  if (v.size() == 7) return Color::Hex(value);
  // The lowest byte is alpha: "#ff000080" gives colour 0xff0000 and alpha 128/255, about 0.5.
  return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

std::optional<Tag> ParseTag(std::string_view text, size_t at) {
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.begin = at;
  tag.end = close + 1;
  if (body == "/color" || body == "/size") {
    tag.closing = true;
    tag.kind = body == "/color" ? TagKind::Color : TagKind::Size;
    return tag;
  }
  if (body.starts_with("color=")) {
    auto c = ParseHexColor(body.substr(6));
    if (!c) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *c;
    return tag;
  }
  if (body.starts_with("size=")) {
    const std::string_view v = body.substr(5);
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Accepts whole numbers from 1 to 1000, with nothing after the digits.
    if (ec != std::errc() || ptr != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = n;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text, int baseSize, bool enabled) {
  std::vector<TextSpan> spans;
  if (!enabled) {
    if (!text.empty()) spans.push_back({std::string(text), false, Color::White(), baseSize});
    return spans;
  }
  std::vector<Tag> tags;
  for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (auto tag = ParseTag(text, i)) {
      tags.push_back(*tag);
      // The search resumes at i + 1, just past the '>'. When parsing fails it resumes one
      // character after the '<', so "<b<size=20>" still yields the size tag.
      i = tag->end - 1;
    }
  }
  // A closing tag closes the nearest open tag of its kind; whatever is left unmatched stays text.
  std::vector<size_t> open;
  for (size_t t = 0; t < tags.size(); ++t) {
    if (!tags[t].closing) {
      open.push_back(t);
      continue;
    }
    for (size_t k = open.size(); k-- > 0;) {
      if (tags[open[k]].kind == tags[t].kind) {
        tags[open[k]].matched = tags[t].matched = true;
        // Only the matching entry is removed, so tags may overlap: in
        // <color=#ff0000><size=20></color></size> both pairs match.
        open.erase(open.begin() + static_cast<long>(k));
        break;
      }
    }
  }

  // Points into tags, which must not grow or move from here on.
  std::vector<const Tag*> stack;
  auto style = [&] {
    TextSpan s{{}, false, Color::White(), baseSize};
    // Later entries overwrite earlier ones, so the innermost tag of each kind wins.
    for (const Tag* t : stack) {
      if (t->kind == TagKind::Color) {
        s.hasColor = true;
        s.color = t->color;
      } else {
        s.size = t->size;
      }
    }
    return s;
  };
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    TextSpan s = style();
    // Pieces of equal style are joined: "a<size=20></size>b" gives one span "ab".
    if (!spans.empty() && spans.back().hasColor == s.hasColor && spans.back().color == s.color &&
        spans.back().size == s.size) {
      spans.back().text += piece;
    } else {
      s.text = std::string(piece);
      spans.push_back(std::move(s));
    }
  };
  size_t pos = 0;
  for (const Tag& tag : tags) {
    // pos is left alone, so the unmatched tag's characters become part of the next piece.
    if (!tag.matched) continue;
    emit(text.substr(pos, tag.begin - pos));
    pos = tag.end;
    if (!tag.closing) {
      stack.push_back(&tag);
    } else {
      for (size_t k = stack.size(); k-- > 0;) {
        if (stack[k]->kind == tag.kind) {
          stack.erase(stack.begin() + static_cast<long>(k));
          break;
        }
      }
    }
  }
  emit(text.substr(pos));
  return spans;
}

}  // namespace engine
