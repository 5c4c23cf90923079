#pragma once
// The transition layer of music nodes: the node owns a tree of music transitions whose root
// folder it holds (the root's owner is the node; the rest hang under the root as children). A
// new node gets the root and, unless the class turns it off, one default transition; a loaded
// node without a tree gets an empty root. The tree is deleted with the node in one undo step
// and copied, re-targeted, with a deep copy of the node. Stands on the class built so far (T);
// the class interface declares IMusicTransitionAware (whose UsesTransitions the final class
// answers).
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

    void InitNewObject() override
    {
        T::InitNewObject();
        if (const CSmartPtr<IZObject> root = MusicAwareCore::CreateTransitionRoot(*this))
            SetTransitionRoot(root.Get());
        if (m_bCreateDefaultTransition)
            CreateDefaultTransition();
    }
    // A loaded node whose document held no tree gets an empty root, silently.
    void FireLoaded() override
    {
        if (!m_pTransitionRoot)
            if (const CSmartPtr<IZObject> root = MusicAwareCore::CreateTransitionRoot(*this))
                SetTransitionRoot(root.Get());
        T::FireLoaded();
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
    // A deep copy into a node of the same layer takes a re-targeted copy of the tree along.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        auto* pTarget = dynamic_cast<ZMusicTransitionAware*>(in_pTarget);
        if (in_bWithChildren && pTarget && m_pTransitionRoot)
            MusicAwareCore::CopyTransitionTree(*this, m_pTransitionRoot.Get(), *pTarget);
        return true;
    }

protected:
    // Adds the default transition under the root when the root is empty; nothing otherwise.
    void CreateDefaultTransition() { MusicAwareCore::CreateDefaultTransition(*this, m_pTransitionRoot.Get()); }

    CSmartPtr<IZObject> m_pTransitionRoot;
    // Whether a new node gets a default transition (the music track turns it off).
    bool m_bCreateDefaultTransition = true;
};
