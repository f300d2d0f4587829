#pragma once

#include "game/screens/controls/popping_button.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class ChoicePanel;
class SelectPanel;
class Text;

/// Two cards to choose between, a marker for the chosen one, and a button that confirms it. The
/// cards are the `ChoicePanel`s below it, numbered in their order.
class DuplicateChoiceScreen : public FadingScreen {
 public:
  Event<ChoicePanel*> OnPanelChoose;
  Event<> OnOkButtonClick;

  Ref<Button> okButton;
  Ref<SelectPanel> selectPanel;
  /// Holds `recycledMoneyText`.
  Ref<Node> recucleInfoRT;
  Ref<Text> recycledMoneyText;
  float recycleShowTime = 1;
  /// The badge of the new toy.
  Ref<CanvasGroup> newPanelGroup;

  void Show(bool immediately) override;
  /// Empty until a card has been pressed.
  const Ref<ChoicePanel>& ChoosedPanel() const { return choosedPanel_; }

  // Positions are in the world, on the canvas.
  /// The marker's first move of each showing is a jump.
  void UpdateSelectPanel(Vec3 position, bool immediate);
  void ShowRecycleInfo(Vec3 position, int moneyCount);
  void UpdateRecycleMoneyInfo(int moneyCount);
  void UpdateRecyclePosition(Vec3 position) { recucleInfoRT->SetPosition(position); }

 private:
  void Created() override;
  void Hidden() override;
  void Choose(ChoicePanel* panel);
  void Confirm();

  Ref<ChoicePanel> choosedPanel_;
  PoppingButton pop_;
  Tween recycleInfoTimer_;
  bool isSelectFirstAppear_ = true;
};

}  // namespace eggshelf
