/*
 * Reads the command line, runs one BakeFolder with all bakers and reports the result: errors go to
 * stderr, a single line of JSON with the counts to stdout. The exit code is 1 if there was any
 * error, even when other sources were baked.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/bake_folder.h"

int main(int argc, char** argv) {
  using namespace eggshelf;
  BakeOptions options;
  // hardware_concurrency may return 0 when the number isn't known.
  options.threads = std::max(1u, std::thread::hardware_concurrency());

  CLI::App app("Turns the sources under assets/ into the bundles that the game loads.");
  app.add_option("--assets", options.assets, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "The folder of bundles")->required();
  app.add_option("--cache", options.cache, "A folder of bundles shared between checkouts")
      ->envname("EGGSHELF_BAKE_CACHE");
  app.add_option("--threads", options.threads, "Sources baked at once")->check(CLI::Range(1, 256));
  app.add_flag("--force", options.force, "Bake even what is up to date");
  // Returns from main by itself on --help or a bad option, so nothing is baked then.
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  BakeReport report;
  try {
    report = BakeFolder(options, AllBakers());
  } catch (const std::exception& error) {
    // An exception that ends the whole bake leaves the counts at 0 and is listed like any other
    // error.
    report.errors.push_back(error.what());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
  // The time is rounded to hundredths: 1.2345 seconds is printed as 1.23.
  std::cout << nlohmann::ordered_json{{"baked", report.baked},
                                      {"from_cache", report.fromCache},
                                      {"up_to_date", report.upToDate},
                                      {"removed", report.removed},
                                      {"errors", report.errors.size()},
                                      {"seconds", std::round(elapsed.count() * 100) / 100}}
            << '\n';
  return report.errors.empty() ? 0 : 1;
}
