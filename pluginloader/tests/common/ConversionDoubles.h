#pragma once
// Test doubles for conversions: a source context with fixed answers, a text
// sink, a property view, a recording progress, and a scratch folder.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/data/Variant.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "pluginloader/conversion/ConversionContext.h"

namespace test
{
class FakeSourceContext : public SourceContext
{
public:
    bool IsDefault() const override { return m_bDefault; }
    float GetDownmixNormalizationGain() const override { return m_fDownmix; }
    float GetLoudnessNormalizationGain() const override
    {
        ++m_iLoudnessQueries;
        return m_fLoudness;
    }
    void GetAnalyzedEnvelope(std::uint32_t in_uResolution, std::vector<DvFileParser::EnvelopePoint>& out_points,
                             float& out_fPeak) const override
    {
        ++m_iEnvelopeQueries;
        m_uLastResolution = in_uResolution;
        out_points = m_points;
        out_fPeak = m_fPeak;
    }
    std::uint32_t GetAnalysisDataTypes() const override { return m_uTypes; }
    za::Path GetSourceFilePath() const override { return m_source; }
    const DvPluginGuid& GetPlatformID() const override { return m_platform; }
    const BasePlatformID& GetBasePlatformID() const override { return m_basePlatform; }

    bool m_bDefault = false;
    float m_fDownmix = 0.5f;
    float m_fLoudness = 2.0f;
    std::vector<DvFileParser::EnvelopePoint> m_points;
    float m_fPeak = 0.25f;
    std::uint32_t m_uTypes = 3;
    za::Path m_source;
    DvPluginGuid m_platform{7};
    BasePlatformID m_basePlatform{8};
    mutable int m_iLoudnessQueries = 0;
    mutable int m_iEnvelopeQueries = 0;
    mutable std::uint32_t m_uLastResolution = 0;
};

class TextSink : public IWriteString
{
public:
    void WriteString(const wchar_t* in_pBegin, const wchar_t* in_pEnd) override
    {
        m_texts.emplace_back(in_pBegin, in_pEnd);
    }
    std::vector<std::wstring> m_texts;
};

class FakeProperties : public IReadWriteProperties
{
public:
    bool GetValue(const ROString& in_name, za::Variant& out_value) override
    {
        auto it = m_values.find(in_name.c_str());
        if (it == m_values.end())
            return false;
        out_value = it->second;
        return true;
    }
    bool SetValue(const ROString& in_name, const za::Variant& in_value) override
    {
        m_values[in_name.c_str()] = in_value;
        return true;
    }
    std::map<std::string, za::Variant> m_values;
};

class RecordingProgress : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t* in_szName) override { m_calls.push_back(L"name:" + std::wstring(in_szName)); }
    void ClearCurrentOperationName() override { m_calls.push_back(L"clear"); }
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override
    {
        m_calls.push_back(L"range:" + std::to_wstring(in_uLow) + L"-" + std::to_wstring(in_uHigh));
    }
    void NotifyProgress(std::uint32_t in_uPosition) override { m_calls.push_back(L"at:" + std::to_wstring(in_uPosition)); }
    bool IsCancelled() override
    {
        m_calls.push_back(L"cancelled?");
        return m_bCancelled;
    }
    void ErrorMessage(const wchar_t* in_szMessage, int in_iSeverity) override
    {
        m_calls.push_back(L"error:" + std::wstring(in_szMessage) + L"/" + std::to_wstring(in_iSeverity));
    }
    std::vector<std::wstring> m_calls;
    bool m_bCancelled = false;
};

// A new folder under /tmp, removed with its files at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        char name[] = "/tmp/zorrin-loader-XXXXXX";
        m_folder = ::mkdtemp(name) ? name : "";
    }
    ~ScratchFolder()
    {
        for (const std::string& file : m_files)
            ::unlink(file.c_str());
        ::rmdir(m_folder.c_str());
    }
    std::string File(const std::string& in_name)
    {
        m_files.push_back(m_folder + "/" + in_name);
        return m_files.back();
    }
    static std::vector<std::uint8_t> Read(const std::string& in_path)
    {
        std::vector<std::uint8_t> bytes;
        if (std::FILE* pFile = std::fopen(in_path.c_str(), "rb"))
        {
            int c;
            while ((c = std::fgetc(pFile)) != EOF)
                bytes.push_back(static_cast<std::uint8_t>(c));
            std::fclose(pFile);
        }
        return bytes;
    }
    static void Write(const std::string& in_path, const std::vector<std::uint8_t>& in_bytes)
    {
        std::FILE* pFile = std::fopen(in_path.c_str(), "wb");
        // An empty vector's data may be null, which fwrite must not be given.
        if (!in_bytes.empty())
            std::fwrite(in_bytes.data(), 1, in_bytes.size(), pFile);
        std::fclose(pFile);
    }
    static za::Path PathOf(const std::string& in_native)
    {
        return za::Path(CStdStr<wchar_t>(za::Utf8ToWide(in_native)));
    }

private:
    std::string m_folder;
    std::vector<std::string> m_files;
};
} // namespace test
