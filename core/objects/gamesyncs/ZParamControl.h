#pragma once
// The game-parameter control (type 21, "RTPC"): makes one property of its owner follow a
// control input through a curve it owns. It creates a default curve once owner, property and
// input are known, keeps the curve's style, point attributes and segment shape fitting the
// property and the input, rescales the curve when the input or its range changes, goes away with
// its input, and repairs curves that a loaded project holds out of range.
#include "core/objectmodel/IZParamControl.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/modulators/IZControlInput.h"

class CNotifyItemBase;
class IZCurve;

class ZParamControl final : public ZObjectBase<IZParamControl, 0>, public IControlInputClient
{
    using Base = ZObjectBase<IZParamControl, 0>;

public:
    // Registers for "ObjectReferenceMgrUpAndRunning".
    explicit ZParamControl(std::uint32_t in_creationFlags);
    // Unregisters and releases the curve.
    ~ZParamControl() override;

    ZObjectType GetType() const override { return ZObjectType_RTPC; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"RTPC"; }

    void SetPropertyName(const ROString& in_name) override;
    ROString GetPropertyName() const override { return m_property; }
    void GetControlInput(CSmartPtr<IZObject>& out_input) const override;
    void GetCurve(CSmartPtr<IZObject>& out_curve) const override;
    bool SetAssignment(const GUID& in_owner, const ROString& in_property) override;
    bool GetOwnerID(GUID& out_owner) const override;
    void SetControlInput(const GUID& in_input, int in_rescaleMode) override;
    void GetControlInputName(CStdStr<wchar_t>& out_name) const override;
    void SetCurve(IZObject* in_pCurve) override;
    bool InputHasParamControls() const override;
    GUID GetCurveID() const override;

    // Also registers the curve.
    void RegisterInRepository() override;
    // A new owner gets a default curve (not while undo replays) and refreshes the curve.
    void SetOwner(IZObject* in_pOwner) override;
    // Leaves the owner and deletes the curve in the object's delete group.
    bool Delete() override;
    // The target takes the property name and a copy of the curve; false when it is no control.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "RTPC: <input>, <property display name>".
    CStdStr<wchar_t> GetDynamicName() const override;

    void OnReferenceResolved(IObjectReference* in_pRef) override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;
    // A deleted standalone input deletes the control (not while undo replays).
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    // An input that cannot be found deletes the control.
    void OnReferenceNotFound(IObjectReference* in_pRef) override;

    GUID GetControlInputID() const override;
    void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                    const double* in_pNewMax, int in_rescaleMode) override;

    // The checks once a loaded project's references are resolved: stretches a curve outside the
    // input's range, pulls points back into the property's range and drops a control that feeds
    // back into its own owner; each repair is logged.
    void CheckAfterReferencesResolved();
    void OnReferenceMgrUpItem(CNotifyItemBase* in_pItem);

protected:
    // Clears the end-point flags that inner points carry (logged), then announces "Loaded".
    void OnLoaded() override;

private:
    IZCurve* Curve() const;
    // GetControlInput that also gives the input as such (null, out_input empty, when the
    // reference leads to no control input): the cast is paid once.
    IZControlInput* FindControlInput(CSmartPtr<IZObject>& out_input) const;
    void CreateDefaultCurve();
    void ApplyCurveStyle(IZObject* in_pOwner, const ROString& in_property);
    void RefreshPointAttributes();
    void RefreshSegmentShape();
    // The same with the input already looked up (null when there is none).
    void RefreshPointAttributes(const IZControlInput* in_pInput);
    void RefreshSegmentShape(const IZControlInput* in_pInput);
    // RefreshSegmentShape, then RefreshPointAttributes, for the same input.
    void RefreshCurveFitting();
    // The owner's range of the property as reals; 0..0 without owner.
    void GetPropertyRange(double& out_min, double& out_max) const;
    bool IsControlInputRef(const IObjectReference* in_pRef) const;

    ROString m_property;
    CSmartPtr<IZObject> m_curve;
    // m_curve as a curve (null when it is none), set with it: asked for at every refresh.
    IZCurve* m_pCurve = nullptr;
};
