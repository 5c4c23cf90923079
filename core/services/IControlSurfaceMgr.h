#pragma once
// The control-surface manager (service 145) as the project manager uses it.
#include "core/services/IServiceBase.h"

class IZObject;

class IControlSurfaceMgr : public IServiceBase
{
public:
    // Makes the session the one the control surfaces work in; null clears it.
    virtual void SetSession(IZObject* in_pSession) = 0;

protected:
    virtual ~IControlSurfaceMgr() = default;
};
