#pragma once
// The texts of the start-up tips, in the order the tip window shows them (showStartupTip goes on from the tip shown
// last time, kept in the options as TipCurrentIndex). Each names a command of this editor by its menu place and key.
#include <string>
#include <vector>

const std::vector<std::u16string> &startupTips();
