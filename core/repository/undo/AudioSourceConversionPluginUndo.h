#pragma once
// The conversion plug-in of a conversion setting on one platform, over the conversion
// interface T and the plug-in interface P that instantiate it: T has
// GetConversionPlugin(platform) (a counted plug-in, empty for none) and
// SetConversionPlugin(platform, P*, bool deletePrevious) (bool: false when refused).
#include "base/strings/DisplayText.h"
#include "core/repository/undo/TypedObjectUndo.h"

template <class T, class P>
class AudioSourceConversionPluginUndo : public SimpleAttributeUndo<T, GUID>
{
public:
    // in_previousPlugin: the GUID of the plug-in replaced, null when there was none. Named
    // "Change Audio Format".
    AudioSourceConversionPluginUndo(const T* in_pConversion, const GUID& in_platform, const GUID& in_previousPlugin)
        : SimpleAttributeUndo<T, GUID>(in_pConversion, in_previousPlugin), m_platform(in_platform)
    {
        this->m_name = StringHelp::Localize(L"Change Audio Format");
    }

    // Sets the kept plug-in without deleting the one it replaces, whose GUID it keeps. False,
    // changing nothing, when the conversion is gone, the kept plug-in is gone (putting none
    // in its place would lose the platform's setting), or the setter refuses.
    bool Swap() override
    {
        CSmartPtr<T> conversion = this->GetObjectW();
        if (!conversion)
            return false;
        CSmartPtr<P> kept;
        if (!(this->m_otherValue == GUID{}))
        {
            kept = FindUndoObject<P>(this->m_otherValue);
            if (!kept)
                return false;
        }
        const auto current = conversion->GetConversionPlugin(m_platform);
        const GUID currentGuid = current ? current->GetGuid() : GUID{};
        if (!UndoSetterSucceeded([&] { return conversion->SetConversionPlugin(m_platform, kept.Get(), false); }))
            return false;
        this->m_otherValue = currentGuid;
        return true;
    }

    const GUID& GetPlatform() const { return m_platform; }

private:
    GUID m_platform;
};
