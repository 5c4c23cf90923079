#include "persist/service/MigrationStepTable.h"

namespace MigrationStepTable
{
namespace
{
const MigrationStepEntry kSteps[] = {
    {57, nullptr}, {58, nullptr}, {59, nullptr}, {60, nullptr}, {61, nullptr}, {62, nullptr}, {63, nullptr},
    {64, nullptr}, {65, nullptr}, {66, nullptr}, {67, nullptr}, {68, nullptr}, {69, nullptr}, {70, nullptr},
    {71, nullptr}, {72, nullptr}, {73, nullptr}, {74, nullptr}, {75, nullptr}, {76, nullptr}, {77, nullptr},
    {78, nullptr}, {79, nullptr}, {80, nullptr}, {81, nullptr}, {82, nullptr}, {83, nullptr}, {84, nullptr},
    {85, nullptr}, {86, nullptr}, {87, nullptr}, {88, nullptr}, {89, nullptr}, {90, nullptr}, {91, nullptr},
    {92, nullptr}, {93, nullptr}, {94, nullptr}, {95, nullptr}, {96, nullptr}, {97, nullptr},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == 41);
} // namespace

std::span<const MigrationStepEntry> Get()
{
    return kSteps;
}
} // namespace MigrationStepTable
