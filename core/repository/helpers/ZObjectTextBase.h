#pragma once
// Binds a piece of text to one data-model object: its name, notes or path. A control that
// shows such a text derives from it, redraws in UpdateFromObject and asks ObjectText for the
// text. The binding follows the object by GUID (never keeping it alive), can follow an object
// reference (then it shows whether the target is missing or unloaded), refreshes on the object
// notifications its text depends on, and checks text typed by the user through a validator.
// Main thread only.
#include "base/strings/StdStr.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/SmartPtr.h"

class CNotifyItemBase;
class IZObject;

class ZObjectTextBase
{
public:
    enum ZObjectTextType
    {
        ZObjectTextType_Name = 0,
        ZObjectTextType_Notes = 1,
        ZObjectTextType_Path = 2,
    };

    class IZObjectTextValidator
    {
    public:
        // Tidies new text in place; whether it changed it.
        virtual bool CleanNewText(IZObject* in_pObject, CStdStr<wchar_t>& io_text, ZObjectTextType in_kind) = 0;
        // Whether the text may be set.
        virtual bool ValidateNewText(IZObject* in_pObject, const CStdStr<wchar_t>& in_text,
                                     ZObjectTextType in_kind) = 0;

    protected:
        ~IZObjectTextValidator() = default;
    };

    // Names: blanks trimmed at both ends and characters the type forbids replaced (not for
    // notes, a missing object or a shared effect); checked by the object-name rules, whose error
    // is shown. Notes are always accepted.
    class DefaultZObjectTextValidator final : public IZObjectTextValidator
    {
    public:
        bool CleanNewText(IZObject* in_pObject, CStdStr<wchar_t>& io_text, ZObjectTextType in_kind) override;
        bool ValidateNewText(IZObject* in_pObject, const CStdStr<wchar_t>& in_text, ZObjectTextType in_kind) override;
    };

    // Unbound for a null object; the validator is not owned and may be null.
    ZObjectTextBase(IZObject* in_pObject, ZObjectTextType in_kind, IZObjectTextValidator* in_pValidator,
                    bool in_bListen);
    // Copies the binding, not the registration: the copy starts uninitialised and hears
    // notifications only once its own Init has run.
    ZObjectTextBase(const ZObjectTextBase& in_other);
    ZObjectTextBase& operator=(const ZObjectTextBase&) = delete;
    // Stops listening when the binding still does.
    virtual ~ZObjectTextBase();

    // Binds the object (unbinds for null) and refreshes; a bound reference stays.
    virtual void SetObject(IZObject* in_pObject);
    virtual void OnZObjectNotification(CNotifyItemBase* in_pItem);
    // The deriving control refreshes itself from ObjectText.
    virtual void UpdateFromObject() = 0;
    // Sets the name (name binding) or the notes (any other) of the object, unchecked; false,
    // setting nothing, when the object does not exist.
    virtual bool ObjectText(const CStdStr<wchar_t>& in_text);
    // The text to show.
    virtual CStdStr<wchar_t> ObjectText() const;

    // Refreshes and, when listening, starts hearing object notifications; nothing when already
    // initialised.
    void Init();
    // Stops hearing object notifications.
    void Term();
    // Binds the GUID, drops the reference and refreshes.
    void SetObjectID(const GUID& in_guid);
    // Binds the reference's target (unbinds for an empty reference) and refreshes.
    void SetObjectRef(CSmartPtr<IObjectReference> in_ref);
    CSmartPtr<IObjectReference> GetObjectRef() const { return m_ref; }
    const GUID& GetObjectID() const { return m_guid; }
    // The bound object, borrowed; null when there is none or it is deleted.
    IZObject* GetObjectW() const;
    ZObjectTextType GetType() const { return m_kind; }
    bool IsInitialised() const { return m_bInitialised; }
    // With the option an unbound binding shows the given text (the localised "None" for null).
    void UseNoneWhenNull(bool in_bUseNone, const wchar_t* in_pszNoneText);
    // Through the validator; without one nothing changes (false).
    bool CleanNewText(CStdStr<wchar_t>& io_text) const;
    // Through the validator; without one every text is accepted.
    bool ValidateNewText(const CStdStr<wchar_t>& in_text) const;
    static IZObjectTextValidator* GetDefaultZObjectTextValidator();
    // Whether the object is the bound object or one of its ancestors; while the bound object
    // does not exist, whether the object is null.
    bool DoesMatchObjectOrParent(const IZObject* in_pObject) const;

private:
    GUID m_guid{};
    CSmartPtr<IObjectReference> m_ref;
    IZObjectTextValidator* m_pValidator;
    CStdStr<wchar_t> m_noneText;
    bool m_bInitialised = false;
    bool m_bListening;
    bool m_bUseNone = false;
    // Whether this binding's handler is registered with the notification manager.
    bool m_bRegistered = false;
    ZObjectTextType m_kind;
};
