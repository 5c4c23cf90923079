#pragma once
// The game-parameter layer: binds properties of the object to game-parameter controls, which
// the object owns. Stands on the class built so far (T); the class interface declares
// IParamControlAware.
#include <cstdint>

#include "core/objectmodel/IParamControlAware.h"
#include "core/objects/containers/node/ParamControlAwareCore.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZParamControlAware : public T
{
public:
    ZParamControlAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }

    bool GetParamControls(IParamControlAware::ParamControlMap& out_controls) const override
    {
        out_controls = m_controls.Table();
        return !out_controls.empty();
    }
    bool GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const override
    {
        return m_controls.GetPropertyParamControls(in_name, io_guids);
    }
    bool GetAllParamControls(std::vector<GUID>& io_guids) const override
    {
        return m_controls.GetAllParamControls(io_guids);
    }
    bool NotifyParamControlChanged(const ROString& in_name, std::uint8_t in_kind) override
    {
        this->NotifyPropertyChangedByName(in_name, 16 * (std::int32_t(in_kind) + 1));
        return true;
    }
    bool AddParamControl(const ROString& in_name, IZParamControl* in_pControl) override
    {
        return m_controls.Add(*this, in_name, in_pControl);
    }
    bool RemoveParamControl(const ROString& in_name, IZParamControl* in_pControl) override
    {
        return m_controls.Remove(*this, in_name, in_pControl);
    }
    bool IsParamControlMixed(const ROString&) const override { return false; }
    std::uint32_t GetParamControlKind() const override
    {
        const ZObjectType type = this->GetType();
        return (type == ZObjectType_Bus || type == ZObjectType_AuxBus) ? 4 : 0;
    }

    IParamControlAware* GetParamControlAware() override { return this; }
    const IParamControlAware* GetParamControlAware() const override { return this; }

    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        DeleteParamControls();
        return T::Delete();
    }
    void RegisterInRepository() override
    {
        T::RegisterInRepository();
        m_controls.RegisterControls();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        CopyParamControlsTo(in_pTarget);
        return true;
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        if (in_pTarget)
            ParamControlAwareCore::DeleteAll(*in_pTarget);
        CopyParamControlsTo(in_pTarget);
        return true;
    }

    // Removes every control and deletes it.
    void DeleteParamControls() { ParamControlAwareCore::DeleteAll(*this); }
    // Copies of this object's controls on the target (none when it takes no controls).
    void CopyParamControlsTo(IZObject* in_pTarget) const { m_controls.CopyTo(in_pTarget); }
    // What follows binding (in_bAdded) or unbinding a control: sinks, users and busses hear of it.
    static void FireParamControlAddedRemoved(IZObject* in_pObject, IZParamControl* in_pControl,
                                             const ROString& in_name, bool in_bAdded)
    {
        if (in_pObject)
            ParamControlAwareCore::FireAddedRemoved(*in_pObject, in_pControl, in_name, in_bAdded);
    }
    // The repository's copy of the source control; false (out unchanged) when it is no control.
    static bool DuplicateParamControl(CSmartPtr<IZParamControl>& io_copy, IZObject* in_pSource,
                                      std::uint32_t in_creationFlags)
    {
        return ParamControlAwareCore::Duplicate(io_copy, in_pSource, in_creationFlags);
    }

private:
    ParamControlAwareCore m_controls;
};
