#pragma once
// The headless reward run's hand on the reward popups: it claims every popup that opens (the plain
// popup's claim button, the double popup's free double while there is one and else its claim, the
// first card and then collect, the page popup's single claim after its count-down), walks through
// the new-player guide's steps, closes the panels a guide step opens on its way, and prints one line
// "credit: <US dollars> <source kind>" per credit.
#include <cstdio>

namespace Ringfall {

// Installs the claiming hook and the credit printer; returns the hook id.
int InstallPopupBot(std::FILE* out);
// One frame's work of the hook (tests call it themselves).
void ClaimOpenPopups();
// Level wins the reward layer has heard of since the bot was installed.
int LevelWinsHeard();

}  // namespace Ringfall
