#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"

namespace
{
using CurveHandlersTest = ltest::ListHandlersTest;

const char* const kCurveOpen = "<Curve Name=\"C\" ID=\"{00000000-0000-0000-0000-0000000000C1}\">";
const char* const kPathOpen = "<Path2D Name=\"P\" ID=\"{00000000-0000-0000-0000-0000000000D1}\">";

std::string PointXml(const std::string& in_x, const std::string& in_rest = "<Flags>0</Flags>")
{
    return "<Point><XPos>" + in_x + "</XPos><YPos>1</YPos>" + in_rest + "</Point>";
}

template <class T> CSmartPtr<T> MakeCurveObject(ZObjectType in_type)
{
    CSmartPtr<T> object;
    object.Attach(dynamic_cast<T*>(ZObjectFactory::CreateObject(in_type, 0)));
    return object;
}
} // namespace

TEST_F(CurveHandlersTest, CurvePointsWriteTheirShapesExceptLinearAndLoadBackTheSame)
{
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("Curve"));
    const std::string document =
        std::string(kCurveOpen) +
        "<PointList>"
        "<Point><XPos>0</XPos><YPos>-96.3</YPos><Flags>5</Flags><SegmentShape>Log3</SegmentShape></Point>"
        "<Point><XPos>0.5</XPos><YPos>1E-05</YPos><Flags>-1</Flags><SegmentShape>Exp2</SegmentShape></Point>"
        "<Point><XPos>1</XPos><YPos>1E+20</YPos><Flags>0</Flags></Point>"
        "<Point><XPos>2</XPos><YPos>0</YPos><Flags>37</Flags></Point>"
        "</PointList></Curve>";
    auto curve = MakeCurveObject<IZCurve>(ZObjectType_Curve);
    htest::MemoryDocument doc(document);
    ASSERT_EQ(PersistResult::Ok, handler.Load(curve.Get(), &doc));
    ASSERT_EQ(4u, curve->GetPointCount());
    std::uint32_t flags = 0;
    ASSERT_TRUE(curve->GetPointFlags(1, flags));
    EXPECT_EQ(0xFFFFFFFFu, flags) << "a negative flags text is the 32-bit pattern";

    PersistResult result = PersistResult::Failed;
    const std::string saved = SaveWith(handler, curve.Get(), result);
    ASSERT_EQ(PersistResult::Ok, result);
    EXPECT_EQ("<Curve Name=\"C\" ID=\"{00000000-0000-0000-0000-0000000000C1}\">\n"
              "\t<PointList>\n"
              "\t\t<Point>\n\t\t\t<XPos>0</XPos>\n\t\t\t<YPos>-96.3</YPos>\n\t\t\t<Flags>5</Flags>\n"
              "\t\t\t<SegmentShape>Log3</SegmentShape>\n\t\t</Point>\n"
              "\t\t<Point>\n\t\t\t<XPos>0.5</XPos>\n\t\t\t<YPos>1E-05</YPos>\n\t\t\t<Flags>4294967295</Flags>\n"
              "\t\t\t<SegmentShape>Exp2</SegmentShape>\n\t\t</Point>\n"
              "\t\t<Point>\n\t\t\t<XPos>1</XPos>\n\t\t\t<YPos>1E+20</YPos>\n\t\t\t<Flags>0</Flags>\n\t\t</Point>\n"
              "\t\t<Point>\n\t\t\t<XPos>2</XPos>\n\t\t\t<YPos>0</YPos>\n\t\t\t<Flags>37</Flags>\n\t\t</Point>\n"
              "\t</PointList>\n"
              "</Curve>\n",
              saved);

    // Every shape text reads back as itself; an unknown text is Linear.
    const char* shapes[] = {"Log3",   "Log2", "Log1", "InvertedSCurve", "Linear", "Constant",
                            "SCurve", "Exp1", "Exp2", "Exp3",           "log3"};
    for (int shape = 0; shape < 11; ++shape)
    {
        auto one = MakeCurveObject<IZCurve>(ZObjectType_Curve);
        htest::MemoryDocument shaped(
            std::string(kCurveOpen) + "<PointList>" +
            PointXml("0", std::string("<Flags>0</Flags><SegmentShape>") + shapes[shape] + "</SegmentShape>") +
            PointXml("1") + "</PointList></Curve>");
        ASSERT_EQ(PersistResult::Ok, handler.Load(one.Get(), &shaped)) << shapes[shape];
        std::int32_t read = -1;
        ASSERT_TRUE(one->GetSegmentShape(0, read, true));
        EXPECT_EQ(shape < 10 ? shape : 4, read) << shapes[shape];
    }

    // A curve without points writes no point list.
    auto empty = MakeCurveObject<IZCurve>(ZObjectType_Curve);
    empty->SetGuid(curve->GetGuid());
    EXPECT_EQ("<Curve Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"/>\n",
              SaveWith(handler, empty.Get(), result));
}

