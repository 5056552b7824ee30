#pragma once

#include "pipelist/list_print.h"

// The organisation, engineer, project, code and product the user has set, for the printed
// documents' title blocks; the date is today's. The list's name is left to the caller.
TitleBlock TitleBlockFromSettings();
