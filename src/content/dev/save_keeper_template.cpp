/*
 * Builds the interface of the snapshot tool in code: a list page and a creation page on one
 * canvas, wired to a shared keeper. The template only names the builder, so nothing exists until a
 * copy is made. The keeper is added first because both screens receive it through Setup, and the
 * list holds a second template from which its rows come.
 */
#include "content/dev/save_keeper_template.h"

#include "content/dev/dev_page.h"
#include "engine/ui/canvas.h"
#include "game/dev/keeper/keeper_screens.h"
#include "game/dev/keeper/save_entry_ui.h"
#include "game/dev/keeper/save_keeper.h"

namespace eggshelf {
namespace {

using namespace dev;

// The lowest line ends at 228 + 44 = 272 and so does the Remove button, at 152 + 120, which leaves
// a margin of 18 below, the same as above the Restore button.
constexpr float kEntryHeight = 290;

void BuildEntry(Node* root) {
  RectTransform::Of(root);
  ui::AddImage(root, "rounded", {}, Rgb(0x7a62c9))->rectTransform()->Stretch();
  SaveEntryUI* entry = root->Add<SaveEntryUI>();
  entry->label = AddLine(root, "", At(30, 14, 620, 70), ui::kGold);
  entry->description = AddLine(root, "", At(30, 84, 620, 52));
  entry->date = AddLine(root, "", At(30, 140, 620, 44));
  entry->version = AddLine(root, "", At(30, 184, 620, 44));
  entry->device = AddLine(root, "", At(30, 228, 620, 44));
  ui::AddButton(root, Hue::Green, At(670, 18, 280, 120), "Restore")
      ->OnClick.Subscribe(entry, &SaveEntryUI::Restore);
  ui::AddButton(root, Hue::Red, At(670, 152, 280, 120), "Remove")
      ->OnClick.Subscribe(entry, &SaveEntryUI::Remove);
}

SaveCreationScreen* AddCreationPage(Node* canvas) {
  Node* page = AddPage(canvas, "New snapshot");
  // The page starts inactive, so the list is what opens first; the "New snapshot" button calls
  // Show on this screen.
  page->SetActive(false);
  SaveCreationScreen* screen = page->Add<SaveCreationScreen>();
  screen->labelInput = ui::AddTextInput(page, At(40, 220, 1000, 120), "Label");
  screen->descriptionInput = ui::AddTextInput(page, At(40, 370, 1000, 120), "Description");
  ui::AddButton(page, Hue::Grey, At(40, 540, 480, 140), "Clear")
      ->OnClick.Subscribe(screen, &SaveCreationScreen::ClearAll);
  ui::AddButton(page, Hue::Green, At(560, 540, 480, 140), "Save")
      ->OnClick.Subscribe(screen, &SaveCreationScreen::CreateSave);
  AddCloseButton(page)->OnClick.Subscribe(screen, &KeeperScreen::Hide);
  return screen;
}

void BuildKeeper(Node* root) {
  SaveKeeper* keeper = root->Add<SaveKeeper>();
  Node* canvas = Canvas::AddToScreen(root, kKeeperOrder)->node();
  Node* page = AddPage(canvas, "Snapshots");
  SaveSelectionScreen* list = page->Add<SaveSelectionScreen>();
  SaveCreationScreen* creation = AddCreationPage(canvas);
  list->Setup(keeper);
  creation->Setup(keeper);
  keeper->selectionScreen = list;

  list->saveEntryTemplate = {"Snapshot", BuildEntry};
  // A single column whose row height must match the layout in BuildEntry.
  list->entriesDomain = AddScrollGrid(page, At(40, 340, 1000, 1380), 1, kEntryHeight);
  ui::AddTextInput(page, At(40, 190, 1000, 120), "Search")
      ->OnValueChanged.Subscribe(list, &SaveSelectionScreen::Filter);
  ui::AddButton(page, Hue::Green, At(240, 1750, 600, 140), "New snapshot", "plus")
      ->OnClick.Subscribe(creation, &KeeperScreen::Show);
  // This closes the whole keeper, while the close button of the creation page hides only that
  // page.
  AddCloseButton(page)->OnClick.Subscribe(keeper, &SaveKeeper::Hide);
}

}  // namespace

Template SaveKeeperTemplate() { return {"BrixSaveKeeper", BuildKeeper}; }

}  // namespace eggshelf
