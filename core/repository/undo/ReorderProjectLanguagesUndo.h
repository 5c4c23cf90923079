#pragma once
// The order of the project's languages, over the project interface T that instantiates it:
// T has GetLanguageIDs(std::vector<std::uint32_t>&) (appends) and
// ReorderLanguages(const std::vector<std::uint32_t>&) (bool: false when refused, or nothing).
#include <cstdint>
#include <vector>

#include "base/strings/DisplayText.h"
#include "core/repository/undo/TypedObjectUndo.h"

template <class T>
class ReorderProjectLanguagesUndo : public SimpleAttributeUndo<T, std::vector<std::uint32_t>>
{
public:
    // Named "Reorder Languages".
    ReorderProjectLanguagesUndo(const T* in_pProject, const std::vector<std::uint32_t>& in_previousOrder)
        : SimpleAttributeUndo<T, std::vector<std::uint32_t>>(in_pProject, in_previousOrder)
    {
        this->m_name = StringHelp::Localize(L"Reorder Languages");
    }

    // False, keeping its order, when the project is gone or refuses the order.
    bool Swap() override
    {
        CSmartPtr<T> project = this->GetObjectW();
        if (!project)
            return false;
        std::vector<std::uint32_t> current;
        project->GetLanguageIDs(current);
        if (!UndoSetterSucceeded([&] { return project->ReorderLanguages(this->m_otherValue); }))
            return false;
        this->m_otherValue = std::move(current);
        return true;
    }
};
