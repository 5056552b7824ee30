#pragma once

#include <QString>
#include <QWidget>

// Says a line to a screen reader without moving the focus: a notification that appears with
// the line, as a desktop notification does, which screen readers speak when it shows. It draws
// nothing and takes no clicks; it lies in a corner of its parent.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Shows the notification anew with the line.
  void Announce(const QString& line);
  QString Line() const { return line_; }

 private:
  QString line_;
};
