// The player is told once per run, in their language, when progress cannot be saved, and play goes on.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/boot/SaveNotice.h"
#include "game/i18n/LanguageService.h"
#include "game/state/MPlayerPrefs.h"
#include "support/NoAccessOverride.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/WriteLock.h"

namespace fs = std::filesystem;
using namespace engine;
using game::SaveNotice;

namespace {

// Both timings are 50 ms, short against the real-time waits of the lock test, which give up after
// 300 rounds of 10 ms, about 3 s.
constexpr StoreTimings kQuick{std::chrono::milliseconds(50), std::chrono::milliseconds(50)};

// Each test opens the store itself, because the state of the file at that moment is what the tests
// vary; the fixture only prepares the folder, the assets and the scenes. What the player would see
// is read through SaveNotice::single.
class SaveNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::MakeTempFolder("save-notice").string();
    file = dir + "/prefs.sqlite";
    Paths::SetAssetsDir(test_support::BuiltAssets());
    SceneManager::ClearRegistry();
    // Both scenes hold just the notice, so a change of scene shows whether the notice is told
    // again.
    SceneManager::Register("Screen", [](Scene& scene) { game::AddSaveNotice(scene.root()); });
    SceneManager::Register("Other", [](Scene& scene) { game::AddSaveNotice(scene.root()); });
  }
  void TearDown() override {
    Store::Close();
    Engine::Reset();
    // Undoes the mode 0 that the no-access test sets. Where a test made no file the call fails,
    // and its result is ignored.
    chmod(file.c_str(), 0644);
    fs::remove_all(dir);
  }
  /// Starts the screen in `language`, as the boot does once it has read the texts.
  void Start(const std::string& language) {
    // The language goes through the store, so a store must be open by now. It is set before the
    // texts are read, and the texts before the scene builds the notice.
    game::MPlayerPrefs::SetString("Language", language);
    game::LanguageService::ReadJsonFiles();
    SceneManager::LoadScene("Screen");
    Seconds(0.1f);
  }
  static void Seconds(float s) {
    // Engine time passes in frames of 1/60 s without real waiting: a second is about 60 ticks.
    // Work on another thread gets no matching time, which is why the lock test sleeps as well.
    for (float t = 0; t < s; t += 1.0f / 60.0f) Engine::Tick(1.0f / 60.0f);
  }
  static bool Visible() {
    const Node* panel = SaveNotice::single ? SaveNotice::single->panel.Get() : nullptr;
    return panel && panel->activeInHierarchy();
  }
  static std::string Shown() {
    // Follows the pointers unchecked, so call it only after Visible() has returned true.
    return SaveNotice::single->title.Get()->text + " | " + SaveNotice::single->reason.Get()->text;
  }

  std::string dir;
  std::string file;
};

TEST_F(SaveNoticeTest, AFileThatMayNotBeOpenedIsToldOnceInThePlayersLanguage) {
  // Opened and closed once so that the file exists before chmod takes the access away.
  Store::Open(dir).SetInt("Total Coin", 900);
  Store::Close();
  // Mode 0 does not stop a process that may override file permissions, as root may. The guard
  // lives to the end of the test, so it covers the open below.
  test_support::NoAccessOverride asAPlayer;
  chmod(file.c_str(), 0);
  Store::Open(dir, kQuick);
  Start("German");
  ASSERT_TRUE(Visible());
  EXPECT_EQ(Shown(),
            "Dein Fortschritt kann gerade nicht gespeichert werden | Das Spiel darf seine Speicherdatei nicht öffnen.\n"
            "Spiel einfach weiter: Das Spiel versucht es weiter und speichert, sobald es kann.");

  // It informs and goes; the problem lasts, the notice does not come back, not even on another scene.
  Seconds(SaveNotice::kShowSeconds + SaveNotice::kFadeSeconds + 0.2f);
  EXPECT_FALSE(Visible());
  // The second scene gets a notice of its own, so having told the player must be remembered beyond
  // one scene.
  SceneManager::LoadScene("Other");
  Seconds(1.0f);
  EXPECT_FALSE(Visible());
  // The problem is still there, so the notice stayed away because it was already told, not because
  // saving recovered.
  EXPECT_NE(Store::Current().saveProblem(), StoreProblem::None);
}

// Another program holds the file mid-game: the player is told why, play goes on, and once the file is
// free again what was played is in it.
TEST_F(SaveNoticeTest, ALockMidGameIsToldAndWhatIsPlayedMeanwhileIsSavedAfter) {
  Store::Open(dir, kQuick);
  Start("French");
  // Shows that saving works before the lock, so the notice seen later can only come from the lock.
  ASSERT_TRUE(Store::Current().Flush());
  EXPECT_FALSE(Visible());
  {
    test_support::WriteLock lock(file);
    game::MPlayerPrefs::SetInt("Total Coin", 70);
    // The writer is a real thread: frames go on until it has found the file locked.
    for (int i = 0; i < 300 && !Visible(); ++i) {
      Engine::Tick(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(Visible());
    const std::string reason = SaveNotice::single->reason.Get()->text;
    // The reason is a cause, a line break and then advice; just the cause is compared.
    EXPECT_EQ(reason.substr(0, reason.find('\n')), "Un autre programme utilise le fichier de sauvegarde.");
  }
  // The lock ended with the block above. No frames are ticked here, so the store has to recover
  // without the engine's help.
  for (int i = 0; i < 300 && Store::Current().saveProblem() != StoreProblem::None; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(Store::Current().Flush());
  Store::Close();
  // Reading through a newly opened store proves that the 70 reached the file and was not merely
  // kept in memory.
  EXPECT_EQ(Store::Open(dir).GetInt("Total Coin"), 70);
}

TEST_F(SaveNoticeTest, NothingIsShownWhileSavingWorks) {
  Store::Open(dir, kQuick);
  Start("English");
  game::MPlayerPrefs::SetInt("Total Coin", 60);
  Seconds(1.0f);
  EXPECT_TRUE(Store::Current().Flush());
  EXPECT_FALSE(Visible());
}

TEST_F(SaveNoticeTest, EveryProblemHasItsOwnReasonInEveryLanguage) {
  // StoreProblem::None is left out because it needs no reason. A new problem has to be added to
  // this list by hand to be checked.
  const StoreProblem problems[] = {StoreProblem::Locked, StoreProblem::NoAccess, StoreProblem::ReadOnly,
                                   StoreProblem::DiskFull, StoreProblem::DiskError, StoreProblem::Damaged};
  Store::UseInMemory();
  for (const char* language : {"English", "Spanish", "German", "Portuguese", "French", "Italian", "Polish", "Dutch",
                               "Hungarian", "Czech", "Arabic", "Japanese", "Korean", "Hindi", "Russian", "Thai",
                               "Vietnamese"}) {
    SCOPED_TRACE(language);
    game::MPlayerPrefs::SetString("Language", language);
    game::LanguageService::ReadJsonFiles();
    std::set<std::string> reasons;
    for (StoreProblem p : problems) reasons.insert(game::LanguageService::GetStringByKey(SaveNotice::ReasonKey(p)));
    // An empty text must not count as a reason. Six problems need six different texts, so one
    // missing text, or two problems sharing one, leaves five and fails.
    reasons.erase("");
    EXPECT_EQ(reasons.size(), std::size(problems));
    EXPECT_FALSE(game::LanguageService::GetStringByKey("save_notice_title").empty());
  }
}

}  // namespace
