// How the UI handler service learns the program's running mode by default.
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/services/UIHandlerService.h"

bool UIHandlerServiceIsConsoleMode()
{
    static const ROString s_runningMode("ZorrinRunningMode");
    IGlobalPropMgr* pGlobals = IGlobalPropMgr::m_pInstance;
    std::int32_t iMode = 0;
    return pGlobals && pGlobals->GetInt32(s_runningMode, iMode) && iMode == 1;
}
