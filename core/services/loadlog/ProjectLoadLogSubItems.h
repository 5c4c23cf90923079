#pragma once
// The kinds of project-load sub-items.
#include "base/strings/StdStr.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/services/log/LogZObjectParameter.h"

namespace ProjectLoadLogSubItems
{
// A plain text.
class StringLogSubItem : public RefCountBase<IProjectLoadLogger::ILogSubItem>
{
public:
    explicit StringLogSubItem(const CStdStr<wchar_t>& in_text) : m_text(in_text) {}
    CStdStr<wchar_t> GetString() const override { return m_text; }

private:
    CStdStr<wchar_t> m_text;
};

// A data-model object and whether the load changed it. Its text is the object's path in the
// project hierarchy, or "<UNKNOWN OBJECT>" without an object.
class ZObjectLogSubItem : public RefCountBase<IProjectLoadLogger::ILogSubItem>
{
public:
    ZObjectLogSubItem(IZObject* in_pObject, bool in_bWasModified)
        : m_pObject(in_pObject), WasModified(in_bWasModified)
    {
    }
    CStdStr<wchar_t> GetString() const override;
    IZObject* GetObject() const { return m_pObject.Get(); }

    CSmartPtr<IZObject> m_pObject;
    bool WasModified;
};

// An object type; its text is the type's display name (empty for a number without a name).
class ZObjectTypeLogSubItem : public RefCountBase<IProjectLoadLogger::ILogSubItem>
{
public:
    explicit ZObjectTypeLogSubItem(ZObjectType in_type) : m_type(in_type) {}
    CStdStr<wchar_t> GetString() const override;

private:
    ZObjectType m_type;
};

// A platform; its text is the name of the open project's platform, "Linked" for the null GUID
// (the value shared by every linked platform), empty for a platform the project does not have.
class PlatformLogSubItem : public RefCountBase<IProjectLoadLogger::ILogSubItem>
{
public:
    explicit PlatformLogSubItem(const GUID& in_platform) : m_platform(in_platform) {}
    CStdStr<wchar_t> GetString() const override;

private:
    GUID m_platform;
};
// The object parameter of a central-log entry made from an object sub-item; keeps whether the
// load changed the object.
class ZObjectLoadParameter : public LogZObjectParameter
{
public:
    ZObjectLoadParameter(IZObject* in_pObject, bool in_bWasModified)
        : LogZObjectParameter(in_pObject), m_bWasModified(in_bWasModified)
    {
    }
    bool WasModified() const { return m_bWasModified; }

private:
    bool m_bWasModified;
};
} // namespace ProjectLoadLogSubItems
