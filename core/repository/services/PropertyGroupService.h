#pragma once
// The property group service (service 152): the display group of each property name, as the
// descriptions give it, with a number per property in the order of first registration.
#include <map>

#include "core/repository/IPropertyGroupService.h"

class PropertyGroupService : public IPropertyGroupService
{
public:
    // The service; null when none exists.
    static inline PropertyGroupService* m_pInstance = nullptr;

    // Publishes the instance.
    PropertyGroupService();
    // The registry's factory.
    static PropertyGroupService* Create() { return new PropertyGroupService(); }

    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override { delete this; }

    // A new name takes the group (possibly empty) and the next index; a known name without a
    // group takes a non-empty one and keeps its index; a known group is never replaced.
    void SetGroupForProp(const std::string& in_group, const ROString& in_name) override;
    bool GetGroupForProp(const ROString& in_name, CStdStr<wchar_t>& out_group, unsigned& out_index) const override;

protected:
    virtual ~PropertyGroupService();

private:
    struct Entry
    {
        CStdStr<wchar_t> group;
        unsigned index = 0;
    };

    PropertyGroupService(const PropertyGroupService&) = delete;
    PropertyGroupService& operator=(const PropertyGroupService&) = delete;

    std::map<ROString, Entry, ROStringLess> m_groups;
};
