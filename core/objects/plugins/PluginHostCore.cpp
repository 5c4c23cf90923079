#include "core/objects/plugins/PluginHostCore.h"

#include <charconv>
#include <string>

#include "base/data/IXmlReader.h"
#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/fs/File.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objectmodel/Platforms.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/plugins/IPluginMediaFile.h"
#include "core/objects/plugins/IZPluginMediaSource.h"
#include "core/objects/plugins/PluginMediaFolders.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/props/CProp.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IPresetManager.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/ALPluginInfo.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/bridges/IPluginBridge.h"

namespace
{
const ROString& DataFileName()
{
    static const ROString s_name("DataFileName");
    return s_name;
}

CProp* CurrentPlatformProp()
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance;
    if (!pGlobals)
        return nullptr;
    CProp& value =
        pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, CProp::PropType::Node, CProp::PropState::Enable);
    return value.IsPlaceholder() ? nullptr : &value;
}

GUID CurrentPlatform()
{
    return IProjectManager::m_pInstance ? GUID(IProjectManager::m_pInstance->CurrentPlatformGUID()) : GUID{};
}

// The plain name a plug-in gives for an imported file: its last path component, never one that
// names a folder.
bool MediaFileName(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_name)
{
    const std::wstring path(in_path.c_str());
    const std::size_t separator = path.find_last_of(L"\\/");
    const std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
    if (name.empty() || name == L"." || name == L"..")
        return false;
    out_name = name.c_str();
    return true;
}

bool IsReadableFile(const CStdStr<wchar_t>& in_path)
{
    const za::Path path(in_path);
    if (!path.IsFile())
        return false;
    za::File file;
    return file.Open(path, DvOpenMode_Read, 0) == DV_Success;
}

// Whether the text is the content of one element: the kept plug-in data must never break the
// document it is written into.
bool IsWellFormedContent(const CStdStr<wchar_t>& in_text)
{
    const std::string doc = "<PluginData>" + za::WideToUtf8(in_text.c_str(), in_text.size()) + "</PluginData>";
    za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
    int depth = 0;
    while (reader.Read())
    {
        const int type = reader.GetNodeType();
        if (type == za::XmlNode_Element && !reader.IsEmptyElement())
            ++depth;
        else if (type == za::XmlNode_EndElement && --depth == 0)
            return !reader.Read() && reader.IsEof();
    }
    return false;
}

std::uint32_t LengthOf(const CStdStr<wchar_t>& in_text)
{
    return static_cast<std::uint32_t>(in_text.size());
}

IZObject* ChildAt(const IZObject& in_self, std::uint32_t in_uIndex)
{
    const std::vector<IZObject*>& children = in_self.GetChildList();
    return in_uIndex < children.size() ? children[in_uIndex] : nullptr;
}

bool IsMediaChild(const IZObject* in_pChild)
{
    return in_pChild &&
           (in_pChild->GetType() == ZObjectType_AudioFileSource || in_pChild->GetType() == ZObjectType_PluginMediaSource);
}

// A new audio source of the plug-in, holding the file; null without a repository.
CSmartPtr<IZObject> NewAudioSource(IZObject& io_plugin, const CStdStr<wchar_t>& in_path)
{
    CSmartPtr<IZObject> source;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return source;
    source.Attach(pRepository->CreateObject(ZObjectType_AudioFileSource, 0, GUID{}, io_plugin.GetCreationFlags()));
    if (!source)
        return source;
    if (auto* pFile = dynamic_cast<IPluginMediaFile*>(source.Get()))
    {
        // Attaching is part of the creation, not a step of its own.
        IUndoMgr* pUndo = IUndoMgr::m_instance;
        if (pUndo)
            pUndo->SuspendRecording(false);
        pFile->AttachToPlugin(&io_plugin);
        if (pUndo)
            pUndo->SuspendRecording(true);
        pFile->SetMediaFile(in_path);
    }
    ObjectName::GiveValidName(source.Get(), false, false);
    return source;
}
} // namespace

