#include "core/repository/props/CProp.h"

#include <algorithm>
#include <cstring>

#include "base/data/VariantOperations.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/repository/props/CPropMgr.h"
#include "core/services/constants/AttrNames.h"

CProp* CProp::m_pPropZero = new CProp();

namespace
{
constexpr std::uint32_t kTypeMask = 0xFFF;

bool IsTyped(std::uint32_t in_type)
{
    return (in_type & kTypeMask) != 0;
}

// A zero value of the type (the "empty" value of a typed editing value).
za::Variant ZeroOf(std::uint32_t in_variantType)
{
    za::Variant value;
    value.m_vt = static_cast<za::VariantType>(in_variantType);
    return value;
}
} // namespace

CProp::CProp() = default;

CProp::CProp(CProp* in_pParent, const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state)
    : m_value(ZeroOf(in_type & 0xFFFF)), m_name(in_name), m_type(in_type)
{
    m_state = in_state | PropState::DirtyData;
    if (in_type & PropType::Custom)
        m_state |= PropState::Custom;
    if (!in_pParent)
        return;
    m_pBase = in_pParent;
    m_pMgr = in_pParent->m_pMgr;
    if (!(m_state & PropState::Attr))
    {
        if (!in_pParent->m_pChildren)
            in_pParent->m_pChildren = std::make_unique<Children>();
        in_pParent->m_pChildren->emplace(in_name, this);
    }
    if ((m_state & PropState::PSet) && !(m_state & PropState::Attr))
    {
        _FromPSet();
        AddSink();
    }
}

CProp::~CProp()
{
    if (m_pBase && (m_state & PropState::PSet) && !(m_state & PropState::Attr))
        RemoveSink();
    m_pCallbacks.reset();
    Detach();
    if (m_pAttributes)
    {
        std::unique_ptr<Children> attributes = std::move(m_pAttributes);
        for (auto& entry : *attributes)
            entry.second->Release();
    }
}

