#pragma once

#include <functional>

#include <QString>

class PipeListModel;
class QMenuBar;
class QWidget;

// The list window's «Документы» menu: the documents of a design set made from the whole list —
// the insulation schedule with the columns a schedule has, the materials list and
// the bill of quantities (printed, or saved as PDF, XLSX or CSV), and the explanatory note (PDF).
// listName gives the list file's name for the title blocks.
void AddDocumentsMenu(QMenuBar& bar, QWidget& window, const PipeListModel& model, std::function<QString()> listName);
