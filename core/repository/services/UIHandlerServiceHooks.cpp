// How the UI handler service learns the program's running mode by default.
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/services/UIHandlerService.h"
#include "core/services/globals/GlobalNames.h"

bool UIHandlerServiceIsConsoleMode()
{
    IGlobalPropMgr* pGlobals = IGlobalPropMgr::m_pInstance;
    std::int32_t iMode = 0;
    return pGlobals && pGlobals->GetInt32(GlobalPropNames::ZorrinRunningMode, iMode) && iMode == 1;
}
