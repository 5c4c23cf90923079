#pragma once
// An editing value: one named, typed value with attributes (display hints, "Min" and "Max"
// for clamping), a state word of dirty and binding bits, child values and change callbacks.
// Values form trees owned by a CPropMgr; a value bound to the manager's property set reads
// from it, writes every assignment through to it and fires when the set reports a change.
// Main thread only; names are interned and compared by identity.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class CProp;
class CPropMgr;
class IPropertySet;

// One change callback: an object and a function of it; equal when both are.
struct PropFuncPtrType
{
    using Function = void (*)(void* in_pObject, CProp* in_pChanged);

    void* m_pObject = nullptr;
    Function m_pFunction = nullptr;
    bool m_bActive = true;

    bool operator==(const PropFuncPtrType& in_other) const
    {
        return m_pObject == in_other.m_pObject && m_pFunction == in_other.m_pFunction;
    }

    // A callback that calls (in_pObject->*M)(changed value); virtual members dispatch as usual.
    template <auto M, class T>
    static PropFuncPtrType Method(T* in_pObject)
    {
        PropFuncPtrType callback;
        callback.m_pObject = in_pObject;
        callback.m_pFunction = [](void* in_p, CProp* in_pChanged) { (static_cast<T*>(in_p)->*M)(*in_pChanged); };
        return callback;
    }
};

class CProp
{
public:
    // The low 12 bits hold a variant type code; a value with none of them is untyped and takes
    // the type of the first value assigned.
    struct PropType
    {
        enum : std::uint32_t
        {
            Custom = 0x8000,
            Undefined = 0x40000000,
            Node = 0x80000000,
        };
    };
    struct PropState
    {
        enum : std::uint32_t
        {
        Enable = 0x1,
        DirtyData = 0x10,
        DirtyState = 0x20,
        Custom = 0x40,
        Mixed = 0x80,
        PreChange = 0x200,
        Attr = 0x1000,
        PSet = 0x2000,
        DirtyPSet = 0x4000,
        DirtyLink = 0x8000,
        DirtyModifier = 0x10000,
        DirtyModifierProp = 0x20000,
        };
    };
    static constexpr std::uint32_t kDirtyMask = 0x06EFC030u;

    // Untyped (Undefined), state DirtyData, no manager, no parent.
    CProp();
    // A child of the parent (or an attribute when the state has Attr), see NewProp and Attr.
    CProp(CProp* in_pParent, const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state);
    CProp(const CProp&) = delete;
    CProp& operator=(const CProp&) = delete;

    void AddRef() { ++m_refCount; }
    // The new count; the value deletes itself at 0.
    std::uint32_t Release();

    // --- Tree ---
    // The child of that name, created (inheriting this value's state bits) when missing. A
    // missing child asked with type 0 gives the shared placeholder, which ignores every write.
    CProp& NewProp(const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state);
    CProp& Prop(const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state)
    {
        return NewProp(in_name, in_type, in_state);
    }
    CProp& operator[](const ROString& in_name) { return NewProp(in_name, PropType::Node, PropState::Enable); }
    // Bound: whether the property set has the property or a child of that name exists.
    bool Exists(const ROString& in_name) const;
    // Erases this child from its parent and releases the parent's reference (may delete it).
    void Remove();
    CProp* Base() const { return m_pBase; }
    CPropMgr* Mgr() const { return m_pMgr; }
    const ROString& Name() const { return m_name; }
    void Name(const ROString& in_name) { m_name = in_name; }
    bool IsName(const ROString& in_name) const { return m_name == in_name; }
    bool IsParent() const { return m_pChildren && !m_pChildren->empty(); }
    bool IsNode() const { return m_type == PropType::Node; }
    // Whether this is the shared placeholder NewProp gives for a missing child.
    bool IsPlaceholder() const;

    // --- Type and value ---
    std::uint32_t Type() const { return m_type; }
    // Converts the value; nothing changes when the conversion fails.
    void Type(std::uint32_t in_newType);
    bool IsType(std::uint32_t in_type) const { return (m_type & 0xFFF) == in_type; }
    bool IsNumericType() const;
    static std::uint32_t ConvertToPropType(std::uint32_t in_variantType);

    // Converts to the value's type (untyped: takes the assigned type), clamps to "Min" and
    // "Max", stores and writes through to the property set or fires. A value that cannot be
    // converted to the value's type is refused: nothing changes.
    CProp& operator=(const za::Variant& in_value);
    CProp& operator=(std::int32_t in_value) { return *this = za::Variant(in_value); }
    CProp& operator=(std::uint32_t in_value) { return *this = za::Variant(in_value); }
    CProp& operator=(double in_value) { return *this = za::Variant(in_value); }
    CProp& operator=(const CStdStr<wchar_t>& in_value) { return *this = za::Variant(in_value.c_str()); }

