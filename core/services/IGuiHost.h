#pragma once
// What the data model asks of the graphical user-interface host (service 154). The console
// program has no such service; askers then answer neutrally.
namespace za::skin
{
class Color;
}

class IGuiHost
{
public:
    // The skin's default curve colour, valid while the skin is loaded; null when there is none.
    virtual const za::skin::Color* GetDefaultCurveColor() const = 0;

protected:
    ~IGuiHost() = default;
};
