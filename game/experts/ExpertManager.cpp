/*
 * Loads the packaged expert lists, keeps one JSON card file per expert and language, and serves
 * records, card counts and reward draws from static tables. Start first writes card files for
 * packaged records that lack a readable one, then fills the name-to-record tables from those
 * files, so a packaged record reaches the tables only by way of its card file. Lookups use the
 * entry of the current language and find nothing until that loading has run. An upgrade reaches
 * the table through UpgradeExpert and the disk through Saves, two separate calls, while card
 * counts live in MPlayerPrefs under keys built from language and name.
 */
#include "game/experts/ExpertManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/content/ContentPaths.h"
#include "game/content/ContentResource.h"
#include "game/experiments/GuideTest.h"
#include "game/experiments/NewGameTest.h"
#include "game/experts/ExpertUpgrade.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A card file is one small record; a larger one is refused before it is read.
constexpr size_t kMaxCardFileBytes = 64u << 10;

constexpr const char* kNotExist = " is NOT EXIST ! ! !";
// Equals the sum of kRewardWeights (60 + 35 + 5). With a smaller sum, the rolls beyond it would
// fall to quality 0 in QualityOfRoll.
constexpr int kRollRange = 100;

bool IsEnglish(const std::string& language) { return language == LanguageList::English; }

// English players of tutorial groups 2 and 3 have a catalogue of their own.
bool UsesGuideFolder(const std::string& language) {
  return IsEnglish(language) && GuideTest::hasTest() && (GuideTest::id() == 2 || GuideTest::id() == 3);
}

// Looks up with find, since operator[] would add an empty entry for a language that has none.
template <class Table>
typename Table::mapped_type& CurrentEntry(Table& table) {
  const auto it = table.find(GameCommon::language());
  if (it != table.end()) return it->second;
  // A language without experts reads as empty; the copy is cleared again on every use.
  static typename Table::mapped_type none;
  // Callers may get a mutable reference to this shared object, so whatever one wrote into it is
  // wiped before the next sees it.
  none = {};
  return none;
}

// List text: one name a line, empty lines skipped; a line holding a carriage return loses its last
// character. Names that cannot be file names are dropped.
std::vector<std::string> ParseNameList(const std::string& text, const std::string& resource) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < text.size()) {
    // The last line may lack a newline: `end` is then the text's size and `start` moves past it,
    // which ends the loop.
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.find('\r') != std::string::npos) line.pop_back();
    // Tested after the carriage return is gone, so a line holding nothing but that character also
    // counts as empty.
    if (line.empty()) continue;
    if (!ExpertManager::IsUsableName(line)) {
      engine::Log::Error("expert list \"" + resource + "\": skipped the unusable name \"" + line + "\"");
      continue;
    }
    names.push_back(std::move(line));
  }
  return names;
}

// A record named `name`; nothing (logged) when the text is not one.
std::optional<Expert> ParseRecord(const std::string& text, const std::string& name, const std::string& source) {
  // The name must match because Saves takes the file name from the record: a record naming another
  // expert would overwrite that expert's card file and leave this one without any.
  std::string why;
  auto expert = Expert::FromJson(text, &why);
  if (!expert) {
    engine::Log::Error("expert record " + source + " unreadable: " + why);
  } else if (expert->name != name) {
    engine::Log::Error("expert record " + source + " names \"" + expert->name + "\"");
    expert.reset();
  }
  return expert;
}

// Missing stands for every case in which ReadText yields no text. Unreadable means there was text
// but ParseRecord rejected it. InitExpertData replaces the file in both cases and leaves it alone
// only on Read.
enum class CardState { Missing, Unreadable, Read };

struct CardFile {
  CardState state = CardState::Missing;
  // Holds the record only in state Read; otherwise it is a default Expert.
  Expert expert;
};

