/*
 * Reads the expert catalogue and its two companion tables, and decides which catalogue lines can
 * be used. Reading keeps each line, with empty optionals where a number is missing or malformed,
 * so that faults can be reported later. Selection by quality then passes over the lines that are
 * not readable.
 */
#include "tools/content/ExpertSource.h"

#include <ranges>

#include "game/content/CategoryListText.h"

namespace content {
namespace fs = std::filesystem;

namespace {

std::vector<ExpertSkillSource> ParseSkills(const std::string& text) {
  std::vector<ExpertSkillSource> skills;
  if (text.empty()) return skills;
  for (const auto part : text | std::views::split(',')) {
    const std::string item(part.begin(), part.end());
    const size_t colon = item.find(':');
    ExpertSkillSource skill;
    // "Animal:5" gives category "Animal" and level 5. Without a colon the whole item becomes the
    // category and the level stays empty. A trailing comma yields an item with an empty category,
    // which makes the entry unreadable.
    skill.category = item.substr(0, colon);
    if (colon != std::string::npos) skill.maxlevel = game::CategoryListText::ParseInteger(item.substr(colon + 1));
    skills.push_back(skill);
  }
  return skills;
}

}  // namespace

bool IsExpertName(std::string_view name) {
  if (name.empty() || name.front() < 'A' || name.front() > 'Z') return false;
  for (const char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool ExpertEntry::Readable() const {
  // The quality is tested for presence before it is dereferenced. An empty skill list passes here;
  // the number of skills is the validator's concern.
  if (!IsExpertName(name) || !quality || *quality < 0 || *quality >= ExpertSource::kQualities) return false;
  for (const ExpertSkillSource& skill : skills) {
    if (skill.category.empty() || !skill.maxlevel) return false;
  }
  return true;
}

ExpertSource ExpertSource::Read(const fs::path& root) {
  ExpertSource source;
  const fs::path folder = "experts";
  source.catalogueFile = ReadFile(root, folder / "experts.tsv");
  source.namesFile = ReadFile(root, folder / "names.tsv");
  source.portraitsFile = ReadFile(root, folder / "portraits.tsv");
  for (const SourceLine& line : source.catalogueFile.lines) {
    ExpertEntry entry;
    entry.name = line.fields[0];
    entry.line = line.number;
    if (line.fields.size() > 1) entry.quality = game::CategoryListText::ParseInteger(line.fields[1]);
    if (line.fields.size() > 2) entry.skills = ParseSkills(line.fields[2]);
    source.experts.push_back(entry);
  }
  return source;
}

std::vector<const ExpertEntry*> ExpertSource::OfQuality(int quality) const {
  std::vector<const ExpertEntry*> found;
  for (const ExpertEntry& entry : experts) {
    // Readable() must come first, as it guarantees that the quality holds a value. The pointers
    // lead into `experts` and last only while that vector is unchanged.
    if (entry.Readable() && *entry.quality == quality) found.push_back(&entry);
  }
  return found;
}

}  // namespace content
