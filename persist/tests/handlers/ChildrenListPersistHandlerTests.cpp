#include <gtest/gtest.h>

#include <string>

#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace
{
using ChildrenListTest = ltest::ListHandlersTest;

// What the call writes to the error output.
std::string CaptureErrorOutput(const std::function<void()>& in_call)
{
    std::fflush(stderr);
    std::FILE* pFile = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(pFile), STDERR_FILENO);
    in_call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(pFile);
    char buffer[1024];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0;)
        text.append(buffer, n);
    std::fclose(pFile);
    return text;
}

CSmartPtr<IZCurve> MakeTwoPointCurve(const wchar_t* in_szGuid)
{
    CSmartPtr<IZCurve> curve;
    curve.Attach(dynamic_cast<IZCurve*>(ZObjectFactory::CreateObject(ZObjectType_Curve, 0)));
    curve->SetGuid(StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szGuid)));
    curve->InitDefault(0.0, 1.0, 10.0, 2.0);
    return curve;
}
} // namespace

TEST_F(ChildrenListTest, ChildrenKeepTheirOrderAndAChildNoHandlerWritesIsReported)
{
    m_scope.Add(new htest::ThingPersistHandler("Kid", {L"Comment"}));
    auto parent = ltest::MakeListThing();
    parent->SetName(L"P");
    parent->SetGuid(ltest::kListThingGuid);
    EXPECT_EQ(std::string::npos, SaveThing(parent.Get()).find("ChildrenList"));

    const std::string content = "<ChildrenList><Kid Name=\"B\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/>"
                                "<Kid Name=\"A\" ID=\"{00000000-0000-0000-0000-0000000000A1}\"/></ChildrenList>";
    ASSERT_EQ(PersistResult::Ok, LoadThing(parent.Get(), content));
    ASSERT_EQ(2u, parent->GetChildCount());
    EXPECT_EQ(L"B", parent->GetChildList()[0]->GetName());
    EXPECT_EQ(L"A", parent->GetChildList()[1]->GetName());

    auto orphan = ltest::MakeListThing(L"Orphan", 0, ZObjectType_Sound);
    orphan->SetName(L"Lost");
    ASSERT_TRUE(parent->AddChild(orphan.Get()));
    std::string saved;
    const std::string errors = CaptureErrorOutput([&] { saved = SaveThing(parent.Get()); });
    EXPECT_NE(std::string::npos, saved.find("\t<ChildrenList>\n"
                                            "\t\t<Kid Name=\"B\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/>\n"
                                            "\t\t<Kid Name=\"A\" ID=\"{00000000-0000-0000-0000-0000000000A1}\"/>\n"
                                            "\t</ChildrenList>\n"))
        << saved;
    EXPECT_NE(std::string::npos, errors.find("'Lost' of type 'Orphan'")) << errors;
}

TEST_F(ChildrenListTest, AChildThatFailsToSaveFailsTheList)
{
    auto& broken = m_scope.Add(new ptest::TestHandler("Kid"));
    broken.m_saveResult = PersistResult::Failed;
    auto parent = ltest::MakeListThing();
    auto child = ltest::MakeListThing(L"Kid", 0, ZObjectType_Sound);
    ASSERT_TRUE(parent->AddChild(child.Get()));
    PersistResult result = PersistResult::Ok;
    SaveWith(*m_pThing, parent.Get(), result);
    EXPECT_EQ(PersistResult::Failed, result);
}

TEST_F(ChildrenListTest, PropertyCurvesAreWrittenByNameExceptDefaultsAndReadBack)
{
    CSmartPtr<ltest::CurvesOwnerThing> owner;
    owner.Attach(new ltest::CurvesOwnerThing());
    const std::string none = [&]
    {
        PersistResult result = PersistResult::Failed;
        PropertyCurveListPersistHandler& handler = *dynamic_cast<PropertyCurveListPersistHandler*>(
            m_scope.Registry().FindHandler(ROString("PropertyCurveList")));
        std::string text = SaveWith(handler, owner.Get(), result);
        EXPECT_EQ(PersistResult::Ok, result);
        return text;
    }();
    EXPECT_EQ("", none);

    auto lpf = MakeTwoPointCurve(L"{00000000-0000-0000-0000-0000000000C1}");
    auto hpf = MakeTwoPointCurve(L"{00000000-0000-0000-0000-0000000000C2}");
    auto standard = MakeTwoPointCurve(L"{00000000-0000-0000-0000-0000000000C3}");
    owner->SetCurve(ROString("Lowpass"), lpf.Get());
    owner->SetCurve(ROString("Highpass"), hpf.Get());
    owner->SetCurve(ROString("Volume"), standard.Get());
    owner->SetCurveAsDefault(standard.Get(), true);
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("PropertyCurveList"));
    PersistResult result = PersistResult::Failed;
    const std::string text = SaveWith(handler, owner.Get(), result);
    ASSERT_EQ(PersistResult::Ok, result);
    const std::size_t high = text.find("<PropertyCurve PropertyName=\"Highpass\">\n\t\t<Curve Name=\"\" "
                                       "ID=\"{00000000-0000-0000-0000-0000000000C2}\"");
    const std::size_t low = text.find("<PropertyCurve PropertyName=\"Lowpass\">");
    EXPECT_NE(std::string::npos, high) << text;
    EXPECT_LT(high, low) << text;
    EXPECT_EQ(std::string::npos, text.find("Volume")) << text;

    CSmartPtr<ltest::CurvesOwnerThing> loaded;
    loaded.Attach(new ltest::CurvesOwnerThing());
    htest::MemoryDocument doc(text);
    ASSERT_EQ(PersistResult::Ok, handler.Load(loaded.Get(), &doc));
    ASSERT_EQ(2u, loaded->m_curves.size());
    EXPECT_EQ(2u, loaded->m_curves[ROString("Lowpass")]->GetPointCount());

    // No property name: the empty one. A curve element that is no curve fails.
    htest::MemoryDocument unnamed(
        "<PropertyCurveList><PropertyCurve>" +
        text.substr(text.find("<Curve "), text.find("</PropertyCurve>") - text.find("<Curve ")) +
        "</PropertyCurve></PropertyCurveList>");
    ASSERT_EQ(PersistResult::Ok, handler.Load(loaded.Get(), &unnamed));
    EXPECT_EQ(1u, loaded->m_curves.count(ROString("")));
    htest::MemoryDocument notCurve("<PropertyCurveList><PropertyCurve PropertyName=\"X\">"
                                   "<Modifier Name=\"\" ID=\"\"/></PropertyCurve></PropertyCurveList>");
    EXPECT_EQ(PersistResult::Failed, handler.Load(loaded.Get(), &notCurve));
    htest::MemoryDocument plainOwner("<PropertyCurveList><PropertyCurve/></PropertyCurveList>");
    EXPECT_EQ(PersistResult::InvalidObject, handler.Load(ltest::MakeListThing().Get(), &plainOwner));

    // A curve that fails to save fails the list: no half-written list counts as saved.
    m_scope.Registry().UnregisterHandler(m_scope.Registry().FindHandler(ROString("Curve")));
    auto& failing = m_scope.Add(new ptest::TestHandler("Curve"));
    failing.m_saveResult = PersistResult::Failed;
    SaveWith(handler, owner.Get(), result);
    EXPECT_EQ(PersistResult::Failed, result);
}
