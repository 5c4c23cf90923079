#pragma once
#include <span>

#include "persist/service/MigrationContext.h"

namespace MigrationStepTable
{
// One entry per target schema version, 57 to 97 in ascending order. A step that is not part of
// the product yet is null: a migration that needs it fails before anything is written.
std::span<const MigrationStepEntry> Get();
} // namespace MigrationStepTable
