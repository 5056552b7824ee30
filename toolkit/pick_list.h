#pragma once

#include <QComboBox>

// A drop-down pick list: choice only, no typing, rows of a fixed height in the dropped-down list.
// The user's choice is the activated() signal. Dropped down with no current item, it highlights
// none, so that Enter picks nothing until an item is chosen with the arrows or the mouse.
class PickList : public QComboBox {
  Q_OBJECT

 public:
  PickList(int itemHeight, QWidget* parent);

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HighlightNoneWithoutCurrentItem();

  bool passingFocus_ = false;
};