CardFile ReadCardFile(const fs::path& folder, const std::string& name) {
  const fs::path path = folder / name;
  const auto text = engine::Files::ReadText(path, kMaxCardFileBytes);
  if (!text) return {};
  auto expert = ParseRecord(*text, name, path.string());
  if (!expert) return {CardState::Unreadable, {}};
  return {CardState::Read, std::move(*expert)};
}

// English keys carry no language prefix: for an expert "Owl" the held count is under
// "Owl_Card_Numbers", in another language under "<language>_Owl_Card_Numbers". Counts already
// stored are found only through these exact strings, so a changed format would make them read as
// 0.
std::string CountKey(const std::string& name, const char* suffix) {
  const std::string language = GameCommon::language();
  return IsEnglish(language) ? name + suffix : language + "_" + name + suffix;
}

std::string HeldKey(const std::string& name) { return CountKey(name, "_Card_Numbers"); }
std::string TotalKey(const std::string& name) { return CountKey(name, "_Card_TotalNumbers"); }

}  // namespace

const ExpertManager::QualityNames& ExpertManager::ExpertList_quality_name() {
  return CurrentEntry(Language_ExpertList_quality_name);
}

const std::vector<std::string>& ExpertManager::expertList() { return CurrentEntry(Language_expertList); }

ExpertManager::NameExperts& ExpertManager::ExpertList_name_expert() {
  return CurrentEntry(Language_ExpertList_name_expert);
}

void ExpertManager::InitExpertData() {
  // The loops below walk the tables this call fills, and it also gives each of the languages an
  // entry.
  ReadExpertList();
  for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = GameCommon::languageList[i];
    const bool guideFolder = UsesGuideFolder(language);
    const fs::path folder = GetSavepath(language);
    for (const std::vector<std::string>& names : Language_ExpertList_quality_name[language]) {
      for (const std::string& name : names) {
        const std::string resource = ContentPaths::ExpertRecord(language, name, guideFolder);
        if (!engine::Resources::Exists(resource)) {
          engine::Log::Warning(name + kNotExist);
          continue;
        }
        // The card file first: on every start but the first it is there, and the package need not be
        // deciphered at all.
        const CardState card = ReadCardFile(folder, name).state;
        if (card == CardState::Read) continue;  // the player's copy, upgrades and all
        LoadResult failure;
        const auto text = ContentResource::Load(resource, failure);
        // Without a usable packaged record the card file stays as it was, even an unreadable one,
        // and the next name is tried.
        if (!text) continue;
        const auto record = ParseRecord(*text, name, "\"" + resource + "\"");
        if (!record) continue;
        if (card == CardState::Unreadable) engine::Log::Warning("card file of " + name + " restored from the package");
        Saves(&*record, folder);
      }
    }
  }
}

void ExpertManager::ReadExpertList() {
  Language_ExpertList_quality_name.clear();
  Language_expertList.clear();
  for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = GameCommon::languageList[i];
    const bool guideFolder = UsesGuideFolder(language);
    // Creates the entry even when none of the lists below loads, so the language then has empty
    // lists rather than no entry.
    QualityNames& qualities = Language_ExpertList_quality_name[language];
    std::vector<std::string>& all = Language_expertList[language];
    for (int quality = 0; quality < Quality::kCount; ++quality) {
      const std::string resource = ContentPaths::ExpertList(language, quality, guideFolder);
      LoadResult failure;
      const auto text = ContentResource::Load(resource, failure);
      // A list that fails to load leaves just its own quality empty; the other qualities are still
      // read.
      if (!text) continue;
      qualities[static_cast<size_t>(quality)] = ParseNameList(*text, resource);
      all.insert(all.end(), qualities[static_cast<size_t>(quality)].begin(),
                 qualities[static_cast<size_t>(quality)].end());
    }
  }
}