std::uint32_t CProp::Release()
{
    const std::uint32_t count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

bool CProp::IsPlaceholder() const
{
    return this == m_pPropZero;
}

void CProp::Detach()
{
    if (m_pChildren)
    {
        std::unique_ptr<Children> children = std::move(m_pChildren);
        for (auto& entry : *children)
            entry.second->Release();
    }
    m_pBase = nullptr;
}

void CProp::AddSink()
{
    if (IPropertySet* pSet = PSet())
        pSet->AddPropertySink(PD(), IPropertySet::PropertySink(m_pMgr, &CPropMgr::OnPropChange), false);
}

void CProp::RemoveSink()
{
    if (IPropertySet* pSet = PSet())
        pSet->RemovePropertySink(PD(), IPropertySet::PropertySink(m_pMgr, &CPropMgr::OnPropChange));
}

// --- Tree ---

CProp& CProp::NewProp(const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state)
{
    if (m_pChildren)
    {
        const auto it = m_pChildren->find(in_name);
        if (it != m_pChildren->end())
            return *it->second;
    }
    if (in_type == 0 || IsPlaceholder())
        return *m_pPropZero;
    return *new CProp(this, in_name, in_type, in_state | m_state);
}

bool CProp::Exists(const ROString& in_name) const
{
    if (IPropertySet* pSet = (m_state & PropState::PSet) ? PSet() : nullptr; pSet && pSet->HasProperty(in_name))
        return true;
    return m_pChildren && m_pChildren->count(in_name) != 0;
}

void CProp::Remove()
{
    CProp* pParent = m_pBase;
    if (!pParent || !pParent->m_pChildren)
        return;
    const auto it = pParent->m_pChildren->find(m_name);
    if (it == pParent->m_pChildren->end() || it->second != this)
        return;
    pParent->m_pChildren->erase(it);
    if ((m_state & PropState::PSet) && !(m_state & PropState::Attr))
        RemoveSink();
    // The sink is gone: the destructor must not remove it again.
    m_state &= ~static_cast<std::uint32_t>(PropState::PSet);
    Detach();
    Release();
}

// --- Type and value ---

void CProp::Type(std::uint32_t in_newType)
{
    if (IsPlaceholder() || in_newType == m_type)
        return;
    const auto variantType = static_cast<za::VariantType>(in_newType & 0xFFFF);
    if (m_value.m_vt == za::VT_EMPTY)
        m_value = ZeroOf(variantType);
    else if (!za::VariantChangeType(m_value, variantType))
        return;
    m_type = in_newType;
}

bool CProp::IsNumericType() const
{
    const std::uint32_t type = m_type & kTypeMask;
    return (type >= 2 && type <= 5) || (type >= 17 && type <= 21);
}

std::uint32_t CProp::ConvertToPropType(std::uint32_t in_variantType)
{
    switch (in_variantType)
    {
    case 0: return 0;
    case 2:
    case 16: return 2;
    case 3: case 4: case 5: case 8: case 11: case 17: case 18: case 19: case 20: case 21: return in_variantType;
    case 0x4000:
    case 0x8000: return PropType::Custom;
    default: return PropType::Undefined;
    }
}

CProp& CProp::operator=(const za::Variant& in_value)
{
    if (IsPlaceholder())
        return *this;
    za::Variant value(in_value);
    if (IsTyped(m_type))
    {
        // Writing zero in place of a value that does not fit would reach the object as a real
        // change; the assignment is refused instead.
        if (!za::VariantChangeType(value, static_cast<za::VariantType>(m_type & kTypeMask)))
            return *this;
    }
    else
    {
        const std::uint32_t assigned = value.m_vt >= 0x8000 ? za::VT_BSTR : value.m_vt;
        Type(assigned);
    }
    if (!(m_state & PropState::DirtyData) && value == m_value && !(m_state & PropState::Mixed))
        return *this;
    _Clamp(value);
    m_value = value;
    m_state &= ~static_cast<std::uint32_t>(PropState::Mixed);
    if (m_state & PropState::PSet)
    {
        _ToPSet();
        return *this;
    }
    m_state |= PropState::DirtyData;
    _ApplyFiringRule();
    return *this;
}

void CProp::_Clamp(za::Variant& io_value)
{
    if (io_value.m_vt == za::VT_BSTR || io_value.m_vt == za::VT_BOOL)
        return;
    const std::uint32_t type = ConvertToPropType(io_value.m_vt);
    auto clampTo = [&](const ROString& in_bound, bool in_bLower) {
        CProp* pBound = AttrPtr(in_bound);
        if (!pBound)
            return;
        if ((pBound->m_type & kTypeMask) != type)
            pBound->Type(type);
        const za::Variant& bound = pBound->m_value;
        bool bOutside = false;
        if ((type == za::VT_UI4 || type == za::VT_UI2 || type == za::VT_UI8) && bound.m_vt == io_value.m_vt)
        {
            // Unsigned values compare as unsigned numbers of their width.
            if (type == za::VT_UI4)
                bOutside = in_bLower ? io_value.m_value.ui4 < bound.m_value.ui4 : io_value.m_value.ui4 > bound.m_value.ui4;
            else if (type == za::VT_UI2)
                bOutside = in_bLower ? io_value.m_value.ui2 < bound.m_value.ui2 : io_value.m_value.ui2 > bound.m_value.ui2;
            else
                bOutside = in_bLower ? io_value.m_value.ui8 < bound.m_value.ui8 : io_value.m_value.ui8 > bound.m_value.ui8;
        }
        else
        {
            const za::VariantOrd order = za::VariantCmp(io_value, bound);
            bOutside = order == (in_bLower ? za::VARCMP_LT : za::VARCMP_GT);
        }
        if (bOutside)
            io_value = bound;
    };
    clampTo(AttrNames::Min, true);
    clampTo(AttrNames::Max, false);
}

template <class T>
T CProp::ReadAs(za::VariantType in_type) const
{
    _FromPSet();
    if (m_value.m_vt == za::VT_BOOL)
        return static_cast<T>(m_value.m_value.boolVal);
    za::Variant copy(m_value);
    if (copy.m_vt != in_type && !za::VariantChangeType(copy, in_type))
        return T{};
    switch (in_type)
    {
    case za::VT_I4: return static_cast<T>(copy.m_value.i4);
    case za::VT_UI4: return static_cast<T>(copy.m_value.ui4);
    case za::VT_UI2: return static_cast<T>(copy.m_value.ui2);
    case za::VT_UI8: return static_cast<T>(copy.m_value.ui8);
    case za::VT_R8: return static_cast<T>(copy.m_value.r8);
    default: return T{};
    }
}

CProp::operator bool() const
{
    _FromPSet();
    if (m_value.m_vt == za::VT_BOOL)
        return m_value.m_value.boolVal != 0;
    za::Variant copy(m_value);
    return za::VariantChangeType(copy, za::VT_BOOL) && copy.m_value.boolVal != 0;
}

CProp::operator std::int32_t() const
{
    return ReadAs<std::int32_t>(za::VT_I4);
}

CProp::operator std::uint32_t() const
{
    return ReadAs<std::uint32_t>(za::VT_UI4);
}

CProp::operator std::uint16_t() const
{
    return ReadAs<std::uint16_t>(za::VT_UI2);
}

CProp::operator std::uint64_t() const
{
    return ReadAs<std::uint64_t>(za::VT_UI8);
}

CProp::operator double() const
{
    return ReadAs<double>(za::VT_R8);
}

CProp::operator CStdStr<wchar_t>() const
{
    _FromPSet();
    if (m_value.m_vt == za::VT_BSTR)
        return CStdStr<wchar_t>(m_value.Text());
    za::Variant copy(m_value);
    if (!za::VariantChangeType(copy, za::VT_BSTR))
        return {};
    return CStdStr<wchar_t>(copy.Text());
}

CProp::operator void*() const
{
    if (m_pCustomBlock)
        return m_pCustomBlock.get();
    return const_cast<void*>(static_cast<const void*>(&m_value.m_value));
}

const za::Variant& CProp::Data(bool in_bRefresh) const
{
    if (in_bRefresh && (m_state & PropState::PSet))
        if (IPropertySet* pSet = PSet())
            pSet->GetValue(PD(), m_value);
    return m_value;
}

bool CProp::operator==(const CProp& in_other) const
{
    za::Variant other(in_other.m_value);
    const auto type = static_cast<za::VariantType>(m_type & 0xFFFF);
    if (other.m_vt != type && !za::VariantChangeType(other, type))
        return false;
    return other == m_value;
}

void CProp::_ToPSet()
{
    if (!(m_state & PropState::PSet))
        return;
    if (IPropertySet* pSet = PSet())
        pSet->SetValue(PD(), m_value);
}

void CProp::_FromPSet() const
{
    if (!(m_state & PropState::PSet))
        return;
    IPropertySet* pSet = PSet();
    za::Variant read;
    if (!pSet || !pSet->GetValue(PD(), read))
        return;
    if (IsTyped(m_type))
    {
        if (za::VariantChangeType(read, static_cast<za::VariantType>(m_type & kTypeMask)))
            m_value = read;
        return;
    }
    m_value = read;
    m_type = read.m_vt >= 0x8000 ? za::VT_BSTR : read.m_vt;
}

IPropertySet* CProp::PSet() const
{
    return m_pMgr ? m_pMgr->PSet() : nullptr;
}

PropertyDescriptor CProp::PD() const
{
    return m_pMgr->PD(this);
}

bool CProp::IsSupportedOnCurrentPlatform() const
{
    return true;
}

// --- Attributes ---

CProp& CProp::Attr(const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state)
{
    if (IsPlaceholder())
        return *this;
    if (CProp* pExisting = AttrPtr(in_name))
        return *pExisting;
    const std::uint32_t type = in_type ? in_type : (m_type & kTypeMask);
    const std::uint32_t state = ((in_state | m_state) & ~static_cast<std::uint32_t>(PropState::PSet)) |
                                PropState::Attr | PropState::Enable;
    auto* pAttr = new CProp(this, in_name, type, state);
    if (!m_pAttributes)
        m_pAttributes = std::make_unique<Children>();
    m_pAttributes->emplace(in_name, pAttr);
    return *pAttr;
}

CProp* CProp::AttrPtr(const ROString& in_name) const
{
    if (!m_pAttributes)
        return nullptr;
    const auto it = m_pAttributes->find(in_name);
    return it == m_pAttributes->end() ? nullptr : it->second;
}

void CProp::AttrFromMap(const std::map<CStdStr<wchar_t>, CStdStr<wchar_t>>& in_map)
{
    if (in_map.empty())
        return;
    BeginBlock();
    for (const auto& entry : in_map)
        Attr(ROString(entry.first.c_str()), za::VT_BSTR, PropState::Enable) = entry.second;
    TermBlock();
}

void CProp::AttrFromProp(const CProp& in_other)
{
    if (!in_other.m_pAttributes || in_other.m_pAttributes->empty())
        return;
    BeginBlock();
    for (const auto& entry : *in_other.m_pAttributes)
        Attr(entry.first, entry.second->m_type, PropState::Enable) = entry.second->m_value;
    TermBlock();
}

// --- State and notification ---

bool CProp::IsHeld() const
{
    if ((m_state & PropState::Attr) && m_pBase && m_pBase->m_blockCount != 0)
        return true;
    return m_blockCount != 0;
}

void CProp::_ApplyFiringRule()
{
    if (IsHeld() || !IsDirty())
        return;
    _Fire(this);
    m_state &= ~kDirtyMask;
}

void CProp::MarkChanged(std::uint32_t in_bits)
{
    if (IsPlaceholder())
        return;
    m_state |= in_bits;
    _ApplyFiringRule();
}

std::uint32_t CProp::State(std::uint32_t in_newState)
{
    const std::uint32_t old = m_state;
    if (in_newState != old && !IsPlaceholder())
    {
        m_state = in_newState | PropState::DirtyState;
        _ApplyFiringRule();
    }
    return old;
}

bool CProp::Notify(std::uint32_t in_bits, bool in_bForce)
{
    if (IsPlaceholder())
        return false;
    const bool bFire = in_bForce || ((in_bits & PropState::PreChange) && (m_state & PropState::PreChange));
    m_state |= in_bits;
    if ((m_state & PropState::Attr) && m_pBase && m_pBase->m_blockCount != 0)
        return false;
    if (!bFire && (m_blockCount != 0 || !IsDirty()))
        return false;
    _Fire(this);
    m_state &= ~kDirtyMask;
    return true;
}

void CProp::BeginBlock()
{
    ++m_blockCount;
    if (IsNode() && m_pChildren)
        for (auto& entry : *m_pChildren)
            entry.second->BeginBlock();
}

void CProp::TermBlock()
{
    --m_blockCount;
    if (IsNode() && m_pChildren)
        for (auto& entry : *m_pChildren)
            entry.second->TermBlock();
}

void CProp::_Fire(CProp* in_pChanged)
{
    // The callbacks may release the last reference of the tree's owner; the value stays while
    // it fires.
    AddRef();
    ++m_fireDepth;
    const std::size_t count = m_pCallbacks ? m_pCallbacks->size() : 0;
    for (std::size_t i = 0; i < count && m_pCallbacks && i < m_pCallbacks->size(); ++i)
    {
        const PropFuncPtrType callback = (*m_pCallbacks)[i];
        if (callback.m_bActive && callback.m_pFunction)
            callback.m_pFunction(callback.m_pObject, in_pChanged);
    }
    if (m_pBase && (m_pBase->IsNode() || (in_pChanged->m_state & PropState::Attr)))
        m_pBase->_Fire(in_pChanged);
    if (m_fireDepth > 0)
        --m_fireDepth;
    if (m_fireDepth == 0 && m_bNeedsCleaning)
    {
        m_bNeedsCleaning = false;
        if (m_pCallbacks)
        {
            auto& callbacks = *m_pCallbacks;
            callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                           [](const PropFuncPtrType& in_c) { return !in_c.m_bActive; }),
                            callbacks.end());
            if (callbacks.empty())
                m_pCallbacks.reset();
        }
    }
    Release();
}

