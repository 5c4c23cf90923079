#pragma once
#include "core/repository/undo/TypedObjectUndo.h"

// A change of the reference held under one key (platform and reference name): each swap
// points the reference at the kept target again and keeps the one it replaced.
class ZObjectUndo_SetReference : public TypedObjectUndo<IZObject>
{
public:
    // in_old: the reference as it was before the change (all empty: none). Named
    // "Set <reference display name>".
    ZObjectUndo_SetReference(const IZObject* in_pObject, const PropertyDescriptor& in_key,
                             const IZObject::ReferenceData& in_old);

    // Both swap; false, keeping the kept reference, when the object is gone or refuses it.
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetName(CStdStr<wchar_t>& out_name) override;

    const PropertyDescriptor& GetKey() const { return m_key; }

private:
    bool Swap();

    CStdStr<wchar_t> m_name;
    PropertyDescriptor m_key;
    IZObject::ReferenceData m_value;
};