// Clearing the record table destroys its experts, so pointers obtained earlier from
// GetExpertReward must not be used after this call.
void ExpertManager::ReadAllExpertData() {
  ReadExpertList();
  Language_ExpertList_name_expert.clear();
  for (const auto& [language, names] : Language_expertList) {
    NameExperts& table = Language_ExpertList_name_expert[language];
    const fs::path folder = GetSavepath(language);
    for (const std::string& name : names) {
      CardFile card = ReadCardFile(folder, name);
      if (card.state == CardState::Missing) engine::Log::Warning(name + kNotExist);
      // Only readable cards get an entry. A listed name can therefore be absent from the table,
      // and code going from list to table has to check the lookup.
      if (card.state == CardState::Read) table[name] = std::move(card.expert);
    }
  }
}

fs::path ExpertManager::GetSavepath(const std::string& language) {
  const fs::path folder =
      engine::Paths::DataDir() / (IsEnglish(language) ? std::string("ExpertCard") : language + "_ExpertCard");
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A failure is only logged and the path is returned all the same; reads there then find no card,
  // and Saves logs its own failed write.
  if (ec) engine::Log::Error("card folder " + folder.string() + ": " + ec.message());
  return folder;
}

void ExpertManager::Saves(const Expert* instance, const fs::path& folder) {
  if (!instance) return;
  // A usable name holds no separator or dot, so the file lands directly in `folder`.
  if (!IsUsableName(instance->name)) {
    engine::Log::Error("card file refused for the unusable expert name \"" + instance->name + "\"");
    return;
  }
  if (!engine::Files::WriteAtomically(folder / instance->name, instance->ToJson())) {
    engine::Log::Error("card file of " + instance->name + " not written to " + folder.string());
    return;
  }
  engine::Log::Debug(instance->name + " SAVED");
}

void ExpertManager::Saves(const Expert* instance) { Saves(instance, GetSavepath(GameCommon::language())); }

// Changes only the table in memory; the card file is written by Saves.
void ExpertManager::UpgradeExpert(const Expert& expert) {
  NameExperts& table = ExpertList_name_expert();
  const auto it = table.find(expert.name);
  if (it == table.end()) {
    engine::Log::Error("List does not contain " + expert.name);
    return;
  }
  // The argument may be the table entry itself, as with a pointer from GetExpertReward, and then
  // there is nothing to copy.
  if (&it->second != &expert) it->second = expert;
}

int ExpertManager::GetCardNumber(const std::string& name) { return ReadInt(HeldKey(name), 0); }

void ExpertManager::SetCardNumber(const std::string& name, int count) { MPlayerPrefs::SetInt(HeldKey(name), count); }

// With 5 held and a total of 8, adding 3 gives 8 and 11; adding -2 after that gives 6 and 11. The
// held count is not clamped at 0, so a caller that consumes cards checks first that enough are
// held.
void ExpertManager::AddCardNumber(const std::string& name, int dcount) {
  SetCardNumber(name, GetCardNumber(name) + dcount);
  if (dcount > 0) AddTotalCardNum(name, dcount);
}

int ExpertManager::GetTotalCardNumber(const std::string& name) { return ReadInt(TotalKey(name), 0); }

void ExpertManager::AddTotalCardNum(const std::string& name, int dcount) {
  MPlayerPrefs::SetInt(TotalKey(name), GetTotalCardNumber(name) + dcount);
}

std::string ExpertManager::GetExpertIcon(const std::string& name) { return "ExpertIcon/" + name; }
std::string ExpertManager::GetExpertIcon_Shadow(const std::string& name) { return GetExpertIcon(name) + "_shadow"; }
std::string ExpertManager::GetExpertIcon_Outline(const std::string& name) { return GetExpertIcon(name) + "_outline"; }

// Each later quality owns the span that starts at the sum of the weights before it. Roll 72: at i
// = 1 it is 12 past 60, within 35, so quality 1; at i = 2 it lies before 95 and nothing changes.
// Roll 97 is 37 past 60, too far for quality 1, but 2 past 95, within 5, so quality 2. A roll
// outside 0..99 matches no span and gives 0.
int ExpertManager::QualityOfRoll(int roll) {
  int quality = 0;
  int before = 0;
  for (size_t i = 1; i < kRewardWeights.size(); ++i) {
    before += kRewardWeights[i - 1];
    if (roll - before >= 0 && roll - before < kRewardWeights[i]) quality = static_cast<int>(i);
  }
  return quality;
}

