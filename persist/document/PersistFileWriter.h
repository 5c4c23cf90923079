#pragma once
#include <memory>

#include "base/data/XmlTextWriterLite.h"
#include "core/objectmodel/RefCountBase.h"
#include "persist/document/IPersistFileWriter.h"
#include "persist/service/IZorrinDocumentWriter.h"

class PersistFileWriter : public RefCountBase<IPersistFileWriter>, public IZorrinDocumentWriter
{
public:
    explicit PersistFileWriter(const CStdStr<wchar_t>& in_path);

    PersistResult Open(const DocumentInfo& in_info, bool in_bLegacySchema) override;
    PersistResult Write(const ElementGroups& in_groups) override;
    int Close() override;

    za::IXmlWriter* GetXmlWriter() override { return m_pWriter.get(); }
    CStdStr<wchar_t> GetFilePath() const override { return m_path; }

protected:
    ~PersistFileWriter() override;
    void OnFinalRelease() override;

private:
    PersistResult WriteGroups(const ElementGroups& in_groups);

    CStdStr<wchar_t> m_path;
    // Writes a unique temporary file beside the target, which replaces the target on commit.
    std::unique_ptr<XmlTextWriterLite> m_pWriter;
    bool m_bWritten = false;
    bool m_bLegacySchema = false;
};
