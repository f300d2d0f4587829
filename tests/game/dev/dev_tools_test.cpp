/*
 * Works the developer tools by simulated taps and typing, then checks the progress, set order,
 * errors and quit requests that result. The fixture builds its own twelve sets and a scene that
 * counts its starts, so a test can tell an accepted cheat, which reloads the scene, from a refused
 * one. Larger actions such as completing shelves or taking a snapshot are chains of the same small
 * steps: find a control by node name, tap it, type into a field. A test that restarts the world
 * has to call Launch again before it can use the sets or the tools.
 */
#include "content/dev/dev_tools.h"

#include <ranges>

#include "engine/dev/log_console.h"
#include "engine/input/keyboard.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/control.h"
#include "engine/ui/text_input.h"
#include "game/collection/model_set_system.h"
#include "game/dev/debug_collection_toggle.h"
#include "game/dev/debug_screen.h"
#include "game/dev/debug_time.h"
#include "game/dev/keeper/keeper_screens.h"
#include "game/dev/keeper/save_entry_ui.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "support/touch_test.h"

namespace eggshelf {
namespace {

using namespace testing;

/// A development run over a collection of twelve sets, worked by touch.
class DevToolsTest : public TouchTest {
 protected:
  DevToolsTest() { Launch(); }

  // Also called after RestartWorld, so it rebuilds the whole setup. Preferences reopen on the same
  // temporary folder, which is how a second launch sees what the first one saved. The sets must be
  // in the list before Initialize runs, and the development flag must be set before
  // InstallDevTools.
  void Launch() {
    Service<Preferences>().Open(TempFolder());
    Service<Application>().isDevelopmentRun = true;
    ModelSetData& data = ModelSetSystem::Instance().modelSetData;
    data.achieveLevels = {1};
    data.modelsToOpenKeeper = 1000;
    for (int i = 1; i <= 12; ++i) {
      ModelSet& set = *data.modelSetList.emplace_back(std::make_shared<ModelSet>());
      set.setType = static_cast<ModelSetType>(i);
      for (int toy = 0; toy < ModelSet::kToysPerSet; ++toy) {
        const Template look{fmt::format("toy {}.{}", i, toy), [](Node*) {}};
        set.modelInfos.push_back(std::make_shared<ModelInfo>(AssetRef<Template>(look, {})));
      }
      // Making every toy of a set a level toy lets CountOfGettedLevelModels reach the full count
      // of the set.
      set.levelModelInfos = set.modelInfos;
    }
    ModelSetSystem::Instance().Initialize();
    // This first load already brings starts to 1, so one accepted cheat makes it 2.
    Scene::Current().Load({"Scene", [this](Node*) { ++starts; }});
    InstallDevTools();
  }

  /// Taps the last control of that name that a finger can reach.
  void Press(const std::string& name) {
    RunFrames();
    for (Control* control : Scene::Current().FindAll<Control>() | std::views::reverse) {
      if (control->node()->name == name && CanTap(control)) return Tap(control);
    }
    ADD_FAILURE() << name << " cannot be tapped";
  }
  // Clears the old text first, because typing does not replace it. The tap gives the field the
  // focus that the keyboard needs.
  void Fill(TextInput* field, const std::string& text) {
    field->text.clear();
    Tap(field);
    Service<Keyboard>().Type(text);
    RunFrames();
  }
  // A refused count leaves the screen open, so the DEV button is pressed only when no screen is
  // found. This lets a test try several bad counts in a row.
  void CompleteShelves(const std::string& count) {
    if (!Find<DebugScreen>()) Press("DEV button");
    Fill(Find<DebugScreen>()->shelvesCountToOpenField, count);
    Press("Complete shelves button");
  }
  void TakeSnapshot(const std::string& label) {
    Press("New snapshot button");
    Fill(Find<SaveCreationScreen>()->labelInput, label);
    Press("Save button");
  }
  void OpenKeeper() {
    Press("DEV button");
    Press("Snapshots button");
  }

  template <class T>
  static T* Find() {
    return Scene::Current().Find<T>();
  }
  static PlayerData& player() { return PlayerData::Instance(); }
  // Indexes the list in its present order, which applying a choice of sets changes: the same index
  // may then give another set.
  static ModelSet& Set(int i) { return *ModelSetSystem::Instance().modelSetData.modelSetList[i]; }

