#pragma once
// The handler base of the elements of objects that host a plug-in instance (effects, audio
// devices, source plug-ins): the plug-in's identity and name as attributes, its own XML in
// "PluginData" and its inner objects in "PluginInnerObjectList".
#include <string>
#include <vector>

#include "persist/handlers/PluginIdentity.h"
#include "persist/handlers/PluginPersistHandler.h"

class IPlugin;

class PluginObjectPersistHandler : public PluginPersistHandler
{
public:
    const char* GetElementName() const override { return m_elementName.c_str(); }
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The common attributes, then the identity, which the object takes (and with it its plug-in
    // and the plug-in's properties) before any child is read. Continue; InvalidObject for an
    // object of another kind; XmlError, reported with the plug-in name, for an unreadable
    // "CompanyID" or "PluginID".
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The common attributes, then "PluginName", "CompanyID", "PluginID" (and "PluginType" where
    // the element has it). The base's result; InvalidObject for an object of another kind.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // "PluginData" (Consumed; InvalidObject for an object of another kind); other names as the
    // plug-in host form reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    PluginObjectPersistHandler(std::string in_elementName, PluginIdentity::TypeRule in_typeRule,
                               std::vector<const wchar_t*> in_childNames);
    ~PluginObjectPersistHandler() override = default;

    // The object as the element's kind of plug-in object; null for any other object.
    virtual IPlugin* PluginOf(IPersistable* in_pObject) const = 0;

private:
    std::string m_elementName;
    PluginIdentity::TypeRule m_typeRule;
    std::vector<const wchar_t*> m_childNames;
};
