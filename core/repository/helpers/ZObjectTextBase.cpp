#include "core/repository/helpers/ZObjectTextBase.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectNameRules.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/notify/INotifyMgr.h"

namespace
{
ZObjectTextBase::DefaultZObjectTextValidator s_defaultZObjectTextValidator;

// The localised "None", made on first use and kept for the life of the program.
const CStdStr<wchar_t>& NoneText()
{
    static const CStdStr<wchar_t> s_text = StringHelp::Localize(L"None");
    return s_text;
}

CStdStr<wchar_t> WithName(const wchar_t* in_pszFormat, const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> text = StringHelp::Localize(in_pszFormat);
    const std::size_t at = text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        text.replace(at, 3, in_name);
    return text;
}

GUID GuidOf(const IZObject* in_pObject)
{
    return in_pObject ? in_pObject->GetGuid() : GUID{};
}

// The notifications a binding listens to, interned once: the handler runs for every object
// notification.
struct Events
{
    ROString nameChanged{"NameChanged"};
    ROString subTypeChanged{"ObjectSubTypeChanged"};
    ROString commentChanged{"CommentChanged"};
    ROString inclusionChanged{"InclusionChanged"};
    ROString ancestorInclusionChanged{"AncestorInclusionChanged"};
    ROString colorChanged{"ColorChanged"};
    ROString childAdded{"ChildAdded"};
    ROString childRemoved{"ChildRemoved"};
};

const Events& GetEvents()
{
    static const Events s_events;
    return s_events;
}
} // namespace

ZObjectTextBase::ZObjectTextBase(IZObject* in_pObject, ZObjectTextType in_kind, IZObjectTextValidator* in_pValidator,
                                 bool in_bListen)
    : m_guid(GuidOf(in_pObject)), m_pValidator(in_pValidator), m_bListening(in_bListen), m_kind(in_kind)
{
}

ZObjectTextBase::ZObjectTextBase(const ZObjectTextBase& in_other)
    : m_guid(in_other.m_guid), m_ref(in_other.m_ref), m_pValidator(in_other.m_pValidator),
      m_noneText(in_other.m_noneText), m_bListening(in_other.m_bListening), m_bUseNone(in_other.m_bUseNone),
      m_kind(in_other.m_kind)
{
}

ZObjectTextBase::~ZObjectTextBase()
{
    Term();
}

void ZObjectTextBase::SetObject(IZObject* in_pObject)
{
    m_guid = GuidOf(in_pObject);
    UpdateFromObject();
}

void ZObjectTextBase::OnZObjectNotification(CNotifyItemBase* in_pItem)
{
    const auto* pParam =
        in_pItem ? dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload()) : nullptr;
    if (!pParam || !pParam->m_pObject)
        return;
    const IZObject* pObject = pParam->m_pObject;
    const ROString event = in_pItem->GetName();
    const Events& e = GetEvents();
    bool bUpdate = false;
    if (pObject->GetGuid() == m_guid)
    {
        bUpdate = event == e.inclusionChanged || event == e.ancestorInclusionChanged ||
                  (m_kind == ZObjectTextType_Name && (event == e.nameChanged || event == e.subTypeChanged)) ||
                  (m_kind == ZObjectTextType_Notes && event == e.commentChanged);
    }
    if (!bUpdate && event == e.colorChanged)
        bUpdate = DoesMatchObjectOrParent(pObject);
    if (!bUpdate && m_kind == ZObjectTextType_Path &&
        (event == e.nameChanged || event == e.childAdded || event == e.childRemoved))
        bUpdate = DoesMatchObjectOrParent(pObject);
    if (bUpdate)
        UpdateFromObject();
}

bool ZObjectTextBase::ObjectText(const CStdStr<wchar_t>& in_text)
{
    IZObject* pObject = GetObjectW();
    if (!pObject)
        return false;
    const CSmartPtr<IZObject> hold(pObject);
    if (m_kind == ZObjectTextType_Name)
        pObject->SetName(in_text);
    else
        pObject->SetNotes(in_text);
    return true;
}

