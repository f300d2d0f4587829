/*
 * Switches between compositions of screen elements, blocks touches for a time and runs queued
 * steps. GoToScreen compares the wanted elements with shownElements_, its own record of what it
 * has shown, so an element in both is left alone. The blocking of touches and the queue of steps
 * keep their own state and do not depend on the current screen.
 */
#include "game/screens/ui_screens.h"

#include "engine/ui/canvas.h"
#include "game/feedback/sound.h"

namespace eggshelf {
namespace {

bool Holds(const UIScreens::Elements& elements, const IScreenElement* element) {
  return std::ranges::count(elements, element, &Ref<IScreenElement>::get) > 0;
}

}  // namespace

void UIScreens::Setup() {
  for (const auto& element : GetElements()) element->Hide(true);
}

const UIScreens::Elements& UIScreens::GetElements() {
  if (elements_.empty()) {
    const auto found = node()->GetAllInChildren<IScreenElement>(Inactive::Include);
    elements_.assign(found.begin(), found.end());
  }
  return elements_;
}

void UIScreens::GoToScreen(TypeScreen typeScreen, bool immediately) {
  // Changes even when the type has no composition. In that case the elements on the screen stay as
  // they are, except for NONE, which hides those in the record.
  CurrentScreen = typeScreen;
  if (typeScreen == TypeScreen::FINISH_SCREEN) Sound::Instance().FinishScreen();
  if (typeScreen == TypeScreen::NONE) HideAllBut({});

  const auto composition = std::ranges::find(compositions, typeScreen, &CompositionScreen::type);
  if (composition == compositions.end()) return;
  HideAllBut(composition->elements);
  for (const auto& element : composition->elements) {
    // Going from elements 1 and 2 to elements 2 and 3, the call above has hidden 1 and kept 2 in
    // the record. So 2 is skipped here, and only 3 is shown and added.
    if (Holds(shownElements_, element)) continue;
    element->Show(immediately);
    shownElements_.push_back(element);
  }
}

void UIScreens::HideAllBut(const Elements& kept) {
  // The record is emptied before the walk and refilled with what is kept, so the loop never adds
  // to the list that it is walking.
  for (const auto& element : std::exchange(shownElements_, {})) {
    if (Holds(kept, element)) {
      shownElements_.push_back(element);
    } else {
      element->Hide(false);
    }
  }
}

bool UIScreens::IsInteractable() const { return canvas->takesTouches; }

void UIScreens::SetInteractable(bool interactable) { canvas->takesTouches = interactable; }

void UIScreens::WaitInteractable(float time) {
  SetInteractable(false);
  StartSequence(BecomingInteractable(time));
}

Sequence UIScreens::BecomingInteractable(float time) {
  co_await RealSeconds(time);
  SetInteractable(true);
}

void UIScreens::GoToSquension(std::vector<Sequence> squensions) {
  ClearSquension();
  squension_ = StartSequence(DoSquension(std::move(squensions)));
}

// Takes the steps by value, so they live in this coroutine's own frame for as long as it runs.
Sequence UIScreens::DoSquension(std::vector<Sequence> squensions) {
  for (Sequence& step : squensions) co_await std::move(step);
}

void UIScreens::ClearSquension() {
  squension_.Stop();
  // The flag lives here and not in the stopped sequence, so it has to be reset along with it.
  waitingSquension_ = false;
}

}  // namespace eggshelf
