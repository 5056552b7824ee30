#pragma once

#include <QStringList>

class EditBox;

// What a read-only field filled from a pick list is to a screen reader: a combo box named by
// its caption, whose value is the field's text, expandable (expanded while its list is dropped
// down), holding the list of the items it offers with the field's value selected, and whose
// press action opens the list as a click on the field does. So a user knows Space or Enter
// opens a list there.
void PresentAsPickListField(EditBox* field);

// The items the field's list offers now, and whether the list is dropped down for this field.
void SetPickListItems(EditBox* field, const QStringList& items);
void SetPickListExpanded(EditBox* field, bool expanded);
