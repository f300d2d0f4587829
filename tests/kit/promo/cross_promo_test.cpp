/*
 * Runs the kit's cross promotion against a real HTTP server that lives on a thread of the test
 * itself. A test puts bodies into `pages`, and `LaunchWith` serves the lines, starts the kit and
 * waits until the service is initialized. The outcome is then read from three places: the tracked
 * events, the requests the server recorded and the files left in the temporary folder. That folder
 * and the server outlast `RestartWorld`, so a second launch meets the cache of the first. The
 * server's thread and the test share `pages` and `requests`, for which there is a mutex.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "content/kit/promo_box.h"
#include "engine/net/video_player.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ads/quor_promo_manager.h"
#include "kit/kit_test.h"
#include "kit/promo/cross_promo_service.h"
#include "kit/promo/promo_box_resizer.h"
#include "kit/promo/small_video.h"

namespace eggshelf {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Json = nlohmann::json;

/// The game and a promotion server on the loopback address.
class CrossPromoTest : public KitTest {
 protected:
  // Starts the server before any test body runs. Paths without a handler of their own go to
  // `answer`, which looks for a page first, then for one of two redirects, and otherwise fails
  // with 500.
  CrossPromoTest() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      // Recorded before the answer is chosen, so failing requests count too. The path has no
      // query: "/click?app=b" is filed under "/click", with the whole address in `target`.
      requests[request.path].push_back(request);
      if (pages.contains(request.path)) return response.set_content(pages[request.path], "a/b");
      if (request.path == "/click") return response.set_redirect("/followed");
      if (request.path == "/to-file") return response.set_redirect("file:///etc/passwd");
      // "/seen", "/followed" and "/fails" end here unless a test gives them a page.
      response.status = 500;
    };
    // Announces 1000 bytes, sends four and returns false, which breaks the transfer off in the
    // middle of the body.
    server.Get("/cut", [](const auto&, httplib::Response& response) {
      response.set_content_provider(1000, "a/b", [](size_t, size_t, httplib::DataSink& sink) {
        return sink.write("half", 4) && false;
      });
    });
    // Holds the request without an answer until the fixture ends, so only a time limit of the
    // client can get past it.
    server.Get("/slow", [this](const auto&, auto&) {
      while (server.is_running() && !ending) std::this_thread::sleep_for(10ms);
    });
    // Handlers are tried in the order they were added, so the pattern for everything must come
    // after "/cut" and "/slow".
    server.Get(".*", answer).Post(".*", answer);
    // The system picks a free port, so the address is known only after binding; listening starts
    // afterwards on its own thread.
    host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // This also leaves "made.mp4" in the temporary folder, which the playlist test relies on.
    pages["/video"] = MakeSmallVideo(TempFolder());
  }
  // `ending` comes first, so that a handler still waiting in "/slow" returns and does not hold up
  // the end of the server's thread.
  ~CrossPromoTest() override {
    ending = true;
    server.stop();
  }

  Json Line(const std::string& id, const Json& changes = Json::object()) {
    Json line{{"external_id", id},
              {"app_title", "App " + id},
              {"app_store_id", "a b&c"},
              {"app_scheme", id + "://"},
              {"creative_type", "video"},
              {"creative_url", host + "/video"},
              {"click_url", host + "/click?app=" + id},
              {"impression_url", host + "/seen"}};
    line.update(changes);
    return line;
  }

  // Serves the response, starts the kit with `settings` merged over the basic configuration, adds
  // the box and waits for the service. Calling it again in one test needs `RestartWorld` before
  // it.
  void Launch(const std::string& response) {
    {
      // The lock ends with this block. Held any longer, it would block the server's handler, which
      // takes the same mutex, and the wait below would run out.
      const std::lock_guard lock(mutex);
      pages["/promo/v1"] = response;
    }
    Json config{{"promoEndpoint", host},
                {"quorPromoEnabled", 1},
                {"quorPromoIdleTimeSecond", 1},
                {"installedApps", {"mine://"}}};
    config.update(settings);
    StartKit(config.dump());
    // The search includes inactive nodes because the box is hidden until a promotion shows.
    player = AddPromoBox(Canvas::AddToScreen(CreateNode("Interface"))->node(), anchor::kCenter, {})
                 ->GetInChildren<VideoPlayer>(Inactive::Include);
    Await([] { return CrossPromoService::Instance().IsInitialized(); });
  }
  void LaunchWith(const std::vector<Json>& lines) { Launch(Json{{"lines", lines}}.dump()); }

  /// Frames go on while the network takes its real time.
  void Await(const std::function<bool()>& done) {
    // The comma expression sleeps for 2 ms and yields false, so each failed check leaves the
    // server's thread some real time while the game's own clock goes on.
    EXPECT_TRUE(RunUntil([&] { return done() || (std::this_thread::sleep_for(2ms), false); }, 200));
  }

  // The configured idle time is one second, so 1.1 seconds are just enough for the box to come up.
  void ShowBox() {
    QuorPromoManager::Show();
    RunFor(1.1f);
  }
  bool IsBoxShown() { return player->node()->IsActiveInHierarchy(); }
  // Returns a copy made under the lock, as the server may add requests meanwhile. A path never
  // asked for gives an empty list.
  std::vector<httplib::Request> Requests(const std::string& path) {
    const std::lock_guard lock(mutex);
    return requests[path];
  }
  // The names of cached creatives, sorted by the set so that tests can list them in order. The
  // filter takes both "crosspromo_" and "quorpromo_" and passes over "made.mp4" and the log.
  std::set<std::string> Cache() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(TempFolder())) {
      const std::string name = file.path().filename();
      if (name.find("promo_") != name.npos) names.insert(name);
    }
    return names;
  }

  Json settings = Json::object();  ///< More of the kit's configuration.
  std::mutex mutex;
  std::map<std::string, std::string> pages;
  std::map<std::string, std::vector<httplib::Request>> requests;
  std::atomic<bool> ending = false;
  httplib::Server server;
  // Declared after `server` and thus destroyed before it: the thread is joined while the server
  // still exists.
  std::jthread serving;
  std::string host;
  Ref<VideoPlayer> player;
};

// Follows promotions through two runs. "a" comes twice, which gives one file with both titles, and
// "mine" counts as installed, so it is cached but not shown.
TEST_F(CrossPromoTest, APromotionIsFetchedCachedShownAndClicked) {
  LaunchWith({Line("a"), Line("mine"), Line("b"), Line("a", {{"app_title", "Again"}})});
  EXPECT_THAT(TakeEvents(),
              ElementsAre(R"(cross_config|["a","mine","b","a"]|)",
                          R"(cross_downloaded|{"a":"App a","b":"App b","mine":"App mine"}|)",
                          R"(cross_installed|{"mine":"App mine"}|)",
                          R"(cross_cached|{"a":"App a, Again","b":"App b","mine":"App mine"}|)"));
  EXPECT_THAT(
      Requests("/promo/v1").at(0).target,
      MatchesRegex(R"(/promo/v1\?bundle=[^&]+&os=android&idfa=[^&]+&device_id=[^&]+&lang=..)"
                   R"(&quorkit=[0-9]+&_=[0-9]{9}&memory=[0-9]+&device_os=[^& ]+%20[^& ]+)"
                   R"(&device_name=[^& ]+)"));

  // Hidden after 0.9 of the 1 second of idle time, the box must not appear later either.
  QuorPromoManager::Show();
  RunFor(0.9f);
  QuorPromoManager::Hide();
  RunFor(1);
  EXPECT_FALSE(IsBoxShown());
  ShowBox();
  ShowBox();
  // The second show moves on to "b", passing over the installed "mine" listed between them.
  EXPECT_THAT(TakeEvents(), ElementsAre("cross_show|App a|a", "cross_show|App b|b"));

  // The video brightens, and starts over.
  const auto brightness = [&] { return player->sprite()->texture->pixels[0]; };
  // The video's five pictures have brightness 20, 70, 120, 170 and 220 before conversion, so a
  // value over 200 means the last one and a value under 30 the first again.
  EXPECT_TRUE(RunUntil([&] { return brightness() > 200; }, 1));
  EXPECT_TRUE(RunUntil([&] { return brightness() < 30; }, 1));

  Tap(player->node()->GetInParent<Button>());
  Await([] { return !Service<Application>().lastOpenedUrl().empty(); });
  EXPECT_THAT(Service<Application>().lastOpenedUrl(), EndsWith("/store/apps/details?id=a%20b%26c"));
  // The click address already has a query, so the click id is joined with an ampersand. The
  // redirect it answers with is not followed.
  EXPECT_EQ(Requests("/click").at(0).target, "/click?app=b&click_id=" + events.at(1).extra1);
  EXPECT_THAT(Requests("/followed"), IsEmpty());
  // One impression for each of the two shows, although the server answers them with 500.
  Await([&] { return Requests("/seen").size() == 2; });

  // The next run downloads only what is new, and drops what is no longer promoted.
  WriteFile(TempFolder() / "quorpromo_old", "x");
  RestartWorld();
  LaunchWith({Line("b"), Line("c")});
  // The request names the videos cached by the first run, in sorted order.
  EXPECT_EQ(Requests("/promo/v1").at(1).body, R"(["a","b","mine"])");
  // Three downloads in the first run, for "a", "b" and "mine", and one for "c" in the second; "b"
  // comes from the cache.
  EXPECT_EQ(Requests("/video").size(), 4u);
  EXPECT_THAT(Cache(), ElementsAre("crosspromo_b.mp4", "crosspromo_c.mp4"));
}

// Three runs with seven new large creatives each. The app listed first must still show, and the
// files kept must stay within the bound.
TEST_F(CrossPromoTest, AServerNamingNewAppsEveryRunNeverFillsTheDisk) {
  // At seven eighths of the limit for one creative, none is refused for its own size; only the
  // total can rule it out.
  pages["/big"] = std::string(CrossPromoService::kMaxCreativeBytes * 7 / 8, 'x');
  const auto newApp = [](int run, int number) {
    return CrossPromoResponseLine{.ExternalId = fmt::format("new{}-{}", run, number),
                                  .CreativeType = number % 2 == 1 ? "video" : "image"};
  };
  // An earlier version of the game kept whatever it was sent, more than the bound allows.
  WriteFile(TempFolder() / "crosspromo_shown0.mp4", pages["/video"]);
  for (int number = 1; number <= 5; ++number) {
    WriteFile(TempFolder() / newApp(0, number).GetLocalName(), pages["/big"]);
  }

  for (int run = 0; run < 3; ++run) {
    const std::string shown = fmt::format("shown{}", run);
    std::vector<Json> lines{Line(shown)};
    for (int number = 1; number <= 7; ++number) {
      const CrossPromoResponseLine app = newApp(run, number);
      lines.push_back(Line(app.ExternalId,
                           {{"creative_url", host + "/big"}, {"creative_type", app.CreativeType}}));
    }
    // Collected before the launch, which changes the cache. Cutting the prefix and the extension
    // turns "crosspromo_new0-1.mp4" back into the id "new0-1".
    std::vector<std::string> cachedVideos;
    for (const FilePath name : Cache()) {
      if (name.extension() == ".mp4") {
        cachedVideos.push_back(
            name.stem().string().substr(CrossPromoResponse::kCreativePrefix.size()));
      }
    }
    RestartWorld();
    LaunchWith(lines);

    // The request still names only cached videos, and only this answer's apps are kept.
    EXPECT_EQ(Requests("/promo/v1").back().body,
              cachedVideos.empty() ? "" : Json(cachedVideos).dump());
    uintmax_t kept = 0;
    for (const std::string& name : Cache()) {
      kept += file_size(TempFolder() / name);
      EXPECT_THAT(name, AnyOf(StartsWith("crosspromo_" + shown),
                              StartsWith(fmt::format("crosspromo_new{}-", run))));
    }
    EXPECT_LE(kept, CrossPromoService::kMaxCachedBytes);
    // How many lines find no room is left open; at least one must be reported.
    EXPECT_THAT(TakeEvents(),
                Contains(StartsWith("qk_exception|[DownloadCrossPromoCreatives] No room")));
    ShowBox();
    EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("cross_show|App {}|{}", shown, shown)));
  }
}

// Room goes by the order of the answer, not by what is already cached.
TEST_F(CrossPromoTest, ANewAppListedFirstTakesTheRoomOfTheLastListed) {
  constexpr size_t kMegabyte = 1 << 20;
  // Gives each id a page of its own, so that the sizes can differ.
  const auto answer = [&](const std::vector<std::string>& ids) {
    std::vector<Json> lines;
    for (const std::string& id : ids) {
      lines.push_back(Line(id, {{"creative_url", host + "/" + id}}));
    }
    return lines;
  };
  pages["/a"] = std::string(5 * kMegabyte, 'x');
  for (const std::string id : {"b", "c", "d", "e"}) {
    pages["/" + id] = std::string(15 * kMegabyte, 'x');
  }
  // Four files of 15 MB make 60 MB, which all fit.
  LaunchWith(answer({"b", "c", "d", "e"}));
  EXPECT_THAT(Cache(), ElementsAre("crosspromo_b.mp4", "crosspromo_c.mp4", "crosspromo_d.mp4",
                                   "crosspromo_e.mp4"));

  // The server now wants a shown first, and the cache is nearly full of the others.
  RestartWorld();
  // With the 5 MB of "a" the five would need 65 MB. "a" to "d" take 50 MB, and "e" has to go
  // although it was cached.
  LaunchWith(answer({"a", "b", "c", "d", "e"}));
  EXPECT_THAT(Cache(), ElementsAre("crosspromo_a.mp4", "crosspromo_b.mp4", "crosspromo_c.mp4",
                                   "crosspromo_d.mp4"));
  uintmax_t kept = 0;
  for (const std::string& name : Cache()) kept += file_size(TempFolder() / name);
  EXPECT_LE(kept, CrossPromoService::kMaxCachedBytes);
  // Only "a" is downloaded; "b", "c" and "d" are served from the cache, and "e" is reported by its
  // address.
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(
          R"(cross_config|["a","b","c","d","e"]|)",
          "qk_exception|[DownloadCrossPromoCreatives] No room in the cache. Line: " + host + "/e|",
          R"(cross_downloaded|{"a":"App a"}|)", "cross_installed|No installed apps|",
          R"(cross_cached|{"a":"App a","b":"App b","c":"App c","d":"App d"}|)"));
}

TEST_F(CrossPromoTest, AnAppListedLaterNeverTakesTheFileOfOneListedEarlier) {
  constexpr size_t kMegabyte = 1 << 20;
  std::vector<Json> lines;
  for (const std::string id : {"a", "b", "c", "d"}) {
    // Each file is filled with its own letter, so the content shows later whose file it is.
    pages["/" + id] = std::string(15 * kMegabyte, id[0]);
    lines.push_back(Line(id, {{"creative_url", host + "/" + id}}));
  }
  LaunchWith(lines);
  // The rest means something only with a full cache, so the test stops here otherwise.
  ASSERT_EQ(Cache().size(), 4u);

  // The picture of "a.mp4" would have the file of the video of "a", which "x" could then take.
  pages["/x"] = std::string(10 * kMegabyte, 'x');
  pages["/picture"] = "a picture";
  // The first four take 60 MB, so these 10 MB would fit only if an earlier line lost its file.
  lines.push_back(Line("x", {{"creative_url", host + "/x"}}));
  lines.push_back(Line("a.mp4", {{"creative_url", host + "/picture"}, {"creative_type", "image"}}));
  RestartWorld();
  // Drops the events so far, so that those checked below come from the second launch.
  TakeEvents();
  LaunchWith(lines);
  EXPECT_EQ(ReadFile(TempFolder() / "crosspromo_a.mp4"), pages["/a"]);
  EXPECT_THAT(Cache(), ElementsAre("crosspromo_a.mp4", "crosspromo_b.mp4", "crosspromo_c.mp4",
                                   "crosspromo_d.mp4"));
  EXPECT_THAT(TakeEvents(), IsSupersetOf(std::vector<std::string>{
                                R"(qk_exception|Dropped a line with the unusable id "a.mp4"|)",
                                "qk_exception|[DownloadCrossPromoCreatives] No room in the cache. "
                                "Line: " +
                                    host + "/x|"}));
}

// Combines unusable lines, failing downloads and one good line, which must come through alone.
TEST_F(CrossPromoTest, SlowBrokenAndHostileLinesLeaveNothingBehind) {
  pages["/huge"] = std::string(CrossPromoService::kMaxCreativeBytes + 1, 'x');
  // Three unusable ids and a line that is no object at all: the four that are reported as dropped.
  std::vector<Json> lines{Line("../evil"), Line(".dot"), Line(""), 7};
  for (const std::string& address : {host + "/slow", host + "/cut", host + "/huge", host + "/fails",
                                     host + "/to-file", std::string("file:///etc/passwd")}) {
    // The ids run from "n4" to "n9", since four lines are already in the list. They are usable, so
    // these lines can fail only by their addresses.
    lines.push_back(Line(fmt::format("n{}", lines.size()), {{"creative_url", address}}));
  }
  // A dot within an id is accepted, unlike one at its start. The creative is fine here; only the
  // address to open after a click is not.
  lines.push_back(Line("good.1", {{"result_url", "file:///bin/sh"}}));
  LaunchWith(lines);
  EXPECT_THAT(Cache(), ElementsAre("crosspromo_good.1.mp4"));
  EXPECT_THAT(TakeEvents(), Contains(StartsWith("qk_exception|Dropped")).Times(4));

  ShowBox();
  // Two clicks in a row must lead to a single request.
  CrossPromoService::Instance().Click();
  CrossPromoService::Instance().Click();
  // The click ends with a reported exception, after which no address may have been opened.
  Await([&] { return events.back().name == "qk_exception"; });
  EXPECT_EQ(Requests("/click").size(), 1u);
  EXPECT_EQ(Service<Application>().lastOpenedUrl(), "");
}

// Server text goes into the log with its control characters and broken bytes written out as
// escapes, and into the analytics as JSON in plain ASCII.
TEST_F(CrossPromoTest, TextFromTheServerKeepsToItsLineInTheLogAndTheAnalytics) {
  const std::string title = "Tricky\x1b[2J\nApp \u00fcn\u00ef\u2603";
  // Past the controls: an ESC in an overlong form, a surrogate, a code point past U+10FFFF, and
  // then characters at the edges of what each length of UTF-8 may hold, which stay as they are.
  const std::string edges = "\u00a0\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010ffff";
  // The answer to the impression request, which the kit writes to its log.
  pages["/seen"] =
      "\x1b]0;owned\x07\r\nerror: forged\x7f\xc2\x9b\xff"
      "\xe0\x80\x9b\xed\xa0\x80\xf4\x90\x80\x80" +
      edges;
  // Must be set before the launch, which merges `settings` into the configuration.
  settings["kitLogging"] = true;
  LaunchWith({Line("a", {{"app_title", title}}), Line("bad\x1b[31m\nid")});
  ShowBox();
  Await([&] { return Matches(Contains(HasSubstr("[CrossPromo]: ")))(messages); });

  // The parameter is unsigned because bytes from 0x80 on could otherwise be negative and count as
  // control characters, which would reject every accented letter.
  const auto isPlain = [](const std::string& text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; }) &&
           text.find("\xc2\x9b") == text.npos && text.find('\xff') == text.npos;
  };
  // Has to run before the message logged further down, whose own line break would fail it.
  EXPECT_THAT(messages, Each(Truly(isPlain)));
  // In these raw literals the escapes are visible text: a backslash, an x and two digits.
  EXPECT_THAT(
      messages,
      Contains(R"([QuorKit] [CrossPromo]: \x1b]0;owned\x07\r\nerror: forged\x7f\xc2\x9b\xff)"
               R"(\xe0\x80\x9b\xed\xa0\x80\xf4\x90\x80\x80)" +
               edges));
  EXPECT_THAT(messages, Contains(HasSubstr(R"(Show: Tricky\x1b[2J\nApp ünï☃ - a)")));
  EXPECT_THAT(messages, Contains(HasSubstr(R"(unusable id "bad\u001b[31m\nid")")));
  // The game's own line breaks stay.
  Log("A message\nof {} lines", "two\n");
  // Only the argument is escaped: its break turns into a backslash and an n, while the one in the
  // format remains.
  EXPECT_EQ(messages.back(), "A message\nof two\\n lines");

  // Each event is one line of ASCII, which gives the text back whole.
  std::vector<Json> analytics;
  const std::string file = ReadFile(TempFolder() / "analytics.jsonl");
  // The file ends with a line break, so the last piece is empty and is skipped.
  for (const auto line : std::views::split(file, '\n')) {
    const std::string text(line.begin(), line.end());
    if (text.empty()) continue;
    EXPECT_TRUE(std::ranges::all_of(text, [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
        << text;
    analytics.push_back(Json::parse(text));
  }
  const auto shown = std::ranges::find(analytics, Json("cross_show"),
                                       [](const Json& event) { return event["event"]; });
  // Stops the test if the event is missing, since the next line reads through the iterator.
  ASSERT_NE(shown, analytics.end());
  EXPECT_EQ((*shown)["extra1"], title);
}

TEST_F(CrossPromoTest, ACreativeIsNeverTakenForAPlaylist) {
  // A playlist in FFmpeg's concat format. It names the real video that the constructor left in the
  // same folder, so it could play if the player took it for a list.
  pages["/video"] = "ffconcat version 1.0\nfile made.mp4\n";
  LaunchWith({Line("a")});
  TakeEvents();
  ShowBox();
  EXPECT_FALSE(IsBoxShown());
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("cross_error|Cannot open the video")));
}

TEST_F(CrossPromoTest, AnUnreadableResponseIsReportedAndShowsNothing) {
  // An object without lines, text that is not JSON, and lines of the wrong type. Each must give
  // exactly one event.
  for (const char* response : {"{}", "<html>", R"({"lines": 3})"}) {
    RestartWorld();
    Launch(response);
    ShowBox();
    EXPECT_FALSE(IsBoxShown());
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("qk_exception|Error parsing response.")));
  }
}

TEST_F(CrossPromoTest, PlainHttpIsRefusedBeyondTheLoopbackAddress) {
  // In the second address the part before the @ is a user name and the host is promo.invalid. The
  // third has a local host but the wrong scheme.
  for (const char* endpoint :
       {"http://promo.invalid", "http://127.0.0.1@promo.invalid", "ftp://localhost"}) {
    RestartWorld();
    // `Launch` would name the test server as the endpoint and wait for the service, so the kit is
    // started directly.
    StartKit(Json{{"promoEndpoint", endpoint}}.dump());
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("must be https"))) << endpoint;
  }
}

// An answer without lines is enough, since the box exists from the launch on.
TEST_F(CrossPromoTest, TheBoxIsAsLargeAsThePublisherAsks) {
  LaunchWith({});
  auto* check = Scene::Current().Find<PromoBoxResizer>(Inactive::Include);
  check->Recalculate();
  EXPECT_EQ(check->status, "Ref 1080×1920 (canvas) | need ≥ 473 px | current 474×474 px | OK");
  // With the other reference resolution the need rises from 473 to 630 px, while the box stays at
  // 474 and is now too small.
  check->overrideReferenceResolution = true;
  check->Recalculate();
  EXPECT_THAT(check->status, EndsWith("need ≥ 630 px | current 474×474 px | TOO SMALL"));
}

}  // namespace
}  // namespace eggshelf