PluginHostCore::~PluginHostCore()
{
    DestroyBridge();
}

void PluginHostCore::DestroyBridge()
{
    if (!m_pBridge)
        return;
    if (m_bListening)
    {
        if (CProp* pPlatform = CurrentPlatformProp())
            pPlatform->UnRegister(PropFuncPtrType::Method<&PluginHostCore::OnCurrentPlatformChanged>(this));
        m_bListening = false;
    }
    IPluginBridge* pBridge = m_pBridge;
    m_pBridge = nullptr;
    delete pBridge;
}

bool PluginHostCore::CreatePluginInstance(bool in_bFromCopy, IPluginHost& io_host, IPluginHostPropertySet& io_set)
{
    // A copy target may already hold an instance: it never leaks and never stays registered.
    DestroyBridge();
    const bool bLoading = (m_self.GetStateFlags() & IPropertySet::State_Loading) != 0;
    PluginInfo* pInfo = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(m_classId & ~0xFu) : nullptr;
    if (!pInfo)
    {
        m_self.SetClassId(m_classId);
        if (!in_bFromCopy && bLoading)
            ObjectLoadLog::LogPluginNotFound(&m_self, m_pluginName);
        return false;
    }
    m_pluginName = pInfo->Name();
    m_pBridge = pInfo->CreateAudioPlugin(io_host, io_set);
    // The type key is set in every case, so the object keeps its plug-in's defaults even when no
    // instance could be made.
    m_self.SetClassId(m_classId);
    if (!m_pBridge)
        return false;
    const bool bResetToDefaults = !bLoading && !in_bFromCopy;
    if (bResetToDefaults)
        m_self.ResetToDeclaredDefaults();
    m_pBridge->Initialize(bResetToDefaults);
    if (CProp* pPlatform = CurrentPlatformProp())
    {
        pPlatform->Register(PropFuncPtrType::Method<&PluginHostCore::OnCurrentPlatformChanged>(this), false);
        m_bListening = true;
    }
    return true;
}

void PluginHostCore::OnCurrentPlatformChanged(CProp&)
{
    const GUID platform = CurrentPlatform();
    if (m_pBridge && !(platform == GUID{}))
        m_pBridge->OnPlatformSwitched(platform);
}

void PluginHostCore::InvalidateMedia()
{
    NotifyHelper::FireCacheChanged();
    MediaIdInvalidation::InvalidateObjectsMediaIDs({&m_self});
}

void PluginHostCore::InvalidateMediaNowOrLater()
{
    if (m_self.GetStateFlags() & IPropertySet::State_SettingValue)
        m_bMediaInvalidationPending = true;
    else
        InvalidateMedia();
}

bool PluginHostCore::SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value,
                              FunctionRef<bool()> in_setBelow)
{
    const CSmartPtr<IZObject> hold(&m_self);
    if (m_self.HasProperty(in_key.name))
    {
        za::Variant current;
        if (m_self.GetValue(in_key, current) && current == in_value)
            return true;
    }
    if (m_self.GetStateFlags() & IPropertySet::State_Loading)
    {
        // Without a plug-in its declarations may be missing: the stored value is kept anyway.
        if (m_pBridge)
            return in_setBelow();
        m_self.PushStateFlags(IPropertySet::State_CreateOnDemand);
        const bool bResult = in_setBelow();
        m_self.PopStateFlags(IPropertySet::State_CreateOnDemand);
        return bResult;
    }
    CStdStr<wchar_t> name;
    name.Format(StringHelp::Localize(L"Change %s").c_str(), m_self.GetDisplayName(in_key.name).c_str());
    AutoComplexUndo group(name.c_str(), true);
    group.Open(nullptr);
    const bool bResult = in_setBelow();
    if (bResult && m_pBridge)
    {
        m_pBridge->OnPropertyValueChanged(in_key.platform, in_key.name);
        InvalidateMediaNowOrLater();
    }
    return bResult;
}