CStdStr<wchar_t> ZObjectTextBase::ObjectText() const
{
    if (m_guid == GUID{})
        return m_bUseNone ? m_noneText : CStdStr<wchar_t>();
    if (m_ref)
    {
        switch (m_ref->GetStatus())
        {
        case ReferenceStatus_Missing:
            return WithName(L"{0} [Missing]", m_ref->GetTargetName());
        case ReferenceStatus_Unloaded:
            return WithName(L"{0} [Unloaded]", m_ref->GetTargetName());
        case ReferenceStatus_Mixed:
            return L"-";
        default:
            break;
        }
    }
    const IZObject* pObject = GetObjectW();
    if (!pObject)
        return m_bUseNone ? NoneText() : CStdStr<wchar_t>();
    const CSmartPtr<IZObject> hold(const_cast<IZObject*>(pObject));
    switch (m_kind)
    {
    case ZObjectTextType_Name:
    {
        CStdStr<wchar_t> name = pObject->GetName();
        if (name.empty())
            ZObjectHelpers::BuildNameChain(pObject, name);
        return name;
    }
    case ZObjectTextType_Path:
    {
        za::InternalPath path;
        ZObjectHelpers::GetRelativeObjectPath(pObject, nullptr, path, false);
        return path.GetFullPath();
    }
    default:
        return pObject->GetNotes();
    }
}

void ZObjectTextBase::Init()
{
    if (m_bInitialised)
        return;
    UpdateFromObject();
    if (m_bListening && !m_bRegistered && INotifyMgr::m_pInstance)
    {
        INotifyMgr::m_pInstance->Register(ZObjNotify::Channel(),
                                          NotifyHandler(this, &ZObjectTextBase::OnZObjectNotification));
        m_bRegistered = true;
    }
    m_bInitialised = true;
}

void ZObjectTextBase::Term()
{
    if (m_bRegistered && INotifyMgr::m_pInstance)
        INotifyMgr::m_pInstance->Unregister(ZObjNotify::Channel(),
                                            NotifyHandler(this, &ZObjectTextBase::OnZObjectNotification));
    m_bRegistered = false;
    m_bInitialised = false;
}

void ZObjectTextBase::SetObjectID(const GUID& in_guid)
{
    m_guid = in_guid;
    m_ref.Reset();
    UpdateFromObject();
}

void ZObjectTextBase::SetObjectRef(CSmartPtr<IObjectReference> in_ref)
{
    m_ref = std::move(in_ref);
    m_guid = m_ref ? m_ref->GetTargetGuid() : GUID{};
    UpdateFromObject();
}

IZObject* ZObjectTextBase::GetObjectW() const
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || m_guid == GUID{})
        return nullptr;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(m_guid));
    if (!object || object->IsDeleted())
        return nullptr;
    // Borrowed: the repository keeps registered objects alive.
    return object.Get();
}

void ZObjectTextBase::UseNoneWhenNull(bool in_bUseNone, const wchar_t* in_pszNoneText)
{
    m_noneText = in_pszNoneText ? CStdStr<wchar_t>(in_pszNoneText) : NoneText();
    m_bUseNone = in_bUseNone;
}

bool ZObjectTextBase::CleanNewText(CStdStr<wchar_t>& io_text) const
{
    return m_pValidator && m_pValidator->CleanNewText(GetObjectW(), io_text, m_kind);
}

bool ZObjectTextBase::ValidateNewText(const CStdStr<wchar_t>& in_text) const
{
    return !m_pValidator || m_pValidator->ValidateNewText(GetObjectW(), in_text, m_kind);
}

ZObjectTextBase::IZObjectTextValidator* ZObjectTextBase::GetDefaultZObjectTextValidator()
{
    return &s_defaultZObjectTextValidator;
}

bool ZObjectTextBase::DoesMatchObjectOrParent(const IZObject* in_pObject) const
{
    const IZObject* pBound = GetObjectW();
    if (!pBound)
        return in_pObject == nullptr;
    for (const IZObject* p = pBound; p; p = p->GetParent())
        if (p == in_pObject)
            return true;
    return false;
}

bool ZObjectTextBase::DefaultZObjectTextValidator::CleanNewText(IZObject* in_pObject, CStdStr<wchar_t>& io_text,
                                                                ZObjectTextType in_kind)
{
    if (!in_pObject || in_kind != ZObjectTextType_Name ||
        (in_pObject->GetType() == ZObjectType_Effect && in_pObject->IsReferenceable()))
        return false;
    const std::size_t length = io_text.size();
    io_text.TrimLeft();
    io_text.TrimRight();
    const bool bFixed = NameRules().AutoFixNameCharacters(in_pObject->GetType(), io_text);
    return bFixed || io_text.size() != length;
}

bool ZObjectTextBase::DefaultZObjectTextValidator::ValidateNewText(IZObject* in_pObject,
                                                                   const CStdStr<wchar_t>& in_text,
                                                                   ZObjectTextType in_kind)
{
    if (in_kind == ZObjectTextType_Notes)
        return true;
    if (!in_pObject)
        return false;
    const ObjectName::NameValidationResult result = NameRules().ValidateObjectName(in_pObject, in_text);
    if (result == ObjectName::Valid)
        return true;
    NameRules().DisplayInvalidNameErrorMessage(result, in_pObject->GetType(), in_text, false);
    return false;
}
