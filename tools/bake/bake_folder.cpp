/*
 * Turns a tree of sources into a tree of bundles and redoes only what has changed. BakeFolder
 * gathers the sources by key, has several threads take each through a SourceBake, then removes
 * bundles whose source is gone or failed and adds up the outcomes. A SourceBake tries three ways
 * in turn: keep the bundle if its stamp still holds, copy one from the cache, or bake. Each stamp
 * is written after its bundle, so a stamp never announces a bundle that is still to come.
 */
#include "bake/bake_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <thread>

#include "bake/bake_job.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/files.h"

namespace eggshelf {
namespace {

namespace fs = std::filesystem;

// Lies beside a bundle and lists its includes, then the fingerprint of all that went into it.
constexpr char kStampExtension[] = ".stamp";

enum class Outcome { Failed, Baked, FromCache, UpToDate };

struct Source {
  std::string path;
  // Points into the list handed to BakeFolder, which has to outlive the sources.
  const Baker* baker = nullptr;
  std::uintmax_t size = 0;
  // Stays Failed until Run returns, so a bake that throws only has to leave its message.
  Outcome outcome = Outcome::Failed;
  std::string error = {};
};

// Drops the extension and uses forward slashes on every platform. toys/blob.model and
// toys/blob.svg both give toys/blob, so they would claim the same bundle.
std::string KeyOf(const fs::path& relativePath) {
  return fs::path(relativePath).replace_extension().generic_string();
}

std::string HexHash(std::string_view bytes) {
  return fmt::format("{:016x}", bundle_format::Hash(bytes));
}

std::optional<std::string> ReadIfThere(const fs::path& file) {
  if (!fs::is_regular_file(file)) return std::nullopt;
  return ReadFile(file);
}

// Takes one source to its bundle by the cheapest way that is open.
class SourceBake {
 public:
  SourceBake(const BakeOptions& options, const Source& source)
      : options_(options),
        source_(source),
        bundleFile_(options.out / (KeyOf(source.path) + bundle_format::kExtension)),
        stampFile_(options.out / (KeyOf(source.path) + kStampExtension)) {}

  Outcome Run() {
    std::string text = ReadFile(options_.assets / source_.path);
    // The baker's code and the path count as well as the text, so a changed baker or a moved
    // source gets a new hash.
    sourceHash_ = HexHash(source_.baker->codeHash + source_.path + '\n' + text);
    if (!options_.force && IsUpToDate()) return Outcome::UpToDate;
    // From here until the new stamp is written there is none, so a run that stops halfway can't
    // pass for up to date.
    fs::remove(stampFile_);
    if (!options_.force && CopyFromCache()) return Outcome::FromCache;
    Bake(std::move(text));
    return Outcome::Baked;
  }

 private:
  // Lists the includes one to a line and ends with a hash over the source and their texts. An
  // include that isn't there counts as "missing", so the stamp changes when the file turns up. The
  // order counts too: a bake passes a sorted set, and Renewed keeps the order it reads.
  template <class Paths>
  std::string StampFor(const Paths& includes) const {
    std::string stamp;
    std::string fingerprint = sourceHash_;
    for (const std::string& include : includes) {
      stamp += include + '\n';
      const std::optional<std::string> text = ReadIfThere(options_.assets / include);
      fingerprint += text ? HexHash(*text) : "missing";
    }
    return stamp + HexHash(fingerprint);
  }

  // What an earlier stamp would say if it were made from the files as they are now.
  std::string Renewed(const std::string& stamp) const {
    std::vector<std::string> includes;
    std::istringstream lines(stamp);
    for (std::string line; std::getline(lines, line);) includes.push_back(line);
    // The last line is the fingerprint, not an include: a stamp with two includes has three lines.
    // An empty stamp has no line to drop.
    if (!includes.empty()) includes.pop_back();
    return StampFor(includes);
  }

  bool IsUpToDate() const {
    const std::optional<std::string> stamp = ReadIfThere(stampFile_);
    if (!stamp || *stamp != Renewed(*stamp)) return false;
    // A stamp that holds speaks only for what went in, so the bundle itself is read and checked as
    // well, and a damaged one is made again.
    const std::optional<std::string> bundle = ReadIfThere(bundleFile_);
    return bundle && bundle_format::IsIntact(*bundle);
  }

  // Includes are known only after a bake, so the cache is read in two steps: the source leads to
  // a list of includes, and source and includes together lead to the bundle.
  fs::path CachedStamp() const { return options_.cache / (sourceHash_ + kStampExtension); }
  fs::path CachedBundle(const std::string& stamp) const {
    return options_.cache / (HexHash(stamp) + bundle_format::kExtension);
  }