    // Reading re-reads a bound value first; the stored value is converted on a copy (0 or empty
    // when it cannot be).
    operator bool() const;
    operator std::int32_t() const;
    operator std::uint32_t() const;
    operator std::uint16_t() const;
    operator std::uint64_t() const;
    operator double() const;
    operator CStdStr<wchar_t>() const;
    // The value's payload: the block of a custom value.
    operator void*() const;
    // With a bound value and in_bRefresh, reads the property set first.
    const za::Variant& Data(bool in_bRefresh = true) const;
    // The other's value converted to this value's type equals this value.
    bool operator==(const CProp& in_other) const;

    void _ToPSet();
    void _FromPSet() const;
    // The manager's property set; null without manager or set.
    IPropertySet* PSet() const;
    // {manager's platform, name}; needs a manager.
    PropertyDescriptor PD() const;
    // True without project, manager or property set (no platform restrictions are known here).
    bool IsSupportedOnCurrentPlatform() const;

    // --- Attributes ---
    // The attribute of that name, created when missing (type 0: this value's type).
    CProp& Attr(const ROString& in_name, std::uint32_t in_type, std::uint32_t in_state);
    CProp* AttrPtr(const ROString& in_name) const;
    void AttrFromMap(const std::map<CStdStr<wchar_t>, CStdStr<wchar_t>>& in_map);
    void AttrFromProp(const CProp& in_other);

    // --- State and notification ---
    std::uint32_t State() const { return m_state; }
    // Returns the old state; a different state is stored with DirtyState and fires.
    std::uint32_t State(std::uint32_t in_newState);
    bool IsEnable() const { return (m_state & PropState::Enable) != 0; }
    bool IsDirtyData() const { return (m_state & PropState::DirtyData) != 0; }
    bool IsDirtyState() const { return (m_state & PropState::DirtyState) != 0; }
    bool IsCustom() const { return (m_state & PropState::Custom) != 0; }
    bool IsMixed() const { return (m_state & PropState::Mixed) != 0; }
    bool IsPreChange() const { return (m_state & PropState::PreChange) != 0; }
    bool IsAttr() const { return (m_state & PropState::Attr) != 0; }
    bool IsPSet() const { return (m_state & PropState::PSet) != 0; }
    bool IsDirtyPSet() const { return (m_state & PropState::DirtyPSet) != 0; }
    bool IsDirtyLink() const { return (m_state & PropState::DirtyLink) != 0; }
    bool IsDirtyModifier() const { return (m_state & PropState::DirtyModifier) != 0; }
    bool IsDirtyModifierProp() const { return (m_state & PropState::DirtyModifierProp) != 0; }
    bool IsDirty() const { return (m_state & kDirtyMask) != 0; }
    // Adds the bits and fires when forced or dirty and not held; whether callbacks fired.
    bool Notify(std::uint32_t in_bits, bool in_bForce);
    // Blocks hold firing; on a node they apply to every child.
    void BeginBlock();
    void TermBlock();
    bool IsBlocked() const { return m_blockCount != 0; }
    // A callback already present (in any number) is made active again instead of added twice.
    void Register(const PropFuncPtrType& in_callback, bool in_bCallNow);
    void UnRegister(const PropFuncPtrType& in_callback);
    // Adds the bits and fires unless held (the change was made elsewhere, such as a typed view).
    void MarkChanged(std::uint32_t in_bits);

    // --- Custom data ---
    // A value without a block stores a copy of the size bytes under the type name. A value with
    // a block copies it out into the buffer when the type names are equal (at most size bytes);
    // false, nothing copied, for another type name or a null buffer.
    bool CustomData(const char* in_pszTypeName, void* io_pBuffer, int in_size);
    // The block; null without one or under another type name.
    void* CustomData(const char* in_pszTypeName) const;
    // Copies the block's size from the source, without notification.
    void UpdateCustom(const void* in_pSource);
    std::uint32_t CustomSize() const { return m_customSize; }

    // The shared placeholder.
    static CProp* m_pPropZero;

    // For the manager: sinks of the bound values below this one.
    void _ReRegisterAll();
    void _UnRegisterAll();
    void _Fire(CProp* in_pChanged);
    void _ApplyFiringRule();

private:
    friend class CPropMgr; // sets the root's manager

    ~CProp();
    void _Clamp(za::Variant& io_value);
    void Detach();
    bool IsHeld() const;
    void AddSink();
    void RemoveSink();
    template <class T>
    T ReadAs(za::VariantType in_type) const;

    using Children = std::map<ROString, CProp*, ROStringLess>;

    std::uint32_t m_refCount = 1;
    mutable za::Variant m_value;
    std::int32_t m_blockCount = 0;
    CPropMgr* m_pMgr = nullptr;
    CProp* m_pBase = nullptr;
    std::unique_ptr<Children> m_pChildren;
    std::unique_ptr<Children> m_pAttributes;
    std::unique_ptr<std::vector<PropFuncPtrType>> m_pCallbacks;
    ROString m_name;
    std::string m_customTypeName;
    std::uint32_t m_customSize = 0;
    mutable std::uint32_t m_type = PropType::Undefined;
    std::uint32_t m_state = PropState::DirtyData;
    std::int32_t m_fireDepth = 0;
    bool m_bNeedsCleaning = false;
    std::unique_ptr<std::uint8_t[]> m_pCustomBlock;
};
