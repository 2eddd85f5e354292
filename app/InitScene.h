#pragma once
#include "core/ProjectInitSettings.h"

namespace Ringfall {

// The start-up scene: one object with the start-up component and the overlay canvas under it.
void BuildInitScene(Kestrune::ProjectInitSettings& settings);

}  // namespace Ringfall
