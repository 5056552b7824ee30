#pragma once

#include <QComboBox>

// A drop-down pick list: choice only, no typing, rows of a fixed height in the dropped-down list.
// The user's choice is the activated() signal.
class PickList : public QComboBox {
  Q_OBJECT

 public:
  PickList(int itemHeight, QWidget* parent);
};
