#pragma once
#include <memory>
#include <string>

#include "base/data/XmlReader.h"
#include "base/fs/Path.h"
#include "core/objectmodel/RefCountBase.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/service/IZorrinDocumentReader.h"

class DocumentReadAhead;

class PersistFileReader : public RefCountBase<IPersistFileReader>, public IZorrinDocumentReader
{
public:
    // Open takes the document from the read-ahead when it was parsed there (and the file has not
    // changed since), else reads the file.
    explicit PersistFileReader(const CStdStr<wchar_t>& in_path, std::shared_ptr<DocumentReadAhead> in_pReadAhead = nullptr);

    PersistResult Open() override;
    PersistResult Read(ElementGroups& io_groups, bool in_bCheckSchemaVersion) override;
    int Close() override;
    PersistResult GetLoadError(LoadError& out_error) override;
    const DocumentInfo* GetDocumentInfo() override { return &m_info; }

    za::XmlReader* GetXmlReader() override { return m_pReader.get(); }
    void SetLoadError(const LoadError& in_error) override { m_error = in_error; }

    // The result of a failed validation by the validator's kind: 7 (the document breaks the
    // schema) ValidationFailed, 1 and 3 (the schema cannot be used) SchemaUnusable, any other
    // (the document cannot be parsed) XmlError.
    static PersistResult ValidationFailureResult(std::int32_t in_kind);

protected:
    ~PersistFileReader() override;
    void OnFinalRelease() override;

private:
    PersistResult CheckSchema(bool in_bCheckSchemaVersion);
    PersistResult LoadGroups(ElementGroups& io_groups);

    za::Path m_path;
    std::shared_ptr<DocumentReadAhead> m_pReadAhead;
    std::unique_ptr<za::XmlReader> m_pReader;
    DocumentInfo m_info;
    // The root's "SchemaVersion" read by the last successful Open; empty without one.
    std::string m_schemaVersion;
    LoadError m_error;
};
