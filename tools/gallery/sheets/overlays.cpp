// What lies over the game: the kit's cards and the developers' screens.
#include "content/catalogue/catalogue.h"
#include "content/dev/dev_tools.h"
#include "content/kit/kit_looks.h"
#include "content/kit/promo_box.h"
#include "engine/dev/log_console.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/dev/debug_screen.h"
#include "kit/ads/ads_manager.h"
#include "kit/promo/cross_promo.h"
#include "kit/qk_manager.h"

namespace eggshelf {

// Shows one overlay after another in a single world and lets time pass between them, since the
// pictures take in the whole screen. The waits add up: a card's picture shows its age since the
// call that opened it.
void DrawOverlays(Gallery& gallery) {
  ContactSheet sheet(4, {432, 768});
  const auto wait = [](float seconds) {
    // Small steps instead of one long frame, so that animations and timers run through their
    // stages.
    for (float time = 0; time < seconds; time += 0.05f) World::Current().RunFrame(0.05f);
  };
  const auto shootAfter = [&](float seconds) {
    wait(seconds);
    sheet.AddScreen();
  };
  QuorKitConfig& config = QKManager::Instance().config;
  // Set before the first card is asked for.
  config.interstitialAvailable = true;
  config.inplay_id = "house";
  InstallKitLooks();

  QuorKit::showRewarded("gallery", {});
  shootAfter(1.9f);
  wait(2);
  // With a countdown of 3, the first picture falls at 1.2 s, while it runs, and the second at 4.2
  // s, after its end.
  AdsManager::ShowInterstitialWithTimerPopUp("gallery", 3, {}, {});
  shootAfter(1.2f);
  shootAfter(3);
  wait(3);

  Node* interface = CreateNode("Interface");
  AddPromoBox(Canvas::AddToScreen(interface)->node(), anchor::kTop, {0, -500})
      ->Get<CrossPromo>()
      ->Show();
  // Has to be set before the developers' tools are installed.
  Service<Application>().isDevelopmentRun = true;
  Service<Catalogue>().AddManagers(interface);
  InstallDevTools();
  LogConsole* console = Scene::Current().Find<LogConsole>();
  console->Show();
  // Written while the console is open, so that it has a line to show.
  Log("A line of the log");
  shootAfter(0.5f);
  console->Hide();
  // The screen may still be inactive, and a plain search could miss it.
  Scene::Current().Find<DebugScreen>(Inactive::Include)->Show();
  shootAfter(0.5f);
  sheet.Save(gallery, "overlays");
}

}  // namespace eggshelf