void CProp::Register(const PropFuncPtrType& in_callback, bool in_bCallNow)
{
    if (IsPlaceholder())
        return;
    if (!m_pCallbacks)
        m_pCallbacks = std::make_unique<std::vector<PropFuncPtrType>>();
    bool bFound = false;
    for (PropFuncPtrType& existing : *m_pCallbacks)
        if (existing == in_callback)
        {
            existing.m_bActive = true;
            bFound = true;
        }
    if (!bFound)
    {
        PropFuncPtrType added = in_callback;
        added.m_bActive = true;
        m_pCallbacks->push_back(added);
    }
    if (in_bCallNow && in_callback.m_pFunction)
        in_callback.m_pFunction(in_callback.m_pObject, this);
}

void CProp::UnRegister(const PropFuncPtrType& in_callback)
{
    if (!m_pCallbacks)
        return;
    auto& callbacks = *m_pCallbacks;
    const auto it = std::find(callbacks.begin(), callbacks.end(), in_callback);
    if (it == callbacks.end())
        return;
    if (m_fireDepth > 0)
    {
        it->m_bActive = false;
        m_bNeedsCleaning = true;
        return;
    }
    callbacks.erase(it);
    if (callbacks.empty())
        m_pCallbacks.reset();
}

// --- Custom data ---

