#pragma once

#include <array>

#include <QList>
#include <QObject>

class QPlainTextEdit;
class QWidget;

inline constexpr int kInfoPageCount = 3;

// The three information pages about the mats (Memo1..Memo3), shown in the work area instead of
// a mode screen. Their controls are children of the window but belong to this object.
class InfoPages : public QObject {
  Q_OBJECT

 public:
  explicit InfoPages(QWidget* window);

  // Shows page 1..3 and hides the other two / hides all three.
  void Show(int page);
  void HideAll();
  // Gives the focus to the page shown, if any.
  void FocusShown();

  // The pages in page order, for the window's Tab order.
  QList<QWidget*> TabStops() const;

 private:
  std::array<QPlainTextEdit*, kInfoPageCount> pages_{};
};
