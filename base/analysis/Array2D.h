#pragma once
#include <cstdint>
#include <vector>

// A dense width x height grid; element (x, y) lives at data[x + y * width].
template <typename T>
struct Array2D
{
    std::vector<T> data;
    std::uint64_t width = 0;
    std::uint64_t height = 0;

    Array2D() = default;
    Array2D(std::uint64_t in_width, std::uint64_t in_height, const T& in_fill = T())
        : data(in_width * in_height, in_fill), width(in_width), height(in_height)
    {
    }

    T& At(std::uint64_t x, std::uint64_t y) { return data[x + y * width]; }
    const T& At(std::uint64_t x, std::uint64_t y) const { return data[x + y * width]; }
};
