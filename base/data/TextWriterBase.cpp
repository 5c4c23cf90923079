#include "base/data/TextWriterBase.h"

namespace za
{
TextWriterBase::TextWriterBase()
{
    m_output.CreateBuffer();
}

TextWriterBase::TextWriterBase(const Path& in_path)
{
    if (in_path.IsEmpty() || SetFilePath(in_path))
        m_output.CreateBuffer();
}

TextWriterBase::~TextWriterBase() = default;

bool TextWriterBase::SetFilePath(const Path& in_path)
{
    return m_output.SetFilePath(in_path);
}

void TextWriterBase::SetHash(DV::FNVHash<DV::Hash32>* in_pHash)
{
    m_output.SetHash(in_pHash);
}

bool TextWriterBase::Commit()
{
    return m_output.Commit();
}

void TextWriterBase::Discard()
{
    m_output.Discard();
}

std::string_view TextWriterBase::GetPendingText() const
{
    return std::string_view(m_output.PendingData() ? m_output.PendingData() : "", m_output.PendingSize());
}

bool TextWriterBase::IsReady() const
{
    return m_output.HasBuffer();
}

XmlWriteReady TextWriterBase::GetReadyState() const
{
    return m_output.HasBuffer() ? XmlWriteReady_Ready : XmlWriteReady_NoOutput;
}

XmlWriteState TextWriterBase::GetWriteState() const
{
    return XmlWriteState_Writing;
}
} // namespace za
