// The expert catalogue: the packaged expert lists and records of the five question languages, the
// player's card file per expert (its copy of the record, changed by upgrades), the card counts, the
// reward draw and the upgrade checks. One instance lives for the whole run and loads the catalogue
// once; a copy made by a later scene destroys its own object. The data operations are static.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/experts/Expert.h"
#include "game/experts/Quality.h"

namespace engine {
class Node;
}

namespace game {

class ExpertManager : public engine::Component {
 public:
  /// Quality 0, 1, 2 → expert names in the order of the packaged list.
  using QualityNames = std::array<std::vector<std::string>, Quality::kCount>;
  using NameExperts = std::map<std::string, Expert>;

  static inline ExpertManager* single = nullptr;
  /// Draw weights of the qualities 0, 1, 2, in percent.
  static constexpr std::array<int, Quality::kCount> kRewardWeights = {60, 35, 5};

  // Catalogue tables, keyed by language name (the five question languages).
  static inline std::map<std::string, QualityNames> Language_ExpertList_quality_name;
  /// Every name of the language: quality 0 first, then 1, then 2.
  static inline std::map<std::string, std::vector<std::string>> Language_expertList;
  /// The live records as read from the card files.
  static inline std::map<std::string, NameExperts> Language_ExpertList_name_expert;

  /// The tables of the current question language (GameCommon::language()); empty when it has none.
  static const QualityNames& ExpertList_quality_name();
  static const std::vector<std::string>& expertList();
  static NameExperts& ExpertList_name_expert();

  /// First-run copy: every packaged record that has no card file yet gets one. Existing card files
  /// are kept, except ones that no longer read as a record, which are restored from the package.
  static void InitExpertData();
  /// Refills the list tables from the packaged lists of all five languages.
  static void ReadExpertList();
  /// Reads the lists, then every listed expert's card file into the name → expert tables.
  static void ReadAllExpertData();

  /// The language's card folder, created when missing: "<data>/ExpertCard" for English,
  /// "<data>/<Language>_ExpertCard" otherwise.
  static std::filesystem::path GetSavepath(const std::string& language);
  /// Writes the record as indented JSON to `folder`/name; nothing for nullptr or an unusable name.
  static void Saves(const Expert* instance, const std::filesystem::path& folder);
  /// The same into the current language's card folder.
  static void Saves(const Expert* instance);
  /// Replaces the current language's table entry of that name; an unknown name is logged and ignored.
  static void UpgradeExpert(const Expert& expert);

  // Card counts of the current language. Reading an absent count stores 0.
  static int GetCardNumber(const std::string& name);
  static void SetCardNumber(const std::string& name, int count);
  /// Adds to the held count (negative to consume); a positive `dcount` adds to the total too.
  static void AddCardNumber(const std::string& name, int dcount);
  static int GetTotalCardNumber(const std::string& name);
  static void AddTotalCardNum(const std::string& name, int dcount);

  /// Sprite names: the portrait, the silhouette of a locked expert, the outline.
  static std::string GetExpertIcon(const std::string& name);
  static std::string GetExpertIcon_Shadow(const std::string& name);
  static std::string GetExpertIcon_Outline(const std::string& name);

  /// The quality a roll of 0..99 draws with kRewardWeights: 0–59 → 0, 60–94 → 1, 95–99 → 2.
  static int QualityOfRoll(int roll);
  /// A random expert of the current language: a drawn quality, then a uniformly random name of it.
  /// The live table entry, or nullptr (logged) when the draw fails.
  static Expert* GetExpertReward();
  /// The same for a given quality.
  static Expert* GetExpertReward(int quality);

  /// Not full, and at least the cards the next level needs are held.
  static bool isUpEnough(const Expert& expert);
  /// Every skill at its maximum (true for an expert without skills).
  static bool isFullLevel(const Expert& expert);
  /// Whether any expert of the current language can be upgraded now (the experts button's red dot).
  static bool isHasUpgrade();

  /// A name that can be a file name: letters, digits, '_' and '-' only, not empty.
  static bool IsUsableName(const std::string& name);

 protected:
  /// Keeps the first instance.
  void Awake() override;
  /// Loads the catalogue, after every Awake of the boot scene, so a first start has already been
  /// entered into the alternate-play experiment, whose players have no experts.
  void Start() override;
  void OnDestroy() override;
};

/// Adds the expert manager's object under `parent` (the boot scene); it moves itself to the persistent scene.
ExpertManager& AddExpertManager(engine::Node& parent);

}  // namespace game