bool CProp::CustomData(const char* in_pszTypeName, void* io_pBuffer, int in_size)
{
    if (IsPlaceholder() || !in_pszTypeName || in_size < 0)
        return false;
    if (!m_customTypeName.empty())
    {
        if (m_customTypeName != in_pszTypeName || !io_pBuffer)
            return false;
        std::memcpy(io_pBuffer, m_pCustomBlock.get(), std::min<std::size_t>(in_size, m_customSize));
        return true;
    }
    m_pCustomBlock = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(in_size) + 1);
    if (io_pBuffer)
        std::memcpy(m_pCustomBlock.get(), io_pBuffer, static_cast<std::size_t>(in_size));
    m_customTypeName = in_pszTypeName;
    m_customSize = static_cast<std::uint32_t>(in_size);
    m_value = za::Variant();
    m_value.m_vt = za::VT_BYREF;
    m_state |= PropState::Custom;
    return true;
}

void* CProp::CustomData(const char* in_pszTypeName) const
{
    if (!m_pCustomBlock || !in_pszTypeName || m_customTypeName != in_pszTypeName)
        return nullptr;
    return m_pCustomBlock.get();
}

void CProp::UpdateCustom(const void* in_pSource)
{
    if (m_pCustomBlock && in_pSource)
        std::memcpy(m_pCustomBlock.get(), in_pSource, m_customSize);
}

