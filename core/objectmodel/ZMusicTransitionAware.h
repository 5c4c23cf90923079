#pragma once
// The transition layer of music objects: an owned transition root, made at load or reset when
// missing. Stands on the class built so far (T); the class interface declares
// IMusicTransitionAware (whose UsesTransitions the final class answers).
#include <cstdint>

#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"

template <class T>
class ZMusicTransitionAware : public T
{
public:
    ZMusicTransitionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // A root still held elsewhere survives with no owner.
    ~ZMusicTransitionAware() override
    {
        if (m_pTransitionRoot)
        {
            m_pTransitionRoot->SetOwner(nullptr);
            m_pTransitionRoot.Reset();
        }
    }

    void GetTransitionRoot(CSmartPtr<IZObject>& out_root) const override { out_root = m_pTransitionRoot; }
    void SetTransitionRoot(IZObject* in_pRoot) override
    {
        MusicAwareCore::SetTransitionRoot(*this, m_pTransitionRoot, in_pRoot);
    }

    void FireLoaded() override
    {
        if (!m_pTransitionRoot)
            SetDefaultRoot();
        T::FireLoaded();
    }
    void ResetToDeclaredDefaults() override
    {
        T::ResetToDeclaredDefaults();
        SetDefaultRoot();
    }
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        MixinUndo::ScopedGroup group(this->IsUndoEnabled(), new ComplexUndoWithLastEventName());
        if (const CSmartPtr<IZObject> root = m_pTransitionRoot)
            root->Delete();
        AutoZObjectDeleteComplexUndo deleteGroup(this);
        return T::Delete();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        MusicAwareCore::CopyTransitionRootTo(m_pTransitionRoot.Get(), in_pTarget);
        return true;
    }

protected:
    CSmartPtr<IZObject> m_pTransitionRoot;
    bool m_bTransitionFlag = true;

private:
    void SetDefaultRoot()
    {
        if (const CSmartPtr<IZObject> root = MusicAwareCore::MakeDefaultRoot(*this))
            SetTransitionRoot(root.Get());
    }
};