Expert* ExpertManager::GetExpertReward() { return GetExpertReward(QualityOfRoll(engine::Random::Range(0, kRollRange))); }

Expert* ExpertManager::GetExpertReward(int quality) {
  const std::string language = GameCommon::language();
  if (quality < 0 || quality >= Quality::kCount) {
    engine::Log::Error("GetExpertReward: no quality " + std::to_string(quality));
    return nullptr;
  }
  const std::vector<std::string>& names = ExpertList_quality_name()[static_cast<size_t>(quality)];
  // Also the outcome for a language without catalogue entry. An empty list must stop here, as the
  // draw below would have no valid index.
  if (names.empty()) {
    engine::Log::Error("GetExpertReward: no expert of quality " + std::to_string(quality) + " in " + language);
    return nullptr;
  }
  // Relies on Range leaving out its upper bound, so the index stays below the list's size.
  const std::string& name = names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  NameExperts& table = ExpertList_name_expert();
  const auto it = table.find(name);
  if (it == table.end()) {
    engine::Log::Error("GetExpertReward: " + name + " has no card in " + language);
    return nullptr;
  }
  engine::Log::Debug("GetExpertReward : " + name);
  // Points into the live table, so changes made through it show up in later lookups at once but
  // reach the disk only through Saves.
  return &it->second;
}

bool ExpertManager::isUpEnough(const Expert& expert) {
  // A full expert is refused however many cards are held. Otherwise the need follows the level: at
  // level 3 it is 3 cards, so 2 held are not enough.
  if (isFullLevel(expert)) return false;
  return GetCardNumber(expert.name) >= ExpertUpgrade::NeedCardNumber(expert.level);
}

bool ExpertManager::isFullLevel(const Expert& expert) {
  // all_of is true for an empty list, so an expert without skills counts as full and isUpEnough
  // refuses it.
  return std::all_of(expert.skills.begin(), expert.skills.end(), [](const Skill& s) { return s.isFull(); });
}

bool ExpertManager::isHasUpgrade() {
  const QualityNames& qualities = ExpertList_quality_name();
  NameExperts& table = ExpertList_name_expert();
  engine::Log::Debug("experts: " + std::to_string(table.size()) + ", lists: " + std::to_string(qualities[0].size()) +
                     " / " + std::to_string(qualities[1].size()) + " / " + std::to_string(qualities[2].size()));
  // Goes from high quality down to low and stops at the first hit; the order affects only how soon
  // it ends, not the answer.
  for (auto quality = qualities.rbegin(); quality != qualities.rend(); ++quality) {
    for (const std::string& name : *quality) {
      const auto it = table.find(name);
      if (it != table.end() && isUpEnough(it->second)) return true;
    }
  }
  return false;
}

bool ExpertManager::IsUsableName(const std::string& name) {
  // The empty name needs its own test because all_of accepts an empty string.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void ExpertManager::Awake() { engine::KeepFirstInstance(this, single); }

void ExpertManager::Start() {
  if (single != this) return;  // a copy on its way out
  if (NewGameTest::hasTest() && NewGameTest::GetType() == "Test") {
    engine::Log::Debug("ExpertManager: the alternate play has no experts");
    // The tables stay empty in this case, so lists read as empty, draws return nullptr and
    // isHasUpgrade is false.
    return;
  }
  // Must come before ReadAllExpertData: on a first run no card files exist yet, and the tables
  // would stay empty.
  InitExpertData();
  ReadAllExpertData();
}

void ExpertManager::OnDestroy() {
  // A copy being destroyed must not clear the pointer to the instance that stays.
  if (single == this) single = nullptr;
}

ExpertManager& AddExpertManager(engine::Node& parent) {
  return parent.AddChild("ExpertManager").AddComponent<ExpertManager>();
}

}  // namespace game
