// The answered-question browser over 10,000 stored answers, headless: opening it (the answer
// history's lists rebuilt from the store, the four lists bound, the first frame) and one frame of
// scrolling at fling speed, with the worst frame's CPU time as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/ScrollList.h"
#include "game/content/QuestData.h"
#include "game/content/TriviaReader.h"
#include "game/profile/NQuestPanel.h"
#include "game/profile/QuestList.h"
#include "game/profile/QuestListControl.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

using namespace engine;

namespace {

constexpr int kAnswers = 10000;
/// A fling: about 6000 canvas units a second.
constexpr float kFlingStep = 100.0f;

// Reads the calling thread's own CPU clock, so sleeping and the work of other threads stay out of
// the figure. Seconds and nanoseconds are joined: 2 s and 500,000,000 ns give 2.5.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// 10,000 alternate-play records, every third answered wrong, all read.
void StoreAnswers() {
  // All records share one text. `starts` holds where each record begins and `ends` where each
  // field stops, both as offsets into the whole text. Record 0 starts at 0 and its first field,
  // "b0", ends at 2.
  std::string text;
  std::vector<uint32_t> ends;
  std::vector<uint32_t> starts;
  for (int i = 0; i < kAnswers; ++i) {
    const std::string n = std::to_string(i);
    starts.push_back(static_cast<uint32_t>(text.size()));
    for (const std::string& field : {"b" + n, "Which river flows through the city of number " + n + "?", "Danube " + n,
                                     "Rhine " + n, "Elbe " + n, "Oder " + n}) {
      text += field;
      // Taken before the tab is appended, so a field's end leaves the separator out and the next
      // field begins one byte later.
      ends.push_back(static_cast<uint32_t>(text.size()));
      text += '\t';
    }
  }
  auto source = std::make_shared<game::RecordText>();
  source->text = engine::ByteBuffer(text.size());
  std::memcpy(source->text.data(), text.data(), text.size());
  source->ends = std::move(ends);
  game::QuestionList list;
  for (int i = 0; i < kAnswers; ++i) {
    // A record finds its fields through the index of its first end: record 2 uses ends 12 to 17.
    // The 6 has to match the number of fields written per record above.
    list.emplace_back(source, starts[static_cast<size_t>(i)], static_cast<uint32_t>(i * 6), 6u);
  }
  game::TriviaReader::Language_QuestionList["English"] = std::move(list);
  game::GameCommon::SetQuestionIndex_NewGameplay("", kAnswers);
  // Ids b0, b3 and so on up to b9999, 3,334 in all, spelled exactly like the first field of their
  // records.
  for (int i = 0; i < kAnswers; i += 3) game::QuestData::SetQuestAnserWrong("b" + std::to_string(i));
}

// Builds everything anew, because the benchmark library may call a benchmark function several
// times while it settles the iteration count. The in-memory store has to be in place before the
// language and the answers are written. The result is null when the loaded scene leaves no control
// behind.
game::QuestListControl* OpenScene() {
  Engine::Reset();
  Store::UseInMemory();
  Paths::SetAssetsDir(QUIZZARO_ASSETS_DIR);
  game::MPlayerPrefs::SetLanguage("English");
  game::MPlayerPrefs::SetString("StartVersion", "3.3");
  StoreAnswers();
  RendererConfig config;
  config.mode = RenderMode::Headless;
  config.assetsDir = QUIZZARO_ASSETS_DIR;
  Renderer::Begin(config);
  SceneManager::ClearRegistry();
  SceneManager::Register("Answers", [](Scene& scene) {
    Node& canvas = scene.root().AddChild("Canvas");
    canvas.rect().Stretch();
    game::AddQuestListControl(canvas, 1);
    game::AddNQuestPanel(canvas, 1);
    game::AddPanelManager(canvas);
  });
  SceneManager::LoadScene("Answers");
  Engine::Tick(1.0f / 60.0f);
  Engine::Tick(1.0f / 60.0f);
  return game::QuestListControl::single;
}

void Close() {
  Renderer::End();
  SceneManager::UnloadAll();
  Engine::Reset();
}

void BM_OpenTenThousandAnswers(benchmark::State& state) {
  game::QuestListControl* control = OpenScene();
  if (!control) {
    state.SkipWithError("no browser");
    return;
  }
  for (auto _ : state) {
    game::QuestData::InitQuestResultList();
    control->Init();
    control->Open();
    Engine::Tick(1.0f / 60.0f);
    // Closing and the frame after it are not timed; they put the panel away so that the next pass
    // opens it again from closed.
    state.PauseTiming();
    control->Close();
    Engine::Tick(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["answers"] = static_cast<double>(game::QuestData::AnsweredList.size());
  Close();
}

void BM_ScrollFrame(benchmark::State& state) {
  game::QuestListControl* control = OpenScene();
  if (!control) {
    state.SkipWithError("no browser");
    return;
  }
  game::QuestData::InitQuestResultList();
  control->Init();
  control->Open();
  control->SetTotalListOn();
  Engine::Tick(1.0f / 60.0f);
  ScrollList& list = *control->TotalList->scrollControl;
  double worst = 0.0;
  float at = 0.0f;
  for (auto _ : state) {
    const double began = ThreadCpuSeconds();
    // Jumps back to the top when the next step would pass the end. With a maximum of 250 the
    // positions run 100, 200, 0, 100, so the list keeps moving however many iterations are run.
    at = at + kFlingStep > list.maxContentPosition() ? 0.0f : at + kFlingStep;
    list.ScrollTo(at);
    Engine::Tick(1.0f / 60.0f);
    worst = std::max(worst, ThreadCpuSeconds() - began);
  }
  state.counters["worst_ms"] = worst * 1000.0;
  // Read before Close, since `list` refers to an object of the scene that Close unloads.
  state.counters["rows"] = static_cast<double>(list.rows().size());
  Close();
}

}  // namespace

BENCHMARK(BM_OpenTenThousandAnswers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