  bool CopyFromCache() const {
    if (options_.cache.empty()) return false;
    const std::optional<std::string> earlier = ReadIfThere(CachedStamp());
    if (!earlier) return false;
    // The earlier stamp serves only for its list of includes. Made anew from the files as they
    // are, it leads to a bundle baked from these same texts, or to none.
    const std::string stamp = Renewed(*earlier);
    const std::optional<std::string> bundle = ReadIfThere(CachedBundle(stamp));
    if (!bundle || !bundle_format::IsIntact(*bundle)) return false;
    WriteFile(bundleFile_, *bundle);
    WriteFile(stampFile_, stamp);
    return true;
  }

  void Bake(std::string text) const {
    BakeJob job(options_.assets, source_.path, std::move(text));
    source_.baker->bake(job);
    const std::string bundle = job.bundle.Finish();
    const std::string stamp = StampFor(job.includes());
    WriteFile(bundleFile_, bundle);
    WriteFile(stampFile_, stamp);
    if (options_.cache.empty()) return;
    // The bundle goes in before the stamp that leads to it. A forced bake gets here too, though it
    // doesn't read the cache.
    WriteFile(CachedBundle(stamp), bundle);
    WriteFile(CachedStamp(), stamp);
  }

  const BakeOptions& options_;
  const Source& source_;
  fs::path bundleFile_;
  fs::path stampFile_;
  std::string sourceHash_;
};

std::map<std::string, Source> FindSources(const fs::path& assets, const std::vector<Baker>& bakers,
                                          std::vector<std::string>& errors) {
  std::map<std::string, Source> sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
    const auto baker =
        std::ranges::find(bakers, entry.path().extension().string(), &Baker::extension);
    if (baker == bakers.end() || !entry.is_regular_file()) continue;
    const std::string path = entry.path().lexically_relative(assets).generic_string();
    const auto [place, isNew] =
        sources.emplace(KeyOf(path), Source{path, &*baker, entry.file_size()});
    // emplace keeps the source that was found first, so that one is still baked and the later one
    // is only reported.
    if (!isNew) errors.push_back(path + ": has the same key as " + place->second.path);
  }
  return sources;
}

void BakeInParallel(const BakeOptions& options, std::map<std::string, Source>& sources) {
  std::vector<Source*> queue;
  for (auto& [key, source] : sources) queue.push_back(&source);
  // Long recipes first, so that no thread is left alone with one at the end.
  std::ranges::stable_sort(queue, std::greater(), &Source::size);

  // Threads draw their next index from this shared counter, so each source goes to one thread,
  // which can write its outcome without a lock.
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < queue.size(); i = next++) {
      try {
        queue[i]->outcome = SourceBake(options, *queue[i]).Run();
      } catch (const std::exception& error) {
        // An exception that left a helper thread would end the whole program, so it is kept with
        // its source and the thread goes on.
        queue[i]->error = error.what();
      }
    }
  };
  std::vector<std::jthread> helpers;
  for (unsigned i = 1; i < options.threads; ++i) helpers.emplace_back(work);
  // The calling thread works too: 4 threads means 3 helpers. The helpers are joined as their
  // vector is destroyed, which comes before the queue and the counter they use.
  work();
}

int RemoveStaleBundles(const fs::path& out, const std::map<std::string, Source>& sources) {
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    if (entry.path().extension() != bundle_format::kExtension) continue;
    const auto source = sources.find(KeyOf(entry.path().lexically_relative(out)));
    if (source == sources.end() || source->second.outcome == Outcome::Failed) {
      stale.push_back(entry.path());
    }
  }
  // Deleting waits until the walk is over, so the folder doesn't change under the iterator.
  // replace_extension alters the path itself, so the bundle has to go before its stamp.
  for (fs::path& file : stale) {
    fs::remove(file);
    fs::remove(file.replace_extension(kStampExtension));
  }
  return static_cast<int>(stale.size());
}

}  // namespace

BakeReport BakeFolder(const BakeOptions& options, const std::vector<Baker>& bakers) {
  BakeReport report;
  std::map<std::string, Source> sources = FindSources(options.assets, bakers, report.errors);
  // RemoveStaleBundles walks this folder, so it must exist even if no source was baked.
  fs::create_directories(options.out);
  BakeInParallel(options, sources);
  report.removed = RemoveStaleBundles(options.out, sources);
  // The map goes by key, so failed sources are reported in the same order however the threads ran.
  for (const auto& [key, source] : sources) {
    report.baked += source.outcome == Outcome::Baked;
    report.fromCache += source.outcome == Outcome::FromCache;
    report.upToDate += source.outcome == Outcome::UpToDate;
    if (source.outcome == Outcome::Failed) {
      report.errors.push_back(source.path + ": " + source.error);
    }
  }
  return report;
}

}  // namespace eggshelf