void PluginHostCore::OnReferenceChanged(const PropertyDescriptor& in_key)
{
    if ((m_self.GetStateFlags() & IPropertySet::State_NotificationsOff) || !m_pBridge)
        return;
    m_pBridge->OnPropertyValueChanged(in_key.platform, in_key.name);
    InvalidateMediaNowOrLater();
}

void PluginHostCore::OnStateFlagsLeft(std::uint32_t in_bits)
{
    if ((in_bits & IPropertySet::State_SettingValue) && m_bMediaInvalidationPending)
    {
        m_bMediaInvalidationPending = false;
        InvalidateMedia();
    }
}

void PluginHostCore::NotifyPluginDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified)
{
    if (m_self.IsTemporary() || (m_self.GetStateFlags() & IPropertySet::State_Loading))
        return;
    const CSmartPtr<IZObject> hold(&m_self);
    PluginNotifications::PluginNotifyParam param(PluginNotifications::rosPluginDataChanged);
    param.m_pObject = &m_self;
    param.m_pBridge = m_pBridge;
    param.m_uDataId = in_uDataId;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Notify(PluginNotifications::rosPlugin, &param);
    MediaIdInvalidation::InvalidateObjectsMediaIDs({&m_self});
    if (in_bMarkModified)
        m_self.MarkModified();
}

CStdStr<wchar_t> PluginHostCore::CompleteDisplayName(const ROString& in_name, const CStdStr<wchar_t>& in_described) const
{
    CStdStr<wchar_t> name = in_described;
    if (name.empty() && m_pBridge)
        m_pBridge->DisplayNameForProp(in_name, name);
    if (name.empty())
        name = CStdStr<wchar_t>(za::Utf8ToWide(in_name.c_str()).c_str());
    return name;
}

bool PluginHostCore::CompleteValueDisplayNames(const ROString& in_name,
                                               std::vector<IPropertySet::ValueDisplayName>& io_names,
                                               std::size_t in_uCountBefore, bool in_bDescribed) const
{
    if (io_names.size() != in_uCountBefore || !m_pBridge)
        return in_bDescribed;
    CStdStr<wchar_t> answer;
    if (!m_pBridge->ValueDisplayNamesForProp(in_name, answer))
        return in_bDescribed;
    return ParseValueDisplayNames(answer, io_names);
}

bool PluginHostCore::ParseValueDisplayNames(const CStdStr<wchar_t>& in_text,
                                            std::vector<IPropertySet::ValueDisplayName>& io_names)
{
    const std::wstring text(in_text.c_str());
    std::size_t position = 0;
    while (position < text.size())
    {
        const std::size_t colon = text.find(L':', position);
        if (colon == std::wstring::npos)
            return false;
        std::size_t comma = text.find(L',', colon + 1);
        if (comma == std::wstring::npos)
            comma = text.size();
        const std::wstring valueText = text.substr(position, colon - position);
        const std::wstring name = text.substr(colon + 1, comma - colon - 1);
        if (name.empty())
            return false;
        // The whole value text must be a number; plug-ins answer in the C locale.
        std::string digits;
        for (wchar_t c : valueText)
        {
            if (c > 0x7F)
                return false;
            digits.push_back(static_cast<char>(c));
        }
        double value = 0.0;
        const auto [pEnd, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || pEnd != digits.data() + digits.size())
            return false;
        io_names.emplace_back(za::Variant(value), CStdStr<wchar_t>(name.c_str()));
        position = comma + 1;
    }
    return true;
}

bool PluginHostCore::LoadPluginData(za::IXmlReader& io_reader)
{
    if (m_pBridge)
        return m_pBridge->Load(io_reader);
    io_reader.ReadInnerXml(m_pluginData);
    return true;
}

