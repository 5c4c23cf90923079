#include "persist/handlers/SourceElements.h"

#include <cstdio>
#include <optional>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objects/media/AudioSourcesHelpers.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/media/IMidiSource.h"
#include "persist/handlers/MediaIdLists.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
void WriteSourceTextElement(const char* in_szElement, const CStdStr<wchar_t>& in_text, IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(in_szElement, za::XmlElementType_Members);
    writer.WriteString(in_text);
    writer.WriteEndElement();
}

// The element's text, the reader past it; XmlError (reported) when the document ends first.
PersistResult ReadSourceText(IZorrinDocumentReader* in_pReader, CStdStr<wchar_t>& out_text)
{
    const std::optional<std::string> text = PersistXml::ReadElementText(*in_pReader->GetXmlReader());
    if (!text)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    out_text = PersistXml::WideFromXml(text->c_str());
    return PersistResult::Ok;
}

void ReportUnsafeSourcePath(const IZObject& in_source, const CStdStr<wchar_t>& in_path)
{
    const std::string name = za::WideToUtf8(in_source.GetName().c_str(), in_source.GetName().size());
    const std::string path = za::WideToUtf8(in_path.c_str(), in_path.size());
    std::fprintf(stderr,
                 "persistence: the source '%s' names the file '%s' outside its originals folder; the path is "
                 "kept as written and no file is read through it\n",
                 name.c_str(), path.c_str());
}
} // namespace

namespace SourceElements
{
PersistResult LoadLanguage(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pSource = dynamic_cast<IAudioSourceBase*>(in_pObject);
    if (pSource == nullptr)
        return PersistResult::InvalidObject;
    CStdStr<wchar_t> name;
    const PersistResult read = ReadSourceText(in_pReader, name);
    if (IsPersistFailure(read))
        return read;
    // No language written: the source keeps the one it has.
    if (!name.empty())
        pSource->SetLanguage(name);
    return PersistResult::Consumed;
}

PersistResult SaveLanguage(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pSource = dynamic_cast<IAudioSourceBase*>(in_pObject);
    if (pSource == nullptr)
        return PersistResult::InvalidObject;
    const CStdStr<wchar_t>& name = pSource->GetLanguageName();
    if (!name.empty())
        WriteSourceTextElement("Language", name, in_pWriter);
    return PersistResult::Consumed;
}

PersistResult LoadSourceFile(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pAudio = dynamic_cast<IAudioSource*>(in_pObject);
    auto* pMidi = dynamic_cast<IMidiSource*>(in_pObject);
    if (pAudio == nullptr && pMidi == nullptr)
        return PersistResult::InvalidObject;
    CStdStr<wchar_t> path;
    const PersistResult read = ReadSourceText(in_pReader, path);
    if (IsPersistFailure(read))
        return read;
    if (path.empty())
        return PersistResult::Consumed;
    if (!AudioSourcesHelpers::IsSafeSourceFilePath(path))
        ReportUnsafeSourcePath(*dynamic_cast<IZObject*>(in_pObject), path);
    if (pAudio)
        pAudio->SetSourceFile(path, false);
    else
        pMidi->SetSourceFile(path, false);
    return PersistResult::Consumed;
}

PersistResult SaveSourceFile(const char* in_szElement, IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pFile = dynamic_cast<IManagedFile*>(in_pObject);
    if (pFile == nullptr)
        return PersistResult::InvalidObject;
    const CStdStr<wchar_t> path = pFile->GetStoredPath();
    if (!path.empty())
        WriteSourceTextElement(in_szElement, path, in_pWriter);
    return PersistResult::Consumed;
}

PersistResult LoadMediaIds(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pFile = dynamic_cast<IManagedFile*>(in_pObject);
    if (pFile == nullptr)
        return PersistResult::InvalidObject;
    return MediaIdLists::LoadMediaIdList(*pFile, dynamic_cast<IZObject*>(in_pObject), in_pReader);
}

PersistResult SaveMediaIds(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    auto* pFile = dynamic_cast<IManagedFile*>(in_pObject);
    if (pFile == nullptr)
        return PersistResult::InvalidObject;
    return MediaIdLists::SaveMediaIdList(*pFile, in_pWriter);
}
} // namespace SourceElements
