#pragma once
// Whole files read and written by native path. For tests only.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace zatest
{
// The file's bytes; "" when it cannot be read.
inline std::string ReadAll(const std::string& in_native)
{
    std::ifstream in(in_native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates or empties the file and writes the bytes; a failed write fails the test.
inline void WriteAll(const std::string& in_native, const std::string& in_bytes)
{
    std::ofstream out(in_native, std::ios::binary | std::ios::trunc);
    out << in_bytes;
    out.close();
    EXPECT_TRUE(out.good()) << "cannot write " << in_native;
}
} // namespace zatest