bool PluginHostCore::SavePluginData(za::IXmlWriter& io_writer)
{
    if (m_pBridge)
        return m_pBridge->Save(io_writer);
    if (m_pluginData.empty() || !IsWellFormedContent(m_pluginData))
        return false;
    io_writer.WriteRaw(m_pluginData);
    return true;
}

bool PluginHostCore::CopyPluginTo(PluginHostCore& io_target, IPluginHost& io_targetHost,
                                  IPluginHostPropertySet& io_targetSet)
{
    io_target.m_classId = m_classId;
    io_target.m_pluginName = m_pluginName;
    io_target.CreatePluginInstance(true, io_targetHost, io_targetSet);
    if (!m_pBridge)
    {
        io_target.m_pluginData = m_pluginData;
        return true;
    }
    return m_pBridge->CopyInto(io_target.m_pBridge);
}

bool PluginHostCore::SetMediaSource(const CStdStr<wchar_t>& in_path, std::uint32_t in_uIndex, bool in_bReplace)
{
    const CSmartPtr<IZObject> hold(&m_self);
    const bool bCapable = PluginHelpers::GetPluginCapability(dynamic_cast<IPlugin*>(&m_self), CurrentPlatform(),
                                                             ALPluginInfo::CanReferenceSourceFile);
    CStdStr<wchar_t> stored;
    // A media source names its file relative to the plug-in's originals folder.
    CStdStr<wchar_t> fileName;
    if (!in_path.empty())
    {
        AudioFilesManager* pFiles = AudioFilesManager::m_pInstance;
        // The plug-in's folder name comes from its description: nothing is written where it
        // would lead out of the plug-ins' folder.
        if (!MediaFileName(in_path, fileName) || !IsReadableFile(in_path) || !pFiles ||
            PluginMediaFolders::GetRelativeFolder(m_classId).empty())
            return false;
        // AddFile keeps the target inside the plug-in's originals folder.
        if ((in_bReplace || !pFiles->DoesOriginalFileExist(fileName, m_classId)) &&
            pFiles->AddFile(in_path, fileName, m_classId, false, nullptr) != AudioFilesManager::AudioFileError_None)
            return false;
        stored = AudioFilesFinder::GetOriginalPath(m_classId) + fileName;
    }

    if (IZObject* pChild = ChildAt(m_self, in_uIndex))
    {
        const CSmartPtr<IZObject> child(pChild);
        if (bCapable && child->GetType() == ZObjectType_AudioFileSource)
        {
            if (auto* pFile = dynamic_cast<IPluginMediaFile*>(child.Get()))
            {
                pFile->AttachToPlugin(&m_self);
                pFile->SetMediaFile(stored);
            }
            ObjectName::GiveValidName(child.Get(), false, false);
        }
        else if (bCapable)
        {
            // The new audio source takes the replaced child's place.
            CSmartPtr<IZObject> source = NewAudioSource(m_self, stored);
            if (!source)
                return false;
            child->Delete();
            m_self.AddChild(source.Get());
            const std::uint32_t last = m_self.GetChildIndex(source.Get());
            if (last != in_uIndex && last < m_self.GetChildCount())
                m_self.MoveChild(static_cast<int>(last), static_cast<int>(in_uIndex), true);
        }
        else
        {
            if (!child->SetValue(PropertyDescriptor(GUID{}, DataFileName()), za::Variant(fileName.c_str())) &&
                in_bReplace)
                NotifyPluginMediaChanged();
            ObjectName::GiveValidName(child.Get(), false, false);
        }
        return true;
    }

    if (bCapable)
    {
        AutoComplexUndo group(StringHelp::Localize(L"Set Source File").c_str());
        group.Open(nullptr);
        CSmartPtr<IZObject> source = NewAudioSource(m_self, stored);
        if (source)
            m_self.AddChild(source.Get());
        return true;
    }
    IDataManager* pRepository = IDataManager::Get();
    CSmartPtr<IZObject> media;
    if (pRepository)
        media.Attach(pRepository->CreateObject(ZObjectType_PluginMediaSource, 0, GUID{}, m_self.GetCreationFlags()));
    if (!media)
        return true;
    // The plug-in's class id chooses the file's folder; the media source keeps its own type.
    if (auto* pMedia = dynamic_cast<IZPluginMediaSource*>(media.Get()))
        pMedia->SetParentPluginID(m_classId);
    ObjectName::GiveValidName(media.Get(), false, false);
    m_self.AddChild(media.Get());
    media->SetValue(PropertyDescriptor(GUID{}, DataFileName()), za::Variant(fileName.c_str()));
    return true;
}