TEST_F(CurveHandlersTest, NumberTextsReadTheirLeadingNumberAndRefuseSignsBlanksAndEmptyTexts)
{
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("Curve"));
    struct Case
    {
        const char* x;
        PersistResult result;
        double value;
    };
    const Case cases[] = {{"1E+20", PersistResult::Ok, 1E+20},    {"-0", PersistResult::Ok, 0.0},
                          {"0.000001", PersistResult::Ok, 1E-06}, {"2.5abc", PersistResult::Ok, 2.5},
                          {"+1", PersistResult::Failed, 0},       {" 1", PersistResult::Failed, 0},
                          {"", PersistResult::Failed, 0},         {"x", PersistResult::Failed, 0}};
    for (const Case& c : cases)
    {
        auto curve = MakeCurveObject<IZCurve>(ZObjectType_Curve);
        htest::MemoryDocument doc(std::string(kCurveOpen) + "<PointList>" + PointXml(c.x) + "</PointList></Curve>");
        ASSERT_EQ(c.result, handler.Load(curve.Get(), &doc)) << c.x;
        if (c.result != PersistResult::Ok)
            continue;
        double x = -1, y = -1;
        ASSERT_TRUE(curve->GetPointXY(0, x, y)) << c.x;
        EXPECT_EQ(c.value, x) << c.x;
    }
    for (const char* flags : {"", "x", "4294967296"})
    {
        auto curve = MakeCurveObject<IZCurve>(ZObjectType_Curve);
        htest::MemoryDocument doc(std::string(kCurveOpen) + "<PointList>" +
                                  PointXml("1", std::string("<Flags>") + flags + "</Flags>") + "</PointList></Curve>");
        EXPECT_EQ(PersistResult::Failed, handler.Load(curve.Get(), &doc)) << flags;
    }
}

TEST_F(CurveHandlersTest, AFailedPointListStillEndsTheCurvesLoadBracket)
{
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("Curve"));
    auto curve = MakeCurveObject<IZCurve>(ZObjectType_Curve);
    htest::MemoryDocument doc(std::string(kCurveOpen) + "<PointList>" + PointXml("0") + PointXml("1") + PointXml("+2") +
                              "</PointList></Curve>");
    ASSERT_EQ(PersistResult::Failed, handler.Load(curve.Get(), &doc));
    ASSERT_EQ(2u, curve->GetPointCount());
    // Outside a load a point goes only between the end points: the bracket was closed.
    EXPECT_EQ(3, curve->AddPoint(5.0, 0.0, nullptr));
    EXPECT_EQ(2u, curve->GetPointCount());

    // A list broken by another element ends there, without error.
    auto broken = MakeCurveObject<IZCurve>(ZObjectType_Curve);
    htest::MemoryDocument other(std::string(kCurveOpen) + "<PointList>" + PointXml("0") + "<Note/>" + PointXml("1") +
                                "</PointList></Curve>");
    EXPECT_EQ(PersistResult::Ok, handler.Load(broken.Get(), &other));
    double x = -1, y = -1;
    for (std::size_t i = 0; i < broken->GetPointCount(); ++i)
        EXPECT_TRUE(broken->GetPointXY(i, x, y) && x != 1.0) << "the point after the other element is not taken";
}

