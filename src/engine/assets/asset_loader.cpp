/*
 * Turns asset addresses into load handles. `Start` requests the bundles that an address needs, and
 * each bundle is read once and shared through `reads_`. A load whose reads are all collected
 * finishes at once; others wait in `running_` until `FinishDueLoads`, run in the world's Loads
 * stage, finds them ready. `Finish` then stores a result or an error and tells the listeners.
 * `Fetch` goes around this queue and collects its bundle directly.
 */
#include "engine/assets/asset_loader.h"

#include "engine/assets/asset_load.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr char kEntrySeparator = '#';

// "art/ui/variants#crash_Staff" gives "art/ui/variants". Without a separator the whole key is the
// bundle.
std::string_view BundleOf(std::string_view key) { return key.substr(0, key.find(kEntrySeparator)); }

// The part after the separator, "crash_Staff" in that example, or an empty view if there is none.
// Both views point into `key` and must not outlive it.
std::string_view EntryOf(std::string_view key) {
  const size_t separator = key.find(kEntrySeparator);
  return separator == key.npos ? std::string_view() : key.substr(separator + 1);
}

bool IsSameCode(const Template& a, const Template& b) {
  using Function = void (*)(Node*);
  // Once the types match, the second target exists whenever the first does. Plain functions are
  // then compared by address, other callables by type alone.
  if (a.build.target_type() != b.build.target_type()) return false;
  const Function* function = a.build.target<Function>();
  return !function || *function == *b.build.target<Function>();
}

}  // namespace

AssetLoader::AssetLoader()
    : folder(ProgramFolder().parent_path() / "bundles"), reader_(std::make_unique<BundleReader>()) {
  ApplyLimits();
  World::Current().Schedule(Stage::Loads, [this] { FinishDueLoads(); });
}

// Defined here, where `BundleReader` is a complete type, as deleting it requires.
AssetLoader::~AssetLoader() = default;

void AssetLoader::SetMemoryBudget(size_t kilobytes) {
  budgetKilobytes_ = kilobytes;
  ApplyLimits();
}

void AssetLoader::SetPriority(LoadingPriority priority) {
  priority_ = priority;
  ApplyLimits();
}

void AssetLoader::ApplyLimits() {
  // Indexed by the enum's value, so its order and range must match these three entries.
  constexpr int kThreadsByPriority[] = {1, 2, 4};
  reader_->SetLimits(kThreadsByPriority[static_cast<int>(priority_)], budgetKilobytes_ * 1024);
}

std::shared_ptr<BundleRead> AssetLoader::Request(std::string_view key) {
  const std::string bundleKey(BundleOf(key));
  std::shared_ptr<BundleRead>& read = reads_[bundleKey];
  // A failed read is replaced at the next request, but not before it has been collected, so loads
  // still waiting for it see its error.
  const bool hasFailed = read && read->isCollected && !read->error.empty();
  if (!read || hasFailed) read = reader_->Start(folder / (bundleKey + bundle_format::kExtension));
  return read;
}

void AssetLoader::ClaimName(const AssetAddress& address) {
  if (!address || !address.template_) return;
  // Keeps the first address under a name. A later one must have the same needs and code, or
  // `Start` throws instead of returning a handle.
  const AssetAddress& first = templates_.try_emplace(address.key_, address).first->second;
  if (first.needs_ != address.needs_ || !IsSameCode(*first.template_, *address.template_)) {
    throw Error("two different templates are named \"{}\"", address.key_);
  }
}

LoadHandle AssetLoader::Start(const AssetAddress& address) {
  ClaimName(address);
  auto load = std::make_shared<AssetLoad>(address);
  // The asset's own bundle goes in first, because `Finish` takes the result from `reads[0]`.
  if (address && !address.template_) load->reads.push_back(Request(address.key_));
  for (const std::string& key : address.needs_) load->reads.push_back(Request(key));
  // Also true with no reads at all, so a template without needs, or an empty address, finishes
  // here.
  if (std::ranges::all_of(load->reads, &BundleRead::isCollected)) {
    Finish(load);
  } else {
    running_.push_back(load);
  }
  return LoadHandle(load);
}

void AssetLoader::Finish(std::shared_ptr<AssetLoad> load) {
  // Keeps a second call from telling the listeners again.
  if (load->isDone) return;
  const AssetAddress& address = load->address;
  try {
    if (!address) throw Error("the reference is empty");
    for (const auto& read : load->reads) {
      reader_->Collect(read);
      if (!read->error.empty()) throw Error("{}", read->error);
    }
    load->result = address.template_
                       ? address.template_
                       : load->reads[0]->bundle.Get(EntryOf(address.key_), address.pointerType_);
  } catch (const Error& error) {
    load->error = fmt::format("cannot load the asset \"{}\": {}", address.key_, error.what());
  }
  // Set before the event, so that listeners find the load done.
  load->isDone = true;
  load->OnDone(LoadHandle(load));
  load->OnDone.Clear();
}

void AssetLoader::FinishDueLoads() {
  // A listener may start further loads, which belong to the next frame.
  for (const auto& load : std::vector(running_)) {
    const auto isRead = [](const auto& read) { return read->isFinished.load(); };
    // When `isRepeatable` is set, loads finish at this step whether or not their reads have ended,
    // so the frame does not depend on reading speed.
    if (isRepeatable || std::ranges::all_of(load->reads, isRead)) Finish(load);
  }
  // Erased after the loop and by `isDone`, which keeps the loads that listeners have just started.
  std::erase_if(running_, [](const auto& load) { return load->isDone; });
}

// Throws if the read failed. The bundle belongs to the shared read, so the reference must not
// outlive that.
const Bundle& AssetLoader::Fetch(std::string_view key) {
  const std::shared_ptr<BundleRead> read = Request(key);
  reader_->Collect(read);
  if (!read->error.empty()) throw Error("{}", read->error);
  return read->bundle;
}

std::vector<std::string> AssetLoader::KeysUnder(std::string_view assetFolder) const {
  std::vector<std::string> keys;
  std::error_code missing;  // A folder that is not there holds no bundles.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(folder / assetFolder, missing)) {
    if (entry.path().extension() != bundle_format::kExtension) continue;
    keys.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
  }
  // Directory order is unspecified, so sorting gives the same list each time.
  std::ranges::sort(keys);
  return keys;
}

}  // namespace eggshelf
