#pragma once
// For the tests of the object element handlers: a factory of the product's own object classes by
// element name, the check of a saved element against the shipped object data schema, and the
// list fixture with save, load and round-trip steps.
#include <string>

#include "base/data/XmlValidation.h"
#include "common/HandlerTestSupport.h"
#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/IDataManager.h"

namespace otest
{
// Makes the object class of the element name; null for a name that is no object type.
class ClassObjectFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_uFlags) override
    {
        return ZObjectFactory::CreateObject(ZObjectFactory::StringToObjectType(in_elementName), in_uFlags);
    }
};

// A new object of the product's class as the repository makes it for the user (its class's
// defaults, a short id), with that GUID.
template <class T> CSmartPtr<T> NewObject(ZObjectType in_type, const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->CreateObject(in_type, 0, in_guid, 0));
    return CSmartPtr<T>(dynamic_cast<T*>(object.Get()));
}

// The bare object of the class, as a document load starts from.
template <class T> CSmartPtr<T> MakeObject(ZObjectType in_type)
{
    CSmartPtr<T> object;
    object.Attach(dynamic_cast<T*>(ZObjectFactory::CreateObject(in_type, 0)));
    return object;
}

// The schema's message when it refuses the elements (directly in a work-unit document); empty when it
// takes them.
inline std::string SchemaRefusal(const std::string& in_elements)
{
    zatest::TempDir dir;
    const std::string document = dir.Sub("elements.zwu");
    ptest::WriteFile(document, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<ZorrinDocument Type=\"WorkUnit\" SchemaVersion=\"97\">\n" +
                                   in_elements + "</ZorrinDocument>\n");
    za::XmlValidationErrorInfo error;
    if (za::ValidateXmlFile(ptest::WinText(document), ptest::WinText(ptest::ShippedSchemaNative()), error))
        return {};
    const std::string message = htest::Narrow(error.message);
    return message.empty() ? std::string("refused") : message;
}

// The list fixture with objects of the product's classes made for the element names given to
// UseClasses.
class ObjectHandlersTest : public ltest::ListHandlersTest
{
protected:
    void UseClasses(std::initializer_list<const wchar_t*> in_names)
    {
        for (const wchar_t* name : in_names)
            m_scope.AddFactory(name, &m_classes);
    }
    IPersistHandler& Handler(const char* in_szName) { return *m_scope.Registry().FindHandler(ROString(in_szName)); }
    // The object's element; the save must succeed.
    std::string Save(const char* in_szHandler, IPersistable* in_pObject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = SaveWith(Handler(in_szHandler), in_pObject, result);
        EXPECT_EQ(PersistResult::Ok, result) << text;
        return text;
    }
    // A new object of the element, loaded with the handler; the load must give in_expected.
    CSmartPtr<IPersistable> Load(const char* in_szHandler, const std::string& in_xml,
                                 PersistResult in_expected = PersistResult::Ok, int* out_pErrors = nullptr)
    {
        htest::MemoryDocument doc(in_xml);
        CSmartPtr<IPersistable> loaded;
        EXPECT_EQ(in_expected, PersistXml::CreateAndLoad(Handler(in_szHandler), &doc, 0, loaded)) << in_xml;
        if (out_pErrors)
            *out_pErrors = doc.m_errorCount;
        return loaded;
    }
    // The object's element, which the schema takes and which comes back the same when the
    // object is deleted (so that its GUIDs are free again), loaded and saved again.
    std::string ExpectStable(const char* in_szHandler, IZObject* in_pObject)
    {
        // A project's objects have their short ids by the time they are saved.
        in_pObject->GetShortId(true);
        const std::string saved = Save(in_szHandler, in_pObject);
        EXPECT_EQ("", SchemaRefusal(saved)) << saved;
        in_pObject->Delete();
        const CSmartPtr<IPersistable> loaded = Load(in_szHandler, saved);
        EXPECT_TRUE(loaded);
        if (loaded)
        {
            EXPECT_EQ(saved, Save(in_szHandler, loaded.Get()));
            if (auto* pLoaded = dynamic_cast<IZObject*>(loaded.Get()))
                pLoaded->Delete();
        }
        return saved;
    }

    ClassObjectFactory m_classes;
};
} // namespace otest
