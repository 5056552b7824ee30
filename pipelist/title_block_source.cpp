/*
 * Loads the user settings afresh on each call, so the block carries the details as last saved.
 */
#include "pipelist/title_block_source.h"

#include "toolkit/user_settings.h"

TitleBlock TitleBlockFromSettings() { return {DetailsFromSettings(LoadUserSettings(), ""), QString()}; }
