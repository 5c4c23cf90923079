#pragma once
// The host services an old-interface plug-in reaches: its property set, the
// store of its inner objects and its media list. Text is UTF-16 (char16_t);
// buffer sizes count UTF-16 units.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/OldPluginPlatform.h"
#include "pluginloader/bridges/OldPluginUndo.h"

namespace DV::Zorrin
{
class IPluginPropertySet
{
public:
    // False (out_value untouched) when the property has no value.
    virtual bool GetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName, VARIANT& out_value) = 0;
    virtual bool SetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName, const VARIANT& in_value) = 0;
    virtual bool PropertyHasParamControl(const char16_t* in_pszName) = 0;
    virtual DvPluginGuid GetCurrentPlatform() = 0;
    virtual BasePlatformID GetCurrentBasePlatform() = 0;
    virtual BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() = 0;
    virtual DvPluginGuid GetAuthoringPlaybackPlatform() = 0;
    virtual void OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified) = 0;
    virtual bool CanRecordUndo() = 0;
    virtual IUndoManager* GetUndoManager() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual const DvPluginGuid& GetID() = 0;
    virtual void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                           DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult, char** out_pszError) = 0;

protected:
    ~IPluginPropertySet() = default;
};

class IPluginObjectStore
{
public:
    virtual bool InsertObjectAt(const char16_t* in_pszList, std::uint32_t in_uIndex, IPluginPropertySet* in_pObject) = 0;
    virtual bool RemoveObject(IPluginPropertySet* in_pObject) = 0;
    virtual IPluginPropertySet* GetObject(const char16_t* in_pszList, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t CountObjects(const char16_t* in_pszList) = 0;
    virtual IPluginPropertySet* CreateObject(const char16_t* in_pszClassName) = 0;
    virtual bool DeleteObject(IPluginPropertySet* in_pObject) = 0;
    virtual std::uint32_t CountLists() = 0;
    // The host's length of the name (in bytes of its UTF-8 form); the buffer
    // holds as much of the name as fits before a terminator.
    virtual std::uint32_t ListNameAt(std::uint32_t in_uIndex, char16_t* out_pBuffer, std::uint32_t in_uSize) = 0;

protected:
    ~IPluginObjectStore() = default;
};

class IPluginObjectMedia
{
public:
    virtual bool SetMediaSource(const char16_t* in_pszPath, std::uint32_t in_uIndex, bool in_bReplace) = 0;
    virtual std::uint32_t QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t in_uValue) = 0;
    virtual std::uint32_t GetMediaSourceCount() = 0;
    // Text results: the buffer holds as much as fits, always terminated; the
    // result is the host's (the full text's length).
    virtual std::uint32_t GetMediaSourceFileName(char16_t* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t GetOriginalFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t GetConvertedFilePath(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                               const DvPluginGuid& in_platform, std::uint32_t in_uIndex) = 0;
    virtual std::uint32_t MediaOperation(std::uint32_t in_uArgument) = 0;
    virtual std::uint32_t GetOriginalMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize) = 0;
    virtual std::uint32_t GetConvertedMediaFolder(char16_t* out_pBuffer, std::uint32_t in_uSize,
                                                  const DvPluginGuid& in_platform) = 0;

protected:
    ~IPluginObjectMedia() = default;
};
} // namespace DV::Zorrin
