#pragma once
#include "support/TempDir.h"

namespace periphery {
using test::TempDir;
}  // namespace periphery
