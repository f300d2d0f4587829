#pragma once

namespace eggshelf {

/// A screen, widget or overlay that the screen manager shows and hides. The manager hides each at
/// start-up, which is before the element's `Created` has run.
class IScreenElement {
 public:
  virtual void Show(bool immediately) = 0;
  virtual void Hide(bool immediately) = 0;

 protected:
  ~IScreenElement() = default;
};

}  // namespace eggshelf