  int starts = 0;
};

TEST_F(DevToolsTest, OnlyADevelopmentRunHasCheatsAndTheConsole) {
  Press("LOG button");
  EXPECT_TRUE(Find<LogConsole>()->IsVisible());
  Press("LOG button");
  Press("DEV button");
  Press("No ads toggle");
  EXPECT_TRUE(GameStash::Get().isAdsOff);

  // The flag is not set again after the restart, so the install must add no control, not even an
  // inactive one.
  RestartWorld();
  InstallDevTools();
  EXPECT_THAT(Scene::Current().FindAll<Control>(Inactive::Include), IsEmpty());
}

TEST_F(DevToolsTest, CompletingShelvesLeavesAWallAndEggsForTheNextSet) {
  // Empty, negative, one more than the twelve sets, and too long for any built-in integer. Each
  // must log one error and leave the scene running, so starts is still 1 afterwards.
  for (const char* count : {"", "-1", "13", "99999999999999999999999"}) {
    CompleteShelves(count);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a number of shelves")));
  }
  EXPECT_EQ(starts, 1);

  CompleteShelves("10");
  EXPECT_EQ(starts, 2);
  // Ten shelves of five toys make 50 items. The level becomes that of index 10, the eleventh set,
  // which is the next to be filled.
  EXPECT_THAT(player().items.Value, SizeIs(50));
  EXPECT_EQ(player().level.Value, Set(10).achieveLevel);
  EXPECT_THAT(player().shelfKeepers.Value, SizeIs(2));

  CompleteShelves("0");
  EXPECT_EQ(Set(0).CountOfGettedLevelModels(), 0);
}

TEST_F(DevToolsTest, TheChosenSetsComeFirstButAllCannotBeClosed) {
  Press("DEV button");
  RunFrames();
  const auto rows = Scene::Current().FindAll<DebugCollectionToggle>();
  // Keeps the address, not the index: the sets are held by shared pointers, so the object stays
  // put while the list is reordered around it.
  const ModelSet* chosen = &Set(11);
  // Switching off the first row leaves no set chosen, so applying is refused with one error and
  // the rows stay usable.
  Tap(rows[0]->node()->GetInChildren<Control>());
  Press("Apply sets button");
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  Tap(rows[11]->node()->GetInChildren<Control>());
  Press("Apply sets button");
  EXPECT_EQ(&Set(0), chosen);
  EXPECT_EQ(Set(1).achieveLevel, 100);
  EXPECT_FALSE(GameStash::Get().useRemote);
  // One start from Launch and one from the accepted choice; the refused one added none.
  EXPECT_EQ(starts, 2);
}

TEST_F(DevToolsTest, AfterARestoreTheSetRecordsAgreeWithTheToys) {
  CompleteShelves("1");
  OpenKeeper();
  TakeSnapshot("Early");
  TakeSnapshot("Other");
  Press("close button");
  CompleteShelves("5");

  OpenKeeper();
  TextInput* search = Find<SaveSelectionScreen>()->node()->GetInChildren<TextInput>();
  // The odd capitals show that the search ignores case. With the list narrowed to "Other", the
  // Remove button that Press finds belongs to that snapshot.
  Fill(search, "oTHE");
  Press("Remove button");
  // A blank search hides nothing, so the single entry found is really the last one left.
  Fill(search, " ");
  EXPECT_THAT(Scene::Current().FindAll<SaveEntryUI>(), SizeIs(1));
  Press("Restore button");
  EXPECT_TRUE(Service<Application>().quitRequested());

  // Restoring ends in a quit request, so its effect is checked on a new start that reads the
  // stored values.
  RestartWorld();
  Launch();
  // The snapshot held one shelf, hence five items. Set(1) must be back at 0 although five shelves
  // were complete before the restore.
  EXPECT_THAT(player().items.Value, SizeIs(5));
  EXPECT_EQ(Set(0).CountOfGettedLevelModels(), 5);
  EXPECT_EQ(Set(1).CountOfGettedLevelModels(), 0);
}

TEST_F(DevToolsTest, ADamagedSnapshotChangesNothingAndDoesNotQuit) {
  CompleteShelves("1");
  const std::string level = Service<Preferences>().GetString("level");
  // The entry is in turn a number instead of a string, a string holding broken JSON, and absent.
  // The other keys stay present, so the error can only concern 'settings'.
  for (const char* last : {R"(, "settings": 7)", R"(, "settings": "{cut")", ""}) {
    WriteFile(TempFolder() / "Snapshots/bad.json",
              fmt::format(R"({{"values": {{"level": "", "shelfKeepers": "", "activeSetRoom": "",
                  "levelPhase": "", "tutorials": "", "items": "", "savedStickers": ""{}}}}})",
                          last));
    Find<DebugCallButton>()->debugScreen->OpenSaveKeeper();
    Press("Restore button");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'settings'")));
  }
  // The file carries an empty level, so an unchanged stored level shows that nothing was written
  // before the damage was found.
  EXPECT_EQ(Service<Preferences>().GetString("level"), level);
  EXPECT_FALSE(Service<Application>().quitRequested());
}

TEST_F(DevToolsTest, AStopwatchScopeLogsOnceEvenIfEndedEarly) {
  warnings.clear();
  // The temporary is ended by Dispose and then destroyed at the end of the statement, yet only one
  // warning may appear.
  DebugTime("Baking", DebugTime::TypeMessage::Waring).Dispose();
  EXPECT_THAT(warnings, ElementsAre(MatchesRegex("Baking: [0-9.]+ s")));
}

}  // namespace
}  // namespace eggshelf
