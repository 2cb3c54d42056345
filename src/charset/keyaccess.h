#pragma once

#include <QString>

namespace velu {

class TMorseButton;

// What a screen reader says of a Morse key: its character as the caption shows it (a prosign
// by its notation), then its mnemonic word, or its pattern in words where it has no word.
QString KeyAccessibleName(const TMorseButton& key);
// The key's tooltip: its name, and its selection, which the key shows in yellow.
QString KeyToolTip(const TMorseButton& key);
// A key counts as selected while it shows the selection's yellow.
bool KeySelected(const TMorseButton& key);

// Makes every TMorseButton a button with that name for the accessibility layer; the first call
// installs the factory, later calls do nothing.
void InstallKeyAccessible();

}  // namespace velu