TEST_F(CurveHandlersTest, PathPointsWriteZOnlyWhenSetAndTimeAlways)
{
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("Path2D"));
    // The first point without "Time" gets time 0. (A path in its default linear-time mode spaces
    // its points evenly over its duration once loaded.)
    const std::string document =
        std::string(kPathOpen) +
        "<PointList>"
        "<Point><XPos>0</XPos><YPos>50</YPos><Flags>12</Flags></Point>"
        "<Point><XPos>10</XPos><YPos>-5</YPos><ZPos>0.5</ZPos><Flags>0</Flags><Time>5000</Time></Point>"
        "</PointList></Path2D>";
    auto path = MakeCurveObject<IZ2DPath>(ZObjectType_Path2D);
    htest::MemoryDocument doc(document);
    ASSERT_EQ(PersistResult::Ok, handler.Load(path.Get(), &doc));
    ASSERT_EQ(2u, path->GetPointCount());
    std::uint32_t time = 7;
    ASSERT_TRUE(path->GetPointTime(0, time));
    EXPECT_EQ(0u, time);
    PersistResult result = PersistResult::Failed;
    const std::string saved = SaveWith(handler, path.Get(), result);
    ASSERT_EQ(PersistResult::Ok, result);
    EXPECT_EQ(
        "<Path2D Name=\"P\" ID=\"{00000000-0000-0000-0000-0000000000D1}\">\n"
        "\t<PointList>\n"
        "\t\t<Point>\n\t\t\t<XPos>0</XPos>\n\t\t\t<YPos>50</YPos>\n\t\t\t<Flags>12</Flags>\n"
        "\t\t\t<Time>0</Time>\n\t\t</Point>\n"
        "\t\t<Point>\n\t\t\t<XPos>10</XPos>\n\t\t\t<YPos>-5</YPos>\n\t\t\t<ZPos>0.5</ZPos>\n\t\t\t<Flags>0</Flags>\n"
        "\t\t\t<Time>5000</Time>\n\t\t</Point>\n"
        "\t</PointList>\n"
        "</Path2D>\n",
        saved);
}

TEST_F(CurveHandlersTest, AControlWritesItsCurveAndTakesOnlyOne)
{
    IPersistHandler& handler = *m_scope.Registry().FindHandler(ROString("RTPC"));
    CSmartPtr<ltest::HeldParamControl> control;
    control.Attach(new ltest::HeldParamControl());
    htest::MemoryDocument doc("<RTPC Name=\"R\" ID=\"{00000000-0000-0000-0000-0000000000E1}\">"
                              "<Comment>c</Comment>" +
                              std::string(kCurveOpen) + "<PointList>" + PointXml("0") + PointXml("1") +
                              "</PointList></Curve></RTPC>");
    ASSERT_EQ(PersistResult::Ok, handler.Load(control.Get(), &doc));
    ASSERT_TRUE(control->m_curve);
    EXPECT_EQ(L"c", control->GetNotes());
    PersistResult result = PersistResult::Failed;
    const std::string saved = SaveWith(handler, control.Get(), result);
    ASSERT_EQ(PersistResult::Ok, result);
    EXPECT_EQ(0u, saved.find("<RTPC Name=\"R\" ID=\"{00000000-0000-0000-0000-0000000000E1}\">\n"
                             "\t<Comment>c</Comment>\n"
                             "\t<Curve Name=\"C\" ID=\"{00000000-0000-0000-0000-0000000000C1}\">\n"))
        << saved;

    // A second curve is refused.
    CSmartPtr<ltest::HeldParamControl> twice;
    twice.Attach(new ltest::HeldParamControl());
    htest::MemoryDocument two("<RTPC Name=\"R\" ID=\"\">" + std::string(kCurveOpen) + "</Curve>" +
                              "<Curve Name=\"D\" ID=\"\"/></RTPC>");
    EXPECT_EQ(PersistResult::Failed, handler.Load(twice.Get(), &two));

    // No handler for the curve's type: the control cannot be written.
    m_scope.Registry().UnregisterHandler(m_scope.Registry().FindHandler(ROString("Curve")));
    SaveWith(handler, control.Get(), result);
    EXPECT_EQ(PersistResult::UnknownElement, result);
    SaveWith(handler, ltest::MakeListThing().Get(), result);
    EXPECT_EQ(PersistResult::InvalidObject, result);
}
