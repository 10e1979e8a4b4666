#pragma once

#include "settings/SettingsRecord.h"

// A settings record in which every field, every preset slot included,
// differs from its default; its texts are all code page 932 characters.
SettingsRecord everyFieldSet();

// A settings record with every field at its default.
SettingsRecord defaultSettings();
