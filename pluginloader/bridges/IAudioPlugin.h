#pragma once
// The operations every old-interface plug-in object implements. A library of
// the old interface exports DvCreatePlugin (company id, plug-in id), which
// returns a new plug-in object or null.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/OldPluginPlatform.h"
#include "pluginloader/bridges/OldPluginServices.h"
#include "pluginloader/bridges/OldPluginUndo.h"
#include "pluginloader/bridges/OldPluginXml.h"

namespace DV::Zorrin
{
class IPluginMediaConverter;

// One control of a plug-in dialog and the property it shows. A table ends at
// the first entry with id 0 or no name.
struct PluginDialogTableEntry
{
    std::uint32_t m_uControlId;
    const char16_t* m_pszPropertyName;
};

class IAudioPlugin : public IPluginBase
{
public:
    virtual void SetPluginPropertySet(IPluginPropertySet* in_pPropertySet) = 0;
    virtual void AttachObjectStore(IPluginObjectStore* in_pStore) = 0;
    virtual void AttachObjectMedia(IPluginObjectMedia* in_pMedia) = 0;
    virtual bool QueryFlag() = 0;
    // Give every property its default value.
    virtual void ResetToDefaults() = 0;
    // The owning plug-in object is being deleted from the project.
    virtual void Delete() = 0;
    virtual bool Load(IXmlTextReader* in_pReader) = 0;
    virtual bool Save(IXmlTextWriter* in_pWriter) = 0;
    // Copies this plug-in's private state into another instance of it.
    virtual bool CopyInto(IAudioPlugin* in_pTarget) = 0;
    virtual void OnPlatformSwitched(const DvPluginGuid& in_platform) = 0;
    virtual void OnPropertyValueChanged(const DvPluginGuid& in_platform, const char16_t* in_pszName) = 0;
    // The property set is valid for the call only.
    virtual void OnInnerPropertyValueChanged(IPluginPropertySet* in_pInner, const DvPluginGuid& in_platform,
                                             const char16_t* in_pszName) = 0;
    virtual void NotifyInnerObjectAddedRemoved(IPluginPropertySet* in_pInner, std::uint32_t in_uIndex,
                                               std::int32_t in_iOperation) = 0;
    virtual void OnMediaListChanged() = 0;
    virtual bool WriteBankParameterBlock(const DvPluginGuid& in_platform, IWriteData* in_pWriter) = 0;
    virtual bool GetPluginData(const DvPluginGuid& in_platform, std::uint16_t in_uDataId, IWriteData* in_pWriter) = 0;
    virtual ModuleHandle GetResourceHandle() = 0;
    virtual bool GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId,
                           const PluginDialogTableEntry*& out_pTable) = 0;
    virtual bool WindowProc(std::int32_t in_iKind, WindowHandle in_hWindow, std::uint32_t in_uMessage,
                            std::uint64_t in_wParam, std::int64_t in_lParam, std::int64_t& out_lResult) = 0;
    // Buffer sizes count UTF-16 units.
    virtual bool DisplayNameForProp(const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t in_uSize) = 0;
    virtual bool ValueDisplayNamesForProp(const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t in_uSize) = 0;
    virtual bool Help(WindowHandle in_hWindow, std::int32_t in_iKind, const char16_t* in_pszLanguage) = 0;
    virtual void PassData(std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird, bool in_bFlag) = 0;
    virtual IPluginMediaConverter* GetMediaConverter() = 0;
    // Keeps the next operation in its place; the host never calls it.
    virtual void Reserved() = 0;
    virtual bool QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum) = 0;

protected:
    ~IAudioPlugin() = default;
};
} // namespace DV::Zorrin
