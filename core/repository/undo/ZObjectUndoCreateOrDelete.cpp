#include "core/repository/undo/ZObjectUndoCreateOrDelete.h"

#include "core/repository/undo/UndoHelpers.h"

namespace
{
constexpr std::uint32_t kRegistrationCounter = 0;

// Keeps the repository from registering what is created in its scope, also
// when an exception leaves it.
class SuspendedRegistration
{
public:
    explicit SuspendedRegistration(IDataManager& io_repository) : m_repository(io_repository)
    {
        m_repository.IncrementCounter(kRegistrationCounter);
    }
    ~SuspendedRegistration() { m_repository.DecrementCounter(kRegistrationCounter); }
    SuspendedRegistration(const SuspendedRegistration&) = delete;
    SuspendedRegistration& operator=(const SuspendedRegistration&) = delete;

private:
    IDataManager& m_repository;
};
} // namespace

ZObjectUndoCreateOrDelete::ZObjectUndoCreateOrDelete(IZObject* in_pObject, Action in_eAction)
    : TypedObjectUndo<IZObject>(in_pObject), m_eAction(in_eAction)
{
    UndoHelpers::GetUndoName(in_pObject, in_eAction == Delete ? UndoHelpers::Delete : UndoHelpers::Create, m_name);
    if (in_pObject && in_pObject->GetShortIdMode() != IZObject::ShortId_None)
        m_uShortId = in_pObject->GetShortId(false);
    // The object being deleted may already be out of the repository's reach,
    // so the copy is taken from the object itself.
    if (in_eAction == Delete)
        CreateObjectCopy(in_pObject);
}

ZObjectUndoCreateOrDelete::~ZObjectUndoCreateOrDelete()
{
    if (m_copy)
        m_copy->Delete();
}

void ZObjectUndoCreateOrDelete::CreateObjectCopy(IZObject* in_pSource)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !in_pSource)
        return;
    SuspendedRegistration suspended(*pRepository);
    // A temporary copy records no undo and stays out of the registry: it
    // lives only in this event.
    CSmartPtr<IZObject> copy;
    copy.Attach(pRepository->CopyObject(in_pSource, in_pSource->GetCreationFlags() | IZObject::Creation_Temporary,
                                        true, GUID{}, 0, 0, false));
    if (m_copy)
        m_copy->Delete();
    m_copy = copy;
}

bool ZObjectUndoCreateOrDelete::DeleteObject()
{
    CSmartPtr<IZObject> object = GetObjectW();
    if (!object)
        return false;
    if (!m_copy)
        CreateObjectCopy(object.Get());
    if (!m_copy)
        return false;
    object->Delete();
    return true;
}

bool ZObjectUndoCreateOrDelete::CreateObject()
{
    IDataManager* pRepository = IDataManager::Get();
    if (!m_copy || !pRepository)
        return false;
    CSmartPtr<IZObject> created;
    created.Attach(pRepository->CopyObject(m_copy.Get(), m_copy->GetCreationFlags() & ~IZObject::Creation_Temporary,
                                           true, m_objectId, m_uShortId, 0, false));
    return static_cast<bool>(created);
}

bool ZObjectUndoCreateOrDelete::Undo()
{
    return m_eAction == Delete ? CreateObject() : DeleteObject();
}

bool ZObjectUndoCreateOrDelete::Redo()
{
    return m_eAction == Delete ? DeleteObject() : CreateObject();
}

bool ZObjectUndoCreateOrDelete::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}
