#pragma once
// The headless reward run's hand on the reward popups: it claims every popup that opens (the plain
// and double popups' claim button, the first card and then collect) and prints one line
// "credit: <US dollars> <source kind>" per credit.
#include <cstdio>

namespace Ringfall {

// Installs the claiming hook and the credit printer; returns the hook id.
int InstallPopupBot(std::FILE* out);

}  // namespace Ringfall