// --- Bindings, for the manager ---

void CProp::_ReRegisterAll()
{
    if (!m_pChildren)
        return;
    // A firing callback may change the tree: walk a held copy.
    std::vector<CProp*> children;
    for (auto& entry : *m_pChildren)
    {
        entry.second->AddRef();
        children.push_back(entry.second);
    }
    for (CProp* pChild : children)
    {
        if (pChild->m_state & PropState::PSet)
        {
            if (!(pChild->m_state & PropState::Attr))
                pChild->AddSink();
            pChild->_FromPSet();
            pChild->m_state |= PropState::DirtyPSet | PropState::DirtyData;
            const bool bHeldAttr = (pChild->m_state & PropState::Attr) && pChild->m_pBase &&
                                   pChild->m_pBase->m_blockCount != 0;
            if (!bHeldAttr)
            {
                pChild->_Fire(pChild);
                pChild->m_state &= ~kDirtyMask;
            }
        }
        pChild->_ReRegisterAll();
        pChild->Release();
    }
}

void CProp::_UnRegisterAll()
{
    if (!m_pChildren)
        return;
    for (auto& entry : *m_pChildren)
    {
        CProp* pChild = entry.second;
        if ((pChild->m_state & PropState::PSet) && !(pChild->m_state & PropState::Attr))
            pChild->RemoveSink();
        pChild->_UnRegisterAll();
    }
}