void PluginHostCore::RemoveMediaSource(std::uint32_t in_uIndex)
{
    if (IZObject* pChild = ChildAt(m_self, in_uIndex))
    {
        const CSmartPtr<IZObject> child(pChild);
        child->Delete();
    }
}

std::uint32_t PluginHostCore::GetMediaSourceFileName(CStdStr<wchar_t>& out_text, std::uint32_t in_uIndex) const
{
    const auto* pFile = dynamic_cast<const IManagedFile*>(ChildAt(m_self, in_uIndex));
    if (!pFile)
        return 0;
    out_text = za::Path(pFile->GetStoredPath()).GetFileName();
    return LengthOf(out_text);
}

std::uint32_t PluginHostCore::GetMediaSourceOriginalPath(CStdStr<wchar_t>& out_text, std::uint32_t in_uIndex) const
{
    const auto* pFile = dynamic_cast<const IManagedFile*>(ChildAt(m_self, in_uIndex));
    if (!pFile)
        return 0;
    out_text = pFile->GetOriginalFilePath();
    return LengthOf(out_text);
}

std::uint32_t PluginHostCore::GetConvertedFilePath(CStdStr<wchar_t>& out_text, const GUID& in_platform,
                                                   std::uint32_t in_uIndex) const
{
    const auto* pFile = dynamic_cast<const IManagedFile*>(ChildAt(m_self, in_uIndex));
    if (!pFile)
        return 0;
    out_text = pFile->GetConvertedFilePath(in_platform, AudioFilesFinder::AudioFileType_Converted,
                                           IManagedFile::ConvertedFilePath_Full);
    return LengthOf(out_text);
}

void PluginHostCore::NotifyPluginMediaChanged()
{
    if (m_pBridge)
        m_pBridge->OnMediaListChanged();
}

std::uint32_t PluginHostCore::GetOriginalDirectory(CStdStr<wchar_t>& out_text) const
{
    out_text.clear();
    if (!PluginMediaFolders::GetRelativeFolder(m_classId).empty())
        out_text = AudioFilesFinder::GetOriginalPath(m_classId);
    return LengthOf(out_text);
}

std::uint32_t PluginHostCore::GetConvertedDirectory(CStdStr<wchar_t>& out_text, const GUID& in_platform) const
{
    out_text.clear();
    if (!PluginMediaFolders::GetRelativeFolder(m_classId).empty())
        out_text = AudioFilesFinder::GetPath(m_classId, in_platform, false);
    return LengthOf(out_text);
}

void PluginHostCore::OnChildChanged(IZObject* in_pChild)
{
    if (IsMediaChild(in_pChild))
        NotifyPluginMediaChanged();
}

bool PluginHostCore::AnnouncesCreation(const IZObject& in_object)
{
    const bool bPreset = IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(&in_object);
    return !in_object.IsTemporary() && !bPreset && !(in_object.GetStateFlags() & IPropertySet::State_NotificationsOff);
}

void PluginHostCore::LogNotInstalled(const char* in_szMessageId, IZObject* in_pObject,
                                     const CStdStr<wchar_t>& in_pluginName)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    Add(in_szMessageId, {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pObject, false), Text(in_pluginName)});
}
