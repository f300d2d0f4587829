// The first half of CrossPromoService: fetching the lines and keeping the cache of creatives.
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/files.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "kit/promo/cross_promo_service.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

// This limit applies to the config request and to each creative's download alike.
constexpr float kTimeoutSeconds = 3;
constexpr std::string_view kOldCreativePrefix = "quorpromo_";

QKManager& Kit() { return QKManager::Instance(); }
const FilePath& DataFolder() { return Service<Application>().dataFolder; }

/// The files of the data folder whose names begin so, less that beginning.
std::vector<std::string> NamesAfter(std::string_view prefix) {
  std::vector<std::string> names;
  std::error_code noFolder;
  // With the error code, a missing or unreadable folder gives an iterator already at its end, so
  // the list comes back empty instead of the call throwing.
  for (const auto& file : std::filesystem::directory_iterator(DataFolder(), noFolder)) {
    const std::string name = file.path().filename();
    if (name.starts_with(prefix)) names.push_back(name.substr(prefix.size()));
  }
  // Directory order is unspecified; sorting gives the same list, and so the same request body, for
  // the same files.
  std::ranges::sort(names);
  return names;
}

/// The names of the creatives' files in the data folder, whatever their kind.
std::vector<std::string> CreativeNames() {
  std::vector<std::string> names = NamesAfter(CrossPromoResponse::kCreativePrefix);
  for (std::string& name : names) name.insert(0, CrossPromoResponse::kCreativePrefix);
  return names;
}

/// The bytes of that file in the data folder, or nothing when it is not there.
uintmax_t FileBytes(const std::string& name) {
  std::error_code notAFile;
  const uintmax_t size = file_size(DataFolder() / name, notAFile);
  // On failure `file_size` yields the largest uintmax_t, which would ruin the sums made from it,
  // so a missing file has to count as 0.
  return notAFile ? 0 : size;
}

/// The bytes that the creatives of these apps take, counting once a file that two lines name.
uintmax_t KeptBytes(std::span<const std::vector<CrossPromoResponseLine*>> apps) {
  std::set<std::string> names;
  for (const auto& app : apps) {
    for (const CrossPromoResponseLine* line : app) names.insert(line->GetLocalName());
  }
  uintmax_t bytes = 0;
  for (const std::string& name : names) bytes += FileBytes(name);
  return bytes;
}

// True only for a regular file; a missing file, a folder or a name the system rejects counts as
// not cached, without an exception.
bool IsCached(const CrossPromoResponseLine* line) {
  std::error_code unusableName;
  return is_regular_file(DataFolder() / line->GetLocalName(), unusableName);
}

