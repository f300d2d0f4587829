// Plays and draws the game's heavy scenes on a late-game save, and reports what they cost.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "bench/late_game.h"
#include "bench/tours.h"
#include "content/catalogue/catalogue.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

/// These show every variant.
constexpr int kFirstSets = 20;

/// Removed with all that is in it.
struct ScratchFolder {
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  // The process id keeps two benches that run at once from sharing a folder, and from removing
  // each other's.
  const FilePath path =
      std::filesystem::temp_directory_path() / fmt::format("eggshelf-bench-{}", getpid());
};

/// In a process of its own, so that nothing is loaded already.
double StartUpSeconds(const FilePath& folder) {
  // Runs this same program again with --start-up, which makes main call TourStartUp in place of
  // Run.
  const FilePath program = ProgramFolder() / "bench";
  const char* arguments[] = {program.c_str(), "--start-up", folder.c_str(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  // The status serves twice: posix_spawn returns its error number in it, then waitpid puts the
  // child's end there. That is nonzero for a failing exit code as well as for a signal, so a child
  // that logged an error fails the bench too.
  int status =
      posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ);
  if (status != 0 || waitpid(child, &status, 0) < 0 || status != 0)
    throw Error("the start-up failed");
  // Takes in the making of the process and its exit as well as the start of the game.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return std::round(seconds.count() * 100) / 100;
}

std::vector<ModelSetType> SetsToPlay(const std::vector<std::string>& names) {
  std::vector<ModelSetType> sets;
  for (const std::string& name : names) {
    const std::optional<ModelSetType> type = ParseModelSetType(name);
    if (!type) throw Error("--set: there is no set type {}", name);
    sets.push_back(*type);
  }
  // Gone when this function returns, as WriteLateGameSave must find no world.
  const World world;
  // Does nothing when sets were named.
  for (int i = 0; names.empty() && i < kFirstSets; ++i) {
    sets.push_back(Service<Catalogue>().sets().at(i).look.type);
  }
  return sets;
}

void Run(const std::vector<std::string>& setNames) {
  const std::vector<ModelSetType> sets = SetsToPlay(setNames);
  // Lives until Run ends, by return or by exception, and holds every folder used below.
  const ScratchFolder scratch;
  const FilePath lateGame = scratch.path / "late";
  WriteLateGameSave(lateGame);
  StartUpSeconds(scratch.path / "first");  // The driver compiles the shaders once for good.
  // A folder not used before, so that this is the start of a new player; the warm-up had its own.
  const double startUp = StartUpSeconds(scratch.path / "new");
  const double startUpFull = StartUpSeconds(lateGame);

  // Shared by all the tours, so phases of the same name are reported together, whichever set they
  // came from.
  Recorder recorder;
  for (const ModelSetType set : sets) TourEgg(lateGame, set, recorder);
  if (setNames.empty() || setNames.front() == "Heroes") TourLevel(lateGame, recorder);

  rusage usage{};
  // Counts this process only, not the start-up children. Linux gives ru_maxrss in kilobytes, so
  // 524288 is reported as 512.
  getrusage(RUSAGE_SELF, &usage);
  const nlohmann::ordered_json report{{"scenes", recorder.Report()},
                                      {"startup_s", startUp},
                                      {"startup_full_s", startUpFull},
                                      {"peak_rss_mb", usage.ru_maxrss / 1024}};
  // One line for each scene, then the whole report as the last line.
  for (const auto& scene : report["scenes"]) fmt::print("{}\n", scene.dump());
  fmt::print("{}\n", report.dump());
}

}  // namespace
}  // namespace eggshelf

int main(int argc, char** argv) {
  using namespace eggshelf;
  PrepareHeap();
  CLI::App app("Measures Eggshelf's heavy scenes at 540 x 960, on a save with every toy.");
  std::vector<std::string> sets;
  std::string startUpFolder;
  bool verbose = false;
  app.add_option("--set", sets,
                 "Only these sets' eggs; Heroes, given first, brings the whole level");
  app.add_option("--start-up", startUpFolder, "Only start the game on this data folder");
  app.add_flag("--verbose", verbose, "Print the game's log");
  CLI11_PARSE(app, argc, argv);

  bool hasFailed = false;
  // Everything logged goes to stderr, which leaves stdout to the report. One logged error is
  // enough to fail the run, even if the game carries on after it.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    hasFailed |= level == LogLevel::Error;
    if (level != LogLevel::Info || verbose) fmt::print(stderr, "{}\n", line);
  });
  try {
    if (startUpFolder.empty()) {
      Run(sets);
    } else {
      const World world;
      TourStartUp(startUpFolder);
      // Skips the destructors, the world's among them, and hands the result to the waiting parent
      // as the exit code.
      std::_Exit(hasFailed);  // Closing down is no part of starting up.
    }
  } catch (const std::exception& error) {
    // Also sets hasFailed, by way of the sink, which is why the sink is made outside the try
    // block.
    LogError("bench: {}", error.what());
  }
  return hasFailed;
}
