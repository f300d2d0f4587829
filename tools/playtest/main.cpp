// A robot plays the real game, faster than real time.
#include <atomic>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/game_scene.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "kit/quor_kit_app.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/referee.h"
#include "playtest/shots.h"

namespace eggshelf {
namespace {

// The command line fills these, but two fields of the plan, isFickle and favouriteSet, are left to
// StartGame, which derives them from monkey and set.
struct Options {
  int levels = 1;
  RobotPlan plan;
  std::string set;
  std::string dataFolder;
  std::string configFile;
  int framesPerSecond = 60;
  bool monkey = false;
  std::string shotsFolder;
  std::string filmed;
  bool verbose = false;
};

// The app keeps references to the fields, so options must outlive the parsing. An option that is
// not given leaves its default.
void Describe(CLI::App& app, Options& options) {
  app.add_option("--levels", options.levels, "How many more levels to play")
      ->required()
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", options.plan.seed, "The same seed plays the same game");
  app.add_option("--data-dir", options.dataFolder, "The save to go on with; else none is kept");
  app.add_option("--config", options.configFile, "Remote configuration and kit settings, as JSON");
  app.add_option("--set", options.set, "The set type to make the first reachable one");
  app.add_option("--fps", options.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
  app.add_flag("--extras", options.plan.extras, "Also spin the wheel and fight between levels");
  app.add_flag("--monkey", options.monkey, "Mix in random taps, drags and second fingers");
  CLI::Option* shots = app.add_option("--shots", options.shotsFolder,
                                      "Draw the start, middle and end of every phase and screen");
  app.add_option("--film", options.filmed, "Also draw those with this in their name every 0.1 s")
      ->needs(shots);
  app.add_flag("--verbose", options.verbose, "Print the game's log and every step with its time");
}

Player* StartGame(const Options& options) {
  RobotPlan plan = options.plan;
  plan.isFickle = options.monkey;
  if (!options.set.empty()) {
    const std::optional<ModelSetType> type = ParseModelSetType(options.set);
    // This error leaves Run and ends in main with exit code 2, before the game has started.
    if (!type) throw Error("--set: there is no set type {}", options.set);
    plan.favouriteSet = *type;
  }
  // The save is opened before the kit and the game scene start, so that they find its contents.
  if (!options.dataFolder.empty()) Service<Preferences>().Open(options.dataFolder);
  QuorKitApp::Start(options.configFile);
  StartGameScene();
  Player* player = Player::Join(plan);
  // The monkey draws from its own random source, derived from the seed, so the same seed repeats
  // its taps too: seed 3 gives 3 * 31 + 7 = 100.
  if (options.monkey) player->node()->Add<Monkey>()->random = RandomSource(plan.seed * 31 + 7);
  player->Play();
  return player;
}

int Run(const Options& options) {
  // Atomic, so that the count holds whichever thread logs the error.
  std::atomic<int> errors = 0;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    errors += level == LogLevel::Error;
    // Info lines are printed only when verbose; all other levels are printed in either case.
    if (level != LogLevel::Info || options.verbose) fmt::print(stderr, "{}\n", line);
  });
  // The referee and the tally stand outside the block below, because the report is written after
  // the world is gone.
  Referee referee;
  RobotTally tally;
  {
    World world(options.plan.seed);
    std::optional<Shots> shots;
    if (!options.shotsFolder.empty()) shots.emplace(options.shotsFolder, options.filmed);
    const Ref<Player> player = StartGame(options);
    Situation now;
    // The first error ends the game, even in the middle of a level.
    while (errors == 0 && referee.levels() < options.levels) {
      // Game time advances by a fixed step, whatever the real time taken: at 60 frames a second,
      // 60 turns of this loop make one second of play.
      world.RunFrame(1.f / options.framesPerSecond);
      // The exchange stores the new situation and returns the old one, so a line is logged only
      // when something changed.
      if (std::exchange(now, Situation::Now()) != now) {
        Log("[Playtest] {:.2f} s: level {}, {}", Time::RealNow(), now.level, now.Name());
      }
      if (shots) shots->Watch(now);
      Guarded(player, [&] { referee.Watch(now); });
    }
    // The shots are finished while the world still exists, after a failure as well.
    if (shots) shots->Finish();
    if (errors > 0) {
      // The seed is printed so that the failing game can be played again.
      fmt::print(stderr, "Failed with seed {} in level {}, {}\n", options.plan.seed, now.level,
                 now.Name());
    }
    // The player goes with the world at the end of this block, so its tally is copied out first.
    tally = player->robot().tally;
  }
  // The sink is still listening while the world is torn down, so errors logged then also count in
  // the report and the exit code.
  const nlohmann::ordered_json report{
      {"levels", referee.levels()},    {"errors", errors.load()}, {"variants", referee.variants()},
      {"objects", referee.objects()},  {"spins", tally.spins},    {"fights", tally.fights},
      {"duplicates", tally.duplicates}};
  fmt::print("{}\n", report.dump());
  return errors > 0;
}

}  // namespace
}  // namespace eggshelf

// The exit code is 0 for a game without errors, 1 when errors were logged and 2 when an exception
// ended the run. Bad arguments return early with the parser's own code.
int main(int argc, char** argv) {
  CLI::App app("A robot plays Eggshelf by pointer alone, faster than real time.");
  eggshelf::Options options;
  eggshelf::Describe(app, options);
  CLI11_PARSE(app, argc, argv);
  try {
    return eggshelf::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
  }
}
