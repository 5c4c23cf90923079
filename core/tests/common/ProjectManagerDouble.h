#pragma once
// The project manager as most tests need it: installed as the instance for its lifetime (the one
// before it comes back afterwards), with a settable project and current platform. Tests derive
// from it to answer what else their code asks.
#include "core/project/IProjectManager.h"

namespace ktest
{
class ProjectManagerDouble : public IProjectManager
{
public:
    ProjectManagerDouble() : m_pPrevious(m_pInstance) { m_pInstance = this; }
    explicit ProjectManagerDouble(IZProject* in_pProject) : ProjectManagerDouble() { m_pProject = in_pProject; }
    ~ProjectManagerDouble() override { m_pInstance = m_pPrevious; }
    ProjectManagerDouble(const ProjectManagerDouble&) = delete;
    ProjectManagerDouble& operator=(const ProjectManagerDouble&) = delete;

    IZProject* GetProject() const override { return m_pProject; }
    CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid&) const override { return {}; }
    DV::ZorrinAuthoringAPI::DvGuid CurrentPlatformGUID() const override { return m_platform; }
    void SetCurrentPlatformGUID(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) override { m_platform = in_platform; }

    IZProject* m_pProject = nullptr;
    GUID m_platform{};

private:
    IProjectManager* m_pPrevious;
};
} // namespace ktest
