#pragma once
// One counted value per platform: the entry under the null GUID is the linked value shared by
// every linked platform (it exists from construction on, null until set); a platform with an
// entry of its own is unlinked. The map holds a reference on every value.
#include <map>

#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

template <class T>
class PerPlatformObject
{
public:
    using Map = std::map<GUID, CSmartPtr<T>, GuidLess>;

    PerPlatformObject() { m_values[GUID{}]; }
    // A copy holds its own reference on every value.
    PerPlatformObject(const PerPlatformObject&) = default;
    PerPlatformObject& operator=(const PerPlatformObject&) = default;
    virtual ~PerPlatformObject() = default;

    // Stores in the platform's own entry when it has one, else in the linked entry.
    virtual void Set(const GUID& in_platform, T* in_pValue) { Entry(in_platform) = in_pValue; }
    // The platform's own value when it has an entry, else the linked value; not counted.
    virtual T* Get(const GUID& in_platform) const
    {
        const auto it = m_values.find(in_platform);
        return (it != m_values.end() ? it->second : m_values.at(GUID{})).Get();
    }
    // Some project platform, in project order, has its own entry (others do not count).
    virtual bool HasUnlinked() const
    {
        for (const GUID& platform : Platforms::GetPlatformList())
            if (!(platform == GUID{}) && m_values.count(platform) != 0)
                return true;
        return false;
    }
    // The platform has no entry of its own (so the null GUID answers false).
    virtual bool IsLinked(const GUID& in_platform) const { return m_values.count(in_platform) == 0; }
    // Drops the platform's own value; when every project platform had its own, the value
    // becomes the linked one instead. Nothing for a linked platform.
    virtual void Link(const GUID& in_platform)
    {
        const auto it = m_values.find(in_platform);
        if (in_platform == GUID{} || it == m_values.end())
            return;
        bool bSomeLinked = false;
        for (const GUID& platform : Platforms::GetPlatformList())
            bSomeLinked = bSomeLinked || IsLinked(platform);
        if (!bSomeLinked)
            m_values[GUID{}] = it->second;
        m_values.erase(it);
    }
    // The platform gets its own entry holding the current linked value. Nothing for an unlinked one.
    virtual void Unlink(const GUID& in_platform)
    {
        if (IsLinked(in_platform))
            m_values[in_platform] = m_values[GUID{}];
    }
    virtual const Map& GetObjects() const { return m_values; }

private:
    CSmartPtr<T>& Entry(const GUID& in_platform)
    {
        const auto it = m_values.find(in_platform);
        return it != m_values.end() ? it->second : m_values[GUID{}];
    }

    Map m_values;
};
