// Writing many small elements through the text writers: the cost per element of markup,
// escaping and conversion, in memory (no disk in the measurement).
#include <benchmark/benchmark.h>

#include "base/data/JsonTextWriter.h"
#include "base/data/XmlTextWriterLite.h"

namespace
{
template <typename Writer>
void WriteElements(benchmark::State& state)
{
    const CStdStr<wchar_t> value(L"a value & <more>");
    for (auto _ : state)
    {
        Writer writer;
        writer.WriteStartDocument();
        writer.WriteStartElement("Root", za::XmlElementType_List);
        for (int64_t i = 0; i < state.range(0); ++i)
        {
            writer.WriteStartElement("Item", za::XmlElementType_Members);
            writer.WriteAttributeString("name", value);
            writer.WriteString(value);
            writer.WriteEndElement();
        }
        writer.WriteEndElement();
        writer.WriteEndDocument();
        benchmark::DoNotOptimize(writer.GetPendingText().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_XmlTextWriterLite(benchmark::State& state)
{
    WriteElements<XmlTextWriterLite>(state);
}

void BM_JsonTextWriter(benchmark::State& state)
{
    WriteElements<za::JsonTextWriter>(state);
}
} // namespace

BENCHMARK(BM_XmlTextWriterLite)->Arg(10000);
BENCHMARK(BM_JsonTextWriter)->Arg(10000);