// Compact JSON on one line. Ids and titles come from the server, and `replace` swaps invalid UTF-8
// for the replacement character where `dump` would otherwise throw.
std::string ToJson(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The flag is set before any check, so a call that stops at a missing endpoint also uses up the
// one attempt, and later calls only log.
void CrossPromoService::Init() {
  if (std::exchange(wasInitialized_, true)) {
    return Kit().Log("[CrossPromo] init was started earlier.");
  }
  const std::string& endpoint = Kit().config.promoEndpoint;
  // With an empty folder path, the joined file names would be relative to the working directory,
  // so nothing starts without a data folder.
  if (endpoint.empty() || DataFolder().empty()) return;
  if (!url::IsPrivate(endpoint)) {
    return HandleError("The promotion endpoint must be https, or http to the loopback address.");
  }
  Kit().UIManager().StartSequence(InitRoutine());
}

// Runs the whole start in order. An empty body ends it with `isInitialized_` still false for the
// rest of the run; any other answer sets it, even one without usable lines, so the flag means that
// the answer was processed.
Sequence CrossPromoService::InitRoutine() {
  RemoveCachedCreatives(true, "");
  Kit().Log("Getting cross promo config from " + GetUrl());
  // Lives in this coroutine's frame, so the pointer stays good while the request is awaited.
  std::string body;
  co_await GetCrossPromoData(&body);
  if (body.empty()) co_return;
  co_await ProcessingCrossPromoResponse(body);
  isInitialized_ = true;
}

// Waits without blocking until the request is done. A failure is logged and not thrown; the caller
// recognises it by the empty body.
Sequence CrossPromoService::GetCrossPromoData(std::string* body) {
  const HttpRequest request(GetUrl(), {.timeoutSeconds = kTimeoutSeconds,
                                       .maxBytes = kMaxResponseBytes,
                                       .httpsRedirectsOnly = true,
                                       .jsonBody = GetCachedExternalIds()});
  co_await Until([&] { return request.done(); });
  if (!request.error().empty()) Kit().Log("[CrossPromo] No config: " + request.error());
  *body = request.body();
}

// Each call draws its own number for `_`, so the address that `InitRoutine` logs can differ from
// the one requested.
std::string CrossPromoService::GetUrl() {
  const QKRuntimeInfo& info = Kit().runtimeInfo;
  const std::pair<const char*, std::string> query[] = {
      {"bundle", Application::kIdentifier},
      {"os", "android"},
      {"idfa", info.idfa},
      {"device_id", info.idfv},
      {"lang", info.language},
      {"quorkit", std::to_string(QKManager::kVersion)},
      {"_", std::to_string(Random::Range(100'000'000, 900'000'000))},
      {"memory", std::to_string(ReadSystemInfo().memoryMegabytes)},
      {"device_os", info.deviceOs},
      {"device_name", info.deviceModel}};
  std::string address = Kit().config.promoEndpoint;
  // Drops a final slash so that the path added next does not begin with two.
  if (address.ends_with('/')) address.pop_back();
  address += "/promo/v1";
  for (const auto& [key, value] : query) address = url::WithQuery(address, key, value);
  return address;
}

// Tells the server which videos are already here, as a JSON array of ids taken from the file names
// without prefix and extension. Creatives of other kinds are left out, and with no videos the
// result is an empty string, not an empty array.
std::string CrossPromoService::GetCachedExternalIds() {
  std::vector<std::string> cachedExternalIds;
  for (const FilePath name : NamesAfter(CrossPromoResponse::kCreativePrefix)) {
    if (name.extension() == CrossPromoResponse::kVideoExtension) {
      cachedExternalIds.push_back(name.stem());
    }
  }
  return cachedExternalIds.empty() ? "" : ToJson(cachedExternalIds);
}

// The order matters: stale files go before the downloads measure the free room, and the flags are
// set last because they depend on what is then on disk.
Sequence CrossPromoService::ProcessingCrossPromoResponse(std::string responseData) {
  if (!ReadLines(responseData)) co_return;
  UpdateCachedCreatives();
  co_await DownloadCrossPromoCreatives();
  CheckAppInstalledAndCachedCreatives();
}

// False only when something throws. An answer that parses to nothing is reported as "null" and
// still returns true, with `lines_` empty, which the later steps each check for.
bool CrossPromoService::ReadLines(const std::string& responseData) try {
  const std::optional<CrossPromoResponse> response = CrossPromoResponse::Parse(responseData);
  std::vector<std::string> ids;
  for (const Line& line : response ? response->Lines : std::vector<Line>()) {
    // Ids turn up again in the names of files in the data folder, so a line whose id fails this
    // check never reaches the code that writes or deletes files.
    if (line.HasSafeId()) {
      lines_.push_back(line);
      ids.push_back(line.ExternalId);
    } else {
      HandleError("Dropped a line with the unusable id " + ToJson(line.ExternalId));
    }
  }
  const std::string config = response ? ToJson(ids) : "null";
  QuorKit::trackEvent("cross_config", config);
  Kit().Log("Cross config: - " + config);
  return true;
} catch (const std::exception& error) {
  HandleError(fmt::format("Error parsing response. Message: {}, Data Size: {}", error.what(),
                          responseData.size()));
  return false;
}

void CrossPromoService::UpdateCachedCreatives() {
  // An answer without usable lines leaves the cache as it is; otherwise the loop below would
  // delete every creative.
  if (lines_.empty()) return;
  // A creative that no line shows any more only takes room, whatever its kind.
  for (const std::string& name : CreativeNames()) {
    if (std::ranges::count(lines_, name, &Line::GetLocalName) == 0) {
      RemoveCachedCreatives(false, name);
    }
  }
  // What the answer lists first is kept first, within the bound.
  MakeRoom(LinesByApp(), 0);
}

// Measures the folder again before each app, so a file that could not be deleted is not taken for
// free room. With 62 MiB cached and 5 MiB wanted, it deletes from the last app backwards until at
// most 59 MiB remain, or until the apps run out.
void CrossPromoService::MakeRoom(std::span<const std::vector<Line*>> apps, uintmax_t bytes) {
  for (auto app = apps.rbegin(); app != apps.rend() && CachedBytes() + bytes > kMaxCachedBytes;
       ++app) {
    for (const Line* line : *app) RemoveCachedCreatives(false, line->GetLocalName());
  }
}

void CrossPromoService::RemoveCachedCreatives(bool checkPreviousSaving,
                                              const std::string& localName) try {
  const FilePath folder = DataFolder();
  if (!checkPreviousSaving) {
    // Removing a file that does not exist is no error, so callers need not check first.
    remove(folder / localName);
    return;
  }
  for (const std::string& name : NamesAfter(kOldCreativePrefix)) {
    // `NamesAfter` cut the prefix off, so it is put back to get the real file name.
    remove(folder / fmt::format("{}{}", kOldCreativePrefix, name));
  }
} catch (const std::exception& error) {
  HandleError(fmt::format("Removing creatives from cache exception {}", error.what()));
}

uintmax_t CrossPromoService::CachedBytes() {
  uintmax_t bytes = 0;
  for (const std::string& name : CreativeNames()) bytes += FileBytes(name);
  return bytes;
}

// The pointers lead into `lines_` and break if it is resized. `DownloadCrossPromoCreatives` holds
// them across its waits, so `lines_` must not change meanwhile.
std::vector<std::vector<CrossPromoResponseLine*>> CrossPromoService::LinesByApp() {
  std::vector<std::vector<Line*>> apps;
  std::map<std::string, size_t> places;
  for (Line& line : lines_) {
    // `apps.size()` is the index a new app is about to get; for a known id `try_emplace` keeps the
    // earlier index. Ids A, B, A give two groups, with both A lines in the first.
    const auto [place, isNew] = places.try_emplace(line.ExternalId, apps.size());
    if (isNew) apps.emplace_back();
    apps[place->second].push_back(&line);
  }
  return apps;
}

Sequence CrossPromoService::DownloadCrossPromoCreatives() {
  if (lines_.empty()) {
    Kit().Log("[CrossPromo][DownloadCrossPromoCreatives] lines is empty");
    co_return;
  }
  Titles downloaded;
  const std::vector<std::vector<Line*>> apps = LinesByApp();
  for (auto app = apps.begin(); app != apps.end(); ++app) {
    // Only an app's first line is downloaded.
    const Line& line = *app->front();
    if (IsCached(&line)) continue;
    // The server lists first what it most wants shown, so a new creative may take the room of the
    // apps listed after it. The transfer stops at that room, whatever size the server claims, and
    // nothing is deleted or written before the whole creative is in hand.
    const std::span<const std::vector<Line*>> later(std::next(app), apps.end());
    // The `min` keeps the unsigned subtraction from wrapping around when the cache is already over
    // its bound.
    const uintmax_t room = kMaxCachedBytes - std::min(CachedBytes(), kMaxCachedBytes);
    // With 60 MiB cached, 10 of them for later apps, the room is 4 MiB and the limit 14 MiB. With
    // 30 MiB cached, the 16 MiB bound for a single creative decides.
    const size_t maxBytes = std::min<uintmax_t>(kMaxCreativeBytes, room + KeptBytes(later));
    const auto noRoom = [&] {
      HandleError(fmt::format("[DownloadCrossPromoCreatives] No room in the cache. Line: {}",
                              line.CreativeUrl));
    };
    if (maxBytes == 0) {
      noRoom();
      continue;
    }
    const HttpRequest request(line.CreativeUrl,
                              {.timeoutSeconds = kTimeoutSeconds, .maxBytes = maxBytes});
    co_await Until([&] { return request.done(); });
    // A limit below the bound for one creative means that the cache's room cut the transfer short,
    // so it is reported as such.
    if (request.isTooLong() && maxBytes < kMaxCreativeBytes) {
      noRoom();
      continue;
    }
    if (request.body().empty()) {
      Kit().Log(fmt::format("Download error: {}. (external_id: {}, creative_url: {}).",
                            request.error().empty() ? "False" : "True", line.ExternalId,
                            line.CreativeUrl));
      continue;
    }
    // The limit counted the later apps' files as room, so they must give way before the write.
    MakeRoom(later, request.body().size());
    try {
      WriteFile(DataFolder() / line.GetLocalName(), request.body());
      // Reached only if the write did not throw, so the event names just the creatives that were
      // saved. A failed write does not stop the remaining apps.
      downloaded[line.ExternalId] = line.AppTitle;
    } catch (const std::exception& error) {
      HandleError(
          fmt::format("[DownloadCrossPromoCreatives] Error saving file. Line: {}, Exception: {}",
                      line.CreativeUrl, error.what()));
    }
  }
  TrackEvent("cross_downloaded", downloaded, "No downloaded cross promo creatives",
             "Download creatives");
}

// Works by app, not by line: one cached creative or one installed scheme marks all the lines that
// share the id. Lines without a scheme are never asked about.
void CrossPromoService::CheckAppInstalledAndCachedCreatives() {
  if (lines_.empty()) {
    return Kit().Log(
        "[CrossPromo][CheckAppInstalledAndCachedCreatives] Cross promo lines are empty.");
  }
  Titles installed;
  Titles cached;
  for (const std::vector<Line*>& app : LinesByApp()) {
    const bool isCached = std::ranges::any_of(app, IsCached);
    const bool isInstalled = std::ranges::any_of(app, [](const Line* line) {
      return !line->AppScheme.empty() && Kit().provider->IsAppInstalled(line->AppScheme);
    });
    std::vector<std::string> titles;
    for (Line* line : app) {
      line->WasInstalled = isInstalled;
      line->WasLoaded = isCached;
      const std::string& title = line->AppTitle;
      // Lines of one app often repeat its title; titles Foo, Foo and Bar are reported as "Foo,
      // Bar".
      if (!title.empty() && std::ranges::count(titles, title) == 0) titles.push_back(title);
    }
    const std::string title = fmt::format("{}", fmt::join(titles, ", "));
    if (isInstalled) installed[app.front()->ExternalId] = title;
    if (isCached) cached[app.front()->ExternalId] = title;
  }
  TrackEvent("cross_installed", installed, "No installed apps", "Installed apps");
  TrackEvent("cross_cached", cached, "No cached creatives", "Cached creatives");
}

// Sends the event even when there is nothing to list, with `extraMessage` in place of the JSON
// object of ids and titles.
void CrossPromoService::TrackEvent(const std::string& eventName, const Titles& titles,
                                   const std::string& extraMessage, const std::string& log) {
  const std::string extra = titles.empty() ? extraMessage : ToJson(titles);
  QuorKit::trackEvent(eventName, extra);
  Kit().Log(fmt::format("[CrossPromo] {}: - {}", log, extra));
}

// `extra` goes to analytics only; the log gets just the message.
void CrossPromoService::HandleError(const std::string& errorMessage, const std::string& extra) {
  Kit().Log("[CrossPromo]" + errorMessage);
  QuorKit::trackEvent("qk_exception", errorMessage, extra);
}

}  // namespace eggshelf
